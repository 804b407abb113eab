#pragma once

// The view rules that the caret moves and the editing keys share.

// glyphWidth x pixelScale and glyphHeight x pixelScale, taken as 1 while no font is loaded,
// so that every rule that divides by a cell or loops on it stays defined.
int cellWidth();
int cellHeight();

// (caretCol - scrollCol) x cell width < 0.
bool caretLeftOfView();

// While the caret is left of the view, scrollCol steps down by 1: it ends at caretCol. The
// fitting rule to the left (Ctrl+Left and the caret moves).
void bringCaretColumnIntoView();

// The one-step rule to the left (Left): while the caret is left of the view, scrollCol steps
// down by 1, once. At column 0 the view still moves when scrollCol is above 0.
void scrollLeftOneStep();

// g, the gutter offset: showLineNumbers x gutterWidth, the gutterWidth of the last frame.
long long gutterOffset();

// The rules to the right compare the caret cell with the window's right edge, clientWidth,
// where g is the gutter offset showLineNumbers x gutterWidth.
//
// g + (caretCol - scrollCol + 1) x cell width > clientWidth: the caret cell ends beyond the
// right edge.
bool caretCellEndsRightOfView();

// The one-step rule (typing, Right): scrollCol += 1 once when the caret cell ends beyond the
// right edge, even when it still does afterwards.
void scrollRightOneStep();

// The fitting rule (Space, Tab): scrollCol += 1 while the caret cell ends beyond the right edge.
void scrollRightToFitCaretCell();

// The edge rule (Ctrl+Right): scrollCol += 1 while the caret cell's left edge,
// g + (caretCol - scrollCol) x cell width, lies beyond the right edge.
void scrollRightToCaretLeftEdge();

// The gutterless rule (paste): the fitting rule with g taken as 0, so with line numbers on the
// caret cell can end up to a gutter's width beyond the right edge.
void scrollRightToFitCaretCellWithoutGutter();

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
