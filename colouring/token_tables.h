#pragma once

#include <string>
#include <vector>

enum TokenClass : int {
    OperatorChar = 0,
    Keyword = 1,
    Numeral = 2,
    Literal = 3,
    LibraryName = 4,
    Plain = 5,
};

// One entry per document line in each table; tokenColumns holds the first and last column of
// token j at 2j and 2j + 1.
struct TokenTables {
    std::vector<std::vector<std::string>> tokenTexts;
    std::vector<std::vector<int>> tokenClasses;
    std::vector<std::vector<int>> tokenColumns;
    std::string pendingToken;
    std::vector<std::vector<int>> tokenColours;
};

extern TokenTables tokenTables;

// True when every character is one of the digits 0 to 9; no sign, point or prefix.
bool isNumber(std::string text);

// Classes one token and appends it to the last entry of tokenTexts, tokenClasses and
// tokenColumns, which must each hold at least one entry. An empty text without the literal flag
// is dropped. pendingToken is emptied in every case.
void emitToken(std::string tokenText, int firstColumn, int lastColumn, bool isLiteral);
