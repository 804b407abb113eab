// Row tests mix the float scrollRow with ints; they are evaluated in double precision, and
// each rule stores its new scrollRow once, as a float. Column tests are int arithmetic,
// carried out in 64 bits so that a caret far along a long line cannot overflow them.
#include "document/scroll_rules.h"

#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/int_range.h"
#include "state/program_state.h"

#include <algorithm>

long long gutterOffset() {
    return viewState.showLineNumbers ? viewState.gutterWidth : 0;
}

namespace {

// g + (caretCol - scrollCol + cells) x cell width > clientWidth, for the cell's left edge
// (cells 0) or its right edge (cells 1).
bool caretEdgeBeyondRightEdge(long long gutter, int cells) {
    const long long columns =
        static_cast<long long>(documentState.caretCol) - viewState.scrollCol + cells;
    return gutter + columns * cellWidth() > frameBuffer.clientWidth;
}

// Rounds toward minus infinity; divisor > 0.
long long floorDivide(long long dividend, long long divisor) {
    const long long quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

// Steps scrollCol up by 1 while the edge lies beyond the right edge, taken in one step: the
// edge fits when caretCol - scrollCol + cells <= floor((clientWidth - g) / cell width), so the
// walk stops at the first scrollCol that meets it. A paste of any length costs no more.
void scrollRightWhileBeyond(long long gutter, int cells) {
    if (!caretEdgeBeyondRightEdge(gutter, cells)) {
        return;
    }
    const long long fittingColumns = floorDivide(frameBuffer.clientWidth - gutter, cellWidth());
    viewState.scrollCol =
        clampToInt(static_cast<long long>(documentState.caretCol) + cells - fittingColumns);
}

} // namespace

int cellWidth() {
    return std::max(bitmapFont.glyphWidth * viewState.pixelScale, 1);
}

int cellHeight() {
    return std::max(bitmapFont.glyphHeight * viewState.pixelScale, 1);
}

bool caretLeftOfView() {
    const long long columns = static_cast<long long>(documentState.caretCol) - viewState.scrollCol;
    return columns * cellWidth() < 0;
}

void bringCaretColumnIntoView() {
    // A cell is at least one pixel wide, so the step-by-step walk always stops at caretCol.
    if (caretLeftOfView()) {
        viewState.scrollCol = documentState.caretCol;
    }
}

void scrollLeftOneStep() {
    if (caretLeftOfView()) {
        --viewState.scrollCol;
    }
}

bool caretCellEndsRightOfView() {
    return caretEdgeBeyondRightEdge(gutterOffset(), 1);
}

void scrollRightOneStep() {
    if (caretCellEndsRightOfView()) {
        ++viewState.scrollCol;
    }
}

void scrollRightToFitCaretCell() {
    scrollRightWhileBeyond(gutterOffset(), 1);
}

void scrollRightToCaretLeftEdge() {
    scrollRightWhileBeyond(gutterOffset(), 0);
}

void scrollRightToFitCaretCellWithoutGutter() {
    scrollRightWhileBeyond(0, 1);
}

bool caretRowAboveView() {
    return (documentState.caretRow - static_cast<double>(viewState.scrollRow)) * cellHeight() < 0;
}

bool caretRowBelowView() {
    return (documentState.caretRow - static_cast<double>(viewState.scrollRow) + 1) * cellHeight() >
           frameBuffer.clientHeight;
}

void stepScrollRow(int delta) {
    viewState.scrollRow = static_cast<float>(static_cast<double>(viewState.scrollRow) + delta);
}

void applyFillRule() {
    const double lineCount = static_cast<double>(documentState.lines.size());
    const int height = cellHeight();
    double row = viewState.scrollRow;
    while (frameBuffer.clientHeight > (lineCount - row + 1) * height) {
        row -= 1;
    }
    viewState.scrollRow = static_cast<float>(std::max(row, 0.0));
}
