#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The rules that the records meet between any two messages, as plain checks that the unit
// tests, the fuzz targets and the soak share. Each gives "" when the rule holds, and otherwise
// says what breaks it first.

// At least one line, 0 <= caretRow < n, 0 <= caretCol <= the length of editLine, and, when the
// edit line is to be stored (everywhere but after a paste or inside an operation),
// lines[caretRow] equal to editLine.
std::string documentFault(bool editLineStored = true);

// The font in use: glyph sizes of 1 to maxGlyphSize, glyphArea their product, and a bit for
// every glyph of the character list.
std::string fontFault();

// The token tables as a colour pass with colouring on leaves them for lines: one entry per
// line in every table, parallel sizes, tokens in increasing, non-overlapping columns inside
// the line, each token's text the line's characters over its columns (a literal that ends in
// the line's last backslash lacks that backslash), blanks outside tokens only, classes 0 to 5,
// and an empty pendingToken.
std::string tokenTableFault(const std::vector<std::string>& lines);

// The part of those rules that holds between colour passes too, when a line may have changed
// since the last pass (a save stores a paste without one): lineCount entries in every table,
// parallel sizes, increasing non-overlapping columns, classes 0 to 5, an empty pendingToken.
std::string tokenTableShapeFault(std::size_t lineCount);
