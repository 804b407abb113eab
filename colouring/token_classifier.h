#pragma once

#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/word_set.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The classifier's tests against one state of languageTables, indexed: a table of the operator
// characters and hashed sets of the keywords and library names. It keeps its own copy of the
// lists it was built from, so whether it still matches languageTables is a plain comparison,
// whoever changed the tables and however. Only membership counts, so a word listed twice is
// found as long as one entry stays.
class TokenClassifier {
  public:
    TokenClassifier() = default;
    TokenClassifier(const TokenClassifier&) = delete;
    TokenClassifier& operator=(const TokenClassifier&) = delete;
    TokenClassifier(TokenClassifier&&) = default;
    TokenClassifier& operator=(TokenClassifier&&) = default;

    void build(const LanguageTables& tables);
    bool builtFrom(const LanguageTables& tables) const;
    bool sameOperatorChars(const TokenClassifier& other) const;
    bool sameWords(const TokenClassifier& other) const;

    bool isOperatorChar(char c) const { return operatorTable_[static_cast<unsigned char>(c)]; }

    // The class of a text outside literals and comments; the text is not empty.
    TokenClass classOf(std::string_view text) const;

    // Every listed word whose class differs between the two classifiers.
    std::vector<std::string> wordsClassedOtherwiseThan(const TokenClassifier& other) const;

  private:
    LanguageTables source_;
    std::array<bool, 256> operatorTable_{};
    WordSet keywordSet_;
    WordSet libraryNameSet_;
};

// True when every character is one of the digits 0 to 9.
bool isDigitString(std::string_view text);

// A classifier brought in step with languageTables as they are now.
const TokenClassifier& classifierForLanguageTables();
