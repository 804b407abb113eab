#pragma once

#include "colouring/token_classifier.h"

#include <cstddef>
#include <string>

// Which comment starts the extension allows: two slashes except in "py" files, a hash except in
// "js" files.
struct CommentRules {
    bool slashes;
    bool hash;
    bool operator==(const CommentRules&) const = default;
};

CommentRules commentRulesFor(const std::string& extension);

// Makes entry row of tokenTexts, tokenClasses and tokenColumns the tokens of line. The entries
// must exist; tokenColours is not touched.
void tokenizeRow(std::size_t row, const std::string& line, CommentRules comments,
                 const TokenClassifier& classifier);
