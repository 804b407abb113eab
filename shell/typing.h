#pragma once

#include <string>

// Text entered at the caret from the keyboard: a typed character, Space and Tab. Each goes into
// editLine before caretCol, moves the view right by its rule, and ends with a store and a
// colour pass.

// WM_CHAR: c is typed only when the font has a glyph for it; otherwise nothing happens at all.
void typeCharacter(char c);

// Space: one space, also when the font has no glyph for it; the view fits the caret cell.
void typeSpace();

// Tab: four spaces at any column, no tab stops; the view fits the caret cell.
void typeTab();

// Puts text into editLine before caretCol and moves caretCol behind it; nothing else.
void insertAtCaret(const std::string& text);

// Completes an edit of the caret line: a store (setLine with caretRow and a copy of editLine),
// then a colour pass.
void storeAndRecolour();
