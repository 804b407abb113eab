#include "shell/frame_composition.h"

#include "colouring/token_tables.h"
#include "document/screen_mapping.h"
#include "document/scroll_rules.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/glyph_patterns.h"
#include "raster/text_drawing.h"
#include "shell/view_colours.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// With line numbers on, a row reads from the left: the gutter fill up to gutterWidth - 6, the
// stripe from there, the text from gutterWidth. A number's last cell ends at gutterWidth - 12.
constexpr int lineNumberEndMargin = 12;
constexpr int gutterPadding = 18;

const ViewColours& themeColours() {
    return viewColours[viewState.lightTheme ? 1 : 0];
}

// The first row from which on every row's screen position passes test; rows are drawn top
// to bottom, so the positions only grow.
template <typename Test> int firstRowWhere(int rowCount, Test test) {
    int low = 0;
    int high = rowCount;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (test(screenY(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// The background and the stripes are one layer: right of the stripes' left edge, a window row
// shows the last stripe drawn over it, or else the background, which is all there is left of
// that edge. So every pixel of the layer is written once: the stripes that reach into the
// window in their order, and the background only where no stripe lies. Stripes wholly outside
// the window would have been cut away entirely.
void drawBackgroundAndStripes() {
    const int width = frameBuffer.clientWidth;
    const int height = frameBuffer.clientHeight;
    const int background = themeColours().background;
    const int left = stripesLeftEdge();
    const int pulse = stripePulse();
    const int stripeHeight = cellHeight();
    const int rowCount =
        static_cast<int>(std::min<std::size_t>(documentState.lines.size(), INT_MAX));
    const int first = firstRowWhere(
        rowCount, [&](int top) { return static_cast<long long>(top) + stripeHeight > 0; });
    const int end = firstRowWhere(rowCount, [&](int top) { return top >= height; });

    fillRect(0, 0, left, height, background);
    long long coveredTo = 0;
    for (int row = first; row < end; ++row) {
        const int top = screenY(row);
        if (top > coveredTo) {
            fillRect(left, static_cast<int>(coveredTo), width, static_cast<int>(top - coveredTo),
                     background);
        }
        const int colour = row == documentState.caretRow ? themeColours().caretRowStripe
                                                         : themeColours().otherRowStripe;
        fillRect(left, top, width, stripeHeight, colour + pulse);
        coveredTo = std::max(coveredTo, static_cast<long long>(top) + stripeHeight);
    }
    if (coveredTo < height) {
        fillRect(left, static_cast<int>(coveredTo), width, static_cast<int>(height - coveredTo),
                 background);
    }
}

void drawCaretBlock() {
    if (viewState.blinkCounter % 100 <= 49) {
        fillRect(screenX(documentState.caretCol), screenY(documentState.caretRow), cellWidth(),
                 cellHeight(), themeColours().caretBlock);
    }
}

void drawEditLine() {
    drawText(documentState.editLine, screenX(0), screenY(documentState.caretRow),
             viewState.pixelScale, themeColours().editLine);
}

void drawVisibleRows() {
    const RowRange range = visibleRowRange();
    for (int row = range.first; row < range.end; ++row) {
        drawLine(row);
    }
}

void drawLineNumbers() {
    if (!viewState.showLineNumbers) {
        return;
    }
    const RowRange range = visibleRowRange();
    for (int row = range.first; row < range.end; ++row) {
        const int top = screenY(row);
        fillRect(0, top, stripesLeftEdge(), cellHeight(), themeColours().gutterFill);
        const std::string number = std::to_string(row + 1);
        const int width = cellWidth() * static_cast<int>(number.size());
        drawText(number, viewState.gutterWidth - lineNumberEndMargin - width, top,
                 viewState.pixelScale, themeColours().lineNumbers);
    }
}

void drawColouredLine(int row) {
    const auto index = static_cast<std::size_t>(row);
    // What the tables lack for this row is not drawn: nothing is read past their ends.
    if (index >= tokenTables.tokenTexts.size() || index >= tokenTables.tokenColumns.size() ||
        index >= tokenTables.tokenColours.size()) {
        return;
    }
    const std::vector<std::string>& texts = tokenTables.tokenTexts[index];
    const std::vector<int>& columns = tokenTables.tokenColumns[index];
    const std::vector<int>& colours = tokenTables.tokenColours[index];
    const int top = screenY(row);
    for (std::size_t token = 0;
         token < texts.size() && 2 * token < columns.size() && token < colours.size(); ++token) {
        drawText(texts[token], screenX(columns[2 * token]), top, viewState.pixelScale,
                 colours[token]);
    }
}

} // namespace

void computeGutterWidth() {
    const int digits = static_cast<int>(std::to_string(documentState.lines.size()).size());
    viewState.gutterWidth = (cellWidth() * digits + gutterPadding) * viewState.showLineNumbers;
}

void composeFrame() {
    const GlyphPatternScope glyphPatterns;
    drawBackgroundAndStripes();
    drawCaretBlock();
    drawEditLine();
    drawVisibleRows();
    drawLineNumbers();
}

void drawLine(int row) {
    if (viewState.colouringEnabled) {
        drawColouredLine(row);
        return;
    }
    drawText(documentState.lines[static_cast<std::size_t>(row)], screenX(0), screenY(row),
             viewState.pixelScale, themeColours().plainRow);
}

RowRange visibleRowRange() {
    const double rowsInView = frameBuffer.clientHeight / cellHeight() + 1;
    const double scrollRow = viewState.scrollRow;
    const double first = std::floor(scrollRow);
    const double rowCount =
        static_cast<double>(std::min<std::size_t>(documentState.lines.size(), INT_MAX));
    // The row test is unsigned, so a view that starts above row 0 counts as beyond the end.
    if (!(first >= 0.0 && first < rowCount)) {
        return {0, 0};
    }
    // For a whole row i, rowsInView + scrollRow > i holds exactly while i < the ceiling.
    const double end = std::min(rowCount, std::max(first, std::ceil(rowsInView + scrollRow)));
    return {static_cast<int>(first), static_cast<int>(end)};
}

int stripePulse() {
    if (!viewState.waveEffect) {
        return 0;
    }
    return 50 + std::abs((loopState.frameCounter / 10) % 100 - 50);
}
