#pragma once

// Reads the token tables back as a list of tokens, so that colouring tests can compare whole
// lines at once and print them readably when they differ.

#include "colouring/token_tables.h"

#include <ostream>
#include <string>
#include <vector>

struct ListedToken {
    std::string text;
    int first;
    int last;
    int tokenClass;

    bool operator==(const ListedToken&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ListedToken& token) {
    return out << "{\"" << token.text << "\" " << token.first << "-" << token.last << " class "
               << token.tokenClass << "}";
}

// The tokens recorded for line k; the tables must be parallel, which the callers check first.
inline std::vector<ListedToken> listedTokens(std::size_t k) {
    std::vector<ListedToken> tokens;
    const std::vector<std::string>& texts = tokenTables.tokenTexts.at(k);
    for (std::size_t j = 0; j < texts.size(); ++j) {
        tokens.push_back({texts[j], tokenTables.tokenColumns.at(k).at(2 * j),
                          tokenTables.tokenColumns.at(k).at(2 * j + 1),
                          tokenTables.tokenClasses.at(k).at(j)});
    }
    return tokens;
}
