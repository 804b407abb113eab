#pragma once

// The view rules that the caret moves and the editing keys share. The rules to the right
// differ from key to key on purpose: in the edge of the caret cell they test, in whether they
// take one step or walk, and in whether they count the gutter.

// Taken as 1 while no font is loaded, so that every rule that divides by a cell or loops on it
// stays defined.
int cellWidth();
int cellHeight();

bool caretLeftOfView();

// Ctrl+Left and the caret moves: the view walks left until it starts at the caret's column.
void bringCaretColumnIntoView();

// Left: one step, so at column 0 the view still moves while scrollCol is above 0.
void scrollLeftOneStep();

// The gutter's width while line numbers are shown, 0 otherwise; the width of the last frame.
long long gutterOffset();

bool caretCellEndsRightOfView();

// Typing and Right: one step, even when the caret cell still ends beyond the right edge.
void scrollRightOneStep();

// Space and Tab: until the whole caret cell fits.
void scrollRightToFitCaretCell();

// Ctrl+Right: only until the caret cell's left edge is inside the window.
void scrollRightToCaretLeftEdge();

// Paste: the fit with the gutter left out, so with line numbers on the caret cell can end up
// to a gutter's width beyond the right edge.
void scrollRightToFitCaretCellWithoutGutter();

bool caretRowAboveView();
bool caretRowBelowView();

// delta is a whole number of rows.
void stepScrollRow(int delta);

// The view moves up until at most one cell height of empty space is left below the last line,
// but never above row 0.
void applyFillRule();
