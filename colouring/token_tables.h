#pragma once

#include <string>
#include <vector>

// The tokens of every document line, as the colour pass (colour_pass.h) leaves them for the
// drawing and the right-click cycle. On the editor's path LineTokenizer (tokenizer.h) writes a
// line's entries whole, classing with the same classifier as emitToken, and pendingToken stays
// empty. emitToken is the rule for one token as a scan that builds each text in pendingToken
// character by character records it; the editor does not call it, and the classifier's tests
// hold the order of the class tests through it.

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
