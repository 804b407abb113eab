#include "colouring/tokenizer.h"

#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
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

struct ScannedToken {
    int first;
    int last;
    int length;
    TokenClass tokenClass;
};

// The entries of the line being scanned are rebuilt from this, so the scan itself never grows
// a table entry one token at a time.
std::vector<ScannedToken> scratchTokens;

bool isTokenSeparator(char c) {
    for (char blank : blankChars) {
        if (c == blank) {
            return true;
        }
    }
    return false;
}

// Inside a literal or comment from column on: a backslash takes the character after it, and
// the scan stops at the closing quote (none for a comment). Returns the column of the closing
// quote, or a column at or past the end; past it by one when a backslash ended the line.
// A comment passes noClosing, which no character matches.
constexpr int noClosing = -1;

int skipLiteral(const char* text, int column, int length, int closing) {
    while (column < length) {
        const char c = text[column];
        if (static_cast<unsigned char>(c) == closing) {
            return column;
        }
        column += c == '\\' ? 2 : 1;
    }
    return column;
}

} // namespace

CommentRules commentRulesFor(const std::string& extension) {
    return {extension != "py", extension != "js"};
}

// The kinds follow the order of the tests in code: quotes first, then the comment starts the
// extension allows, then the operator characters, then the blanks.
LineTokenizer::LineTokenizer(CommentRules comments, const TokenClassifier& classifier)
    : classifier_(classifier) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        Kind kind = Kind::Word;
        if (c == '"') {
            kind = Kind::DoubleQuote;
        } else if (c == '\'') {
            kind = Kind::SingleQuote;
        } else if (comments.slashes && c == '/') {
            kind = Kind::Slash; // a comment when a second slash follows, else as below
        } else if (comments.hash && c == '#') {
            kind = Kind::Hash;
        } else if (classifier.isOperatorChar(c)) {
            kind = Kind::Operator;
        } else if (isTokenSeparator(c)) {
            kind = Kind::Blank;
        }
        kinds_[b] = kind;
    }
    slashKind_ = classifier.isOperatorChar('/') ? Kind::Operator : Kind::Word;
}

void LineTokenizer::tokenizeRow(std::size_t row, const std::string& line) const {
    std::vector<ScannedToken>& tokens = scratchTokens;
    tokens.clear();
    const int length = static_cast<int>(line.size());
    const char* text = line.data();
    const auto classOf = [&](int first, int count) {
        return classifier_.classOf(std::string_view(text + first, static_cast<std::size_t>(count)));
    };
    const auto literal = [&](int first, int closing) {
        const int end = skipLiteral(text, first + 1, length, closing);
        if (end < length) {
            tokens.push_back({first, end, end - first + 1, Literal});
            return end + 1;
        }
        // Open to the end of the line; a backslash that ends it is counted, not kept.
        tokens.push_back(
            {first, length - 1, (end > length ? length - 1 : length) - first, Literal});
        return length;
    };

    int column = 0;
    while (column < length) {
        const char c = text[column];
        Kind kind = kindOf(c);
        if (kind == Kind::Slash) {
            if (opensComment(text, column, length)) {
                // The second slash is the comment's first content character.
                column = literal(column, noClosing);
                continue;
            }
            kind = slashKind_;
        }
        switch (kind) {
        case Kind::Word: {
            const int first = column;
            do {
                ++column;
            } while (column < length && continuesWord(text, column, length));
            tokens.push_back({first, column - 1, column - first, classOf(first, column - first)});
            break;
        }
        case Kind::Blank:
            ++column;
            break;
        case Kind::Operator:
            tokens.push_back({column, column, 1, classOf(column, 1)});
            ++column;
            break;
        case Kind::DoubleQuote:
            column = literal(column, '"');
            break;
        case Kind::SingleQuote:
            column = literal(column, '\'');
            break;
        case Kind::Hash:
            column = literal(column, noClosing);
            break;
        case Kind::Slash:
            break;
        }
    }

    std::vector<std::string>& texts = tokenTables.tokenTexts[row];
    std::vector<int>& classes = tokenTables.tokenClasses[row];
    std::vector<int>& columns = tokenTables.tokenColumns[row];
    // The entry's strings are written over rather than made anew, so a pass over lines that
    // changed little needs hardly any memory of its own.
    const std::size_t count = tokens.size();
    if (texts.size() > count) {
        texts.resize(count);
    }
    classes.resize(count);
    columns.resize(2 * count);
    texts.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const ScannedToken& token = tokens[j];
        const std::string_view tokenText(text + token.first,
                                         static_cast<std::size_t>(token.length));
        if (j < texts.size()) {
            texts[j].assign(tokenText);
        } else {
            texts.emplace_back(tokenText);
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
    const LineTokenizer tokenizer(comments, classifierForLanguageTables());
    tokenTables.tokenTexts.resize(lines.size());
    tokenTables.tokenClasses.resize(lines.size());
    tokenTables.tokenColumns.resize(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        tokenizer.tokenizeRow(k, lines[k]);
    }
    tokenTables.pendingToken.clear();
}
