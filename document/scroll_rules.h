#pragma once

// The view rules that the caret moves and the editing keys share, and the screen position of
// a document cell.

// glyphWidth x pixelScale and glyphHeight x pixelScale, taken as 1 while no font is loaded,
// so that every rule that divides by a cell or loops on it stays defined.
int cellWidth();
int cellHeight();

// (caretCol - scrollCol) x cell width < 0.
bool caretLeftOfView();

// While the caret is left of the view, scrollCol steps down by 1: it ends at caretCol.
void bringCaretColumnIntoView();

// (caretRow - scrollRow) x cell height < 0.
bool caretRowAboveView();

// (caretRow - scrollRow + 1) x cell height > clientHeight.
bool caretRowBelowView();

// Adds delta (a whole number of rows) to scrollRow.
void stepScrollRow(int delta);

// While clientHeight > (n - scrollRow + 1) x cell height, scrollRow steps down by 1; then a
// negative scrollRow becomes 0. It leaves at most one cell height of empty space below the
// last line.
void applyFillRule();

// The window position where column col and row row are drawn, with the view as it is now.
int screenX(int col);
int screenY(int row);
