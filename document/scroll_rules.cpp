// Row tests mix the float scrollRow with ints; they are evaluated in double precision, and
// each rule stores its new scrollRow once, as a float. Column tests are int arithmetic,
// carried out in 64 bits so that a caret far along a long line cannot overflow them.
#include "document/scroll_rules.h"

#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/int_range.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>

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

int screenX(int col) {
    const long long gutter = viewState.showLineNumbers ? viewState.gutterWidth : 0;
    return clampToInt(gutter + (static_cast<long long>(col) - viewState.scrollCol) * cellWidth());
}

int screenY(int row) {
    return truncateToInt((row - static_cast<double>(viewState.scrollRow)) * cellHeight());
}
