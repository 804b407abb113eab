#include "colouring/token_tables.h"
#include "colouring/language_tables.h"

#include <algorithm>
#include <string_view>

TokenTables tokenTables;

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A linear search, as the lists are kept; the first-character test spares most of the full
// comparisons, since many words share a length.
bool contains(const std::vector<std::string>& words, const std::string& text) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return word.size() == text.size() && word[0] == text[0] && word == text;
    });
}

// The order of the tests settles overlaps: an operator character beats every list, a keyword
// beats a numeral, and a numeral beats a library name.
TokenClass classOfCode(const std::string& text) {
    const std::vector<char>& operatorChars = languageTables.operatorChars;
    if (text.size() == 1 &&
        std::find(operatorChars.begin(), operatorChars.end(), text[0]) != operatorChars.end()) {
        return OperatorChar;
    }
    if (contains(languageTables.keywords, text)) {
        return Keyword;
    }
    if (allDigits(text)) {
        return Numeral;
    }
    if (contains(languageTables.libraryNames, text)) {
        return LibraryName;
    }
    return Plain;
}

} // namespace

bool isNumber(std::string text) {
    return allDigits(text);
}

void emitToken(std::string tokenText, int firstColumn, int lastColumn, bool isLiteral) {
    if (isLiteral || !tokenText.empty()) {
        const TokenClass tokenClass = isLiteral ? Literal : classOfCode(tokenText);
        tokenTables.tokenTexts.back().push_back(std::move(tokenText));
        tokenTables.tokenClasses.back().push_back(tokenClass);
        std::vector<int>& columns = tokenTables.tokenColumns.back();
        columns.push_back(firstColumn);
        columns.push_back(lastColumn);
    }
    tokenTables.pendingToken.clear();
}
