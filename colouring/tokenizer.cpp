#include "colouring/tokenizer.h"

#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/line_tokens.h"
#include "colouring/token_tables.h"
#include "state/document_state.h"

#include <string>
#include <string_view>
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
//
// A token's text is always the line's characters from its first column, and, but for that
// dropped backslash, up to its last; so the scan notes columns and lengths, and the texts are
// copied out of the line once, each into a string of its own size.

namespace {

enum class ScanState { Code, DoubleQuote, SingleQuote, Comment };

struct ScannedToken {
    int first;
    int last;
    int length;
    TokenClass tokenClass;
};

bool isTokenSeparator(char c) {
    for (char blank : blankChars) {
        if (c == blank) {
            return true;
        }
    }
    return false;
}

void scanLine(const std::string& line, CommentRules comments, const TokenClassifier& classifier,
              std::vector<ScannedToken>& tokens) {
    tokens.clear();
    const int length = static_cast<int>(line.size());
    const char* text = line.data();
    int column = 0;
    int tokenStart = 0;
    ScanState state = ScanState::Code;

    const auto closeWord = [&] {
        if (column > tokenStart) {
            const int wordLength = column - tokenStart;
            tokens.push_back({tokenStart, column - 1, wordLength,
                              classifier.classOf(std::string_view(
                                  text + tokenStart, static_cast<std::size_t>(wordLength)))});
        }
    };
    const auto open = [&](ScanState opened) {
        closeWord();
        tokenStart = column;
        column += 1;
        state = opened;
    };

    while (column < length) {
        const char c = text[column];
        if (state != ScanState::Code) {
            const bool closes = (state == ScanState::DoubleQuote && c == '"') ||
                                (state == ScanState::SingleQuote && c == '\'');
            if (closes) {
                tokens.push_back({tokenStart, column, column - tokenStart + 1, Literal});
                tokenStart = column + 1;
                column += 1;
                state = ScanState::Code;
            } else if (c == '\\') {
                column += 2;
            } else {
                column += 1;
            }
        } else if (c == '"') {
            open(ScanState::DoubleQuote);
        } else if (c == '\'') {
            open(ScanState::SingleQuote);
        } else if (comments.slashes && c == '/' && column + 1 < length && text[column + 1] == '/') {
            open(ScanState::Comment);
        } else if (comments.hash && c == '#') {
            open(ScanState::Comment);
        } else if (classifier.isOperatorChar(c)) {
            closeWord();
            tokens.push_back({column, column, 1, classifier.classOf(std::string_view(&c, 1))});
            tokenStart = column + 1;
            column += 1;
        } else if (isTokenSeparator(c)) {
            closeWord();
            tokenStart = column + 1;
            column += 1;
        } else {
            column += 1;
        }
    }
    if (state == ScanState::Code) {
        closeWord();
        return;
    }
    // A backslash that ends the line inside a literal or comment steps past the end: it is
    // counted by the last column but left out of the text.
    const int textLength = (column > length ? length - 1 : length) - tokenStart;
    tokens.push_back({tokenStart, length - 1, textLength, Literal});
}

// The entries of the line being scanned are rebuilt from this, so the scan itself never grows
// a table entry one token at a time.
std::vector<ScannedToken> scratchTokens;

} // namespace

CommentRules commentRulesFor(const std::string& extension) {
    return {extension != "py", extension != "js"};
}

void tokenizeRow(std::size_t row, const std::string& line, CommentRules comments,
                 const TokenClassifier& classifier) {
    scanLine(line, comments, classifier, scratchTokens);
    std::vector<std::string>& texts = tokenTables.tokenTexts[row];
    std::vector<int>& classes = tokenTables.tokenClasses[row];
    std::vector<int>& columns = tokenTables.tokenColumns[row];
    // The entry's strings are written over rather than made anew, so a pass over lines that
    // changed little needs hardly any memory of its own.
    const std::size_t count = scratchTokens.size();
    if (texts.size() > count) {
        texts.resize(count);
    }
    classes.resize(count);
    columns.resize(2 * count);
    texts.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const ScannedToken& token = scratchTokens[j];
        const std::string_view text(line.data() + token.first,
                                    static_cast<std::size_t>(token.length));
        if (j < texts.size()) {
            texts[j].assign(text);
        } else {
            texts.emplace_back(text);
        }
        classes[j] = token.tokenClass;
        columns[2 * j] = token.first;
        columns[2 * j + 1] = token.last;
    }
}

void tokenizeDocument() {
    forgetColourPassCache();
    const std::vector<std::string>& lines = documentState.lines;
    const CommentRules comments = commentRulesFor(documentState.fileExtension);
    const TokenClassifier& classifier = classifierForLanguageTables();
    tokenTables.tokenTexts.resize(lines.size());
    tokenTables.tokenClasses.resize(lines.size());
    tokenTables.tokenColumns.resize(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        tokenizeRow(k, lines[k], comments, classifier);
    }
    tokenTables.pendingToken.clear();
}
