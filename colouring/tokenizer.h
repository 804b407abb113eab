#pragma once

#include <array>

inline constexpr std::array<char, 2> blankChars = {' ', '\t'};

// Splits every stored line of the document into tokens, classed as emitToken classes them;
// tokenColours is not touched.
void tokenizeDocument();
