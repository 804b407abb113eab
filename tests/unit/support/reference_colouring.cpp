/*
 * Colours the whole document in one plain pass. For each line, referenceColouring appends an empty
 * row to the tables, and the scan gathers characters in pending until a blank, an operator, a
 * quote, a comment or the line's end makes emit write them out as a token. Classes come from the
 * language tables, and colours are then looked up by class. No state carries over from line to
 * line, so a literal left open ends with its line.
 */
#include "tests/unit/support/reference_colouring.h"

#include "colouring/language_tables.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool listed(const std::vector<std::string>& words, const std::string& text) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

bool isOperator(char c) {
    const std::vector<char>& chars = languageTables.operatorChars;
    return std::find(chars.begin(), chars.end(), c) != chars.end();
}

// The order of the tests decides when a text fits several: a word in both lists is a Keyword, and
// a lone operator character is an OperatorChar even if a list holds it too.
int classOf(const std::string& text, bool isLiteral) {
    if (isLiteral) {
        return Literal;
    }
    if (text.size() == 1 && isOperator(text[0])) {
        return OperatorChar;
    }
    if (listed(languageTables.keywords, text)) {
        return Keyword;
    }
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Numeral;
    }
    if (listed(languageTables.libraryNames, text)) {
        return LibraryName;
    }
    return Plain;
}

struct LineScan {
    TokenTables& tables;
    std::string pending;

    // Writes to the last row of each table, so the caller must have added the line's rows first.
    // With nothing pending, as between two blanks, there is no token.
    void emit(int first, int last, bool isLiteral) {
        if (isLiteral || !pending.empty()) {
            tables.tokenTexts.back().push_back(pending);
            tables.tokenClasses.back().push_back(classOf(pending, isLiteral));
            tables.tokenColumns.back().push_back(first);
            tables.tokenColumns.back().push_back(last);
        }
        pending.clear();
    }

    void scan(const std::string& line, bool slashComments, bool hashComments) {
        enum { Code, Double, Single, Comment } state = Code;
        const int length = static_cast<int>(line.size());
        int column = 0;
        int start = 0;
        while (column < length) {
            const char c = line[column];
            if (state != Code) {
                if ((state == Double && c == '"') || (state == Single && c == '\'')) {
                    pending += c;
                    emit(start, column, true);
                    start = ++column;
                    state = Code;
                } else if (c == '\\' && column + 1 < length) {
                    // The escaped character goes in together with its backslash, so an escaped
                    // quote does not close the literal.
                    pending += c;
                    pending += line[column + 1];
                    column += 2;
                } else if (c == '\\') {
                    column += 2;
                } else {
                    pending += c;
                    ++column;
                }
                continue;
            }
            const bool opensComment =
                (slashComments && c == '/' && column + 1 < length && line[column + 1] == '/') ||
                (hashComments && c == '#');
            if (c == '"' || c == '\'' || opensComment) {
                emit(start, column - 1, false);
                // Of the two slashes only the first is taken here; the second is added in the
                // Comment state.
                pending = std::string(1, c);
                start = column++;
                state = c == '"' ? Double : c == '\'' ? Single : Comment;
            } else if (isOperator(c)) {
                emit(start, column - 1, false);
                pending = std::string(1, c);
                emit(column, column, false);
                start = ++column;
            } else if (c == ' ' || c == '\t') {
                emit(start, column - 1, false);
                start = ++column;
            } else {
                pending += c;
                ++column;
            }
        }
        emit(start, length - 1, state != Code);
    }
};

} // namespace

TokenTables referenceColouring() {
    static constexpr int dark[] = {0x00FFFF, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0xEEEEEE};
    static constexpr int light[] = {0x00BBEE, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0x444444};
    const int* palette = viewState.lightTheme ? light : dark;
    const std::string& extension = documentState.fileExtension;
    TokenTables tables;
    LineScan scan{tables, {}};
    for (const std::string& line : documentState.lines) {
        tables.tokenTexts.emplace_back();
        tables.tokenClasses.emplace_back();
        tables.tokenColumns.emplace_back();
        // Only py goes without // comments and only js without # comments, so in a cpp file a line
        // that starts with #include is one literal.
        scan.scan(line, extension != "py", extension != "js");
        tables.tokenColours.emplace_back();
        for (int tokenClass : tables.tokenClasses.back()) {
            tables.tokenColours.back().push_back(palette[tokenClass]);
        }
    }
    return tables;
}
