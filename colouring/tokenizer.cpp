#include "colouring/tokenizer.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "state/document_state.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Each line is scanned on its own by a machine with four states: code, inside a double-quoted
// literal, inside a single-quoted literal, and inside a line comment. Nothing carries over to
// the next line, so a literal left open ends with its line, and every comment runs to the end.
//
// In code, a quote opens a literal, two slashes (except in "py" files) or a hash (except in
// "js" files) open a comment, an operator character is a token of its own, a blank only ends
// the word before it, and every other character joins the word being built. Inside a literal
// or a comment a backslash takes the character after it, so an escaped quote closes nothing; a
// backslash that ends the line is left out of the text while the last column still counts it.
// The matching quote closes a literal, which then becomes one token with both quotes.

namespace {

enum class ScanState { Code, DoubleQuote, SingleQuote, Comment };

bool isTokenSeparator(char c) {
    return std::find(blankChars.begin(), blankChars.end(), c) != blankChars.end();
}

bool isOperatorChar(char c) {
    const std::vector<char>& operatorChars = languageTables.operatorChars;
    // An empty vector's data() may be null, which memchr must never be given.
    return !operatorChars.empty() &&
           std::memchr(operatorChars.data(), c, operatorChars.size()) != nullptr;
}

// emitToken gets a copy rather than the buffer itself: the copy is sized to the text, and
// pendingToken keeps its grown buffer for the next long literal or comment of the pass.
void emitPending(int firstColumn, int lastColumn, bool isLiteral) {
    emitToken(tokenTables.pendingToken, firstColumn, lastColumn, isLiteral);
}

struct CommentRules {
    bool slashes;
    bool hash;
};

void tokenizeLine(const std::string& line, CommentRules comments) {
    std::string& pending = tokenTables.pendingToken;
    const int length = static_cast<int>(line.size());
    int column = 0;
    int tokenStart = 0;
    ScanState state = ScanState::Code;

    const auto closeWord = [&] { emitPending(tokenStart, column - 1, false); };
    const auto open = [&](ScanState opened) {
        closeWord();
        pending.assign(1, line[column]);
        tokenStart = column;
        column += 1;
        state = opened;
    };

    while (column < length) {
        const char c = line[column];
        if (state != ScanState::Code) {
            const bool closes = (state == ScanState::DoubleQuote && c == '"') ||
                                (state == ScanState::SingleQuote && c == '\'');
            if (closes) {
                pending += c;
                emitPending(tokenStart, column, true);
                tokenStart = column + 1;
                column += 1;
                state = ScanState::Code;
            } else if (c == '\\') {
                if (column + 1 < length) {
                    pending += c;
                    pending += line[column + 1];
                }
                column += 2;
            } else {
                pending += c;
                column += 1;
            }
        } else if (c == '"') {
            open(ScanState::DoubleQuote);
        } else if (c == '\'') {
            open(ScanState::SingleQuote);
        } else if (comments.slashes && c == '/' && column + 1 < length && line[column + 1] == '/') {
            open(ScanState::Comment);
        } else if (comments.hash && c == '#') {
            open(ScanState::Comment);
        } else if (isOperatorChar(c)) {
            closeWord();
            emitToken(std::string(1, c), column, column, false);
            tokenStart = column + 1;
            column += 1;
        } else if (isTokenSeparator(c)) {
            closeWord();
            tokenStart = column + 1;
            column += 1;
        } else {
            pending += c;
            column += 1;
        }
    }
    emitPending(tokenStart, length - 1, state != ScanState::Code);
}

// Opens line k's entry at the end of table. The entry of the same line from the previous pass
// is reused from spare, so its buffer need not be allocated again.
template <typename Entry>
void openEntry(std::vector<Entry>& table, std::vector<Entry>& spare, std::size_t k) {
    if (k < spare.size()) {
        table.push_back(std::move(spare[k]));
        table.back().clear();
    } else {
        table.emplace_back();
    }
}

// The entries of the previous pass. The tables trade places with these at the start of a pass,
// which empties them while keeping every buffer for the new entries.
struct SpareEntries {
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<int>> classes;
    std::vector<std::vector<int>> columns;
};

SpareEntries spareEntries;

} // namespace

void tokenizeDocument() {
    std::swap(tokenTables.tokenTexts, spareEntries.texts);
    std::swap(tokenTables.tokenClasses, spareEntries.classes);
    std::swap(tokenTables.tokenColumns, spareEntries.columns);
    tokenTables.tokenTexts.clear();
    tokenTables.tokenClasses.clear();
    tokenTables.tokenColumns.clear();

    const std::string& extension = documentState.fileExtension;
    const CommentRules comments{extension != "py", extension != "js"};
    const std::vector<std::string>& lines = documentState.lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        tokenTables.pendingToken.clear();
        openEntry(tokenTables.tokenTexts, spareEntries.texts, k);
        openEntry(tokenTables.tokenClasses, spareEntries.classes, k);
        openEntry(tokenTables.tokenColumns, spareEntries.columns, k);
        tokenizeLine(lines[k], comments);
    }
}
