#pragma once

#include "colouring/token_classifier.h"

#include <array>
#include <cstddef>
#include <string>

// Splitting lines into tokens. LineTokenizer is what the editor runs: the colour pass
// (colour_pass.h) hands it the lines stored since its last pass, on every edit, and each line's
// entries in the token tables are written whole. tokenizeDocument runs the same LineTokenizer
// over every line at once; the editor never calls it, and it stands where a test wants the
// tokens of the whole document without a pass's memory of the last one.

inline constexpr std::array<char, 2> blankChars = {' ', '\t'};

// Which comment starts the extension allows: two slashes except in "py" files, a hash except in
// "js" files.
struct CommentRules {
    bool slashes;
    bool hash;
    bool operator==(const CommentRules&) const = default;
};

CommentRules commentRulesFor(const std::string& extension);

// Splits lines into the token table entries under one set of comment rules and one classifier,
// which must stay as they are while it is in use. Setting it up costs a table of 256 character
// kinds, so a pass makes one for all its lines.
class LineTokenizer {
  public:
    enum class Kind : unsigned char {
        Word,
        Blank,
        Operator,
        DoubleQuote,
        SingleQuote,
        Slash,
        Hash
    };

    LineTokenizer(CommentRules comments, const TokenClassifier& classifier);

    // Makes entry row of tokenTexts, tokenClasses and tokenColumns the tokens of line. The
    // entries must exist; tokenColours is not touched.
    void tokenizeRow(std::size_t row, const std::string& line) const;

  private:
    Kind kindOf(char c) const { return kinds_[static_cast<unsigned char>(c)]; }

    static bool opensComment(const char* text, int column, int length) {
        return column + 1 < length && text[column + 1] == '/';
    }

    // Whether the character at column goes on with the word before it: a word character, or a
    // slash that opens no comment where the slash is no operator character.
    bool continuesWord(const char* text, int column, int length) const {
        const Kind kind = kindOf(text[column]);
        return kind == Kind::Word || (kind == Kind::Slash && slashKind_ == Kind::Word &&
                                      !opensComment(text, column, length));
    }

    const TokenClassifier& classifier_;
    Kind kinds_[256];
    // What a slash that opens no comment is, where slashes can open one.
    Kind slashKind_;
};

// Splits every stored line of the document into tokens, classed as emitToken classes them;
// tokenColours is not touched, and the colour pass starts over at its next call.
void tokenizeDocument();
