/*
 * Maps the mouse's window pixels into the scrolled document. The drag adds the scroll offset in
 * pixels and hands the point to the caret code, while the right click works in cells and searches
 * the row's token columns. Both finish with a colour pass when they have acted.
 */
#include "shell/mouse_steps.h"

#include "colouring/colour_pass.h"
#include "colouring/token_tables.h"
#include "colouring/word_class_cycle.h"
#include "document/caret_moves.h"
#include "document/scroll_rules.h"
#include "raster/int_range.h"
#include "shell/frame_composition.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <cstddef>
#include <string>

void dragCaretToMouse() {
    if (!mouseState.leftButtonDown) {
        return;
    }
    // In 64 bits: a view scrolled far along a long line must not overflow the sum.
    const int docX = clampToInt(static_cast<long long>(viewState.scrollCol) * cellWidth() +
                                mouseState.mouseX - gutterOffset());
    // scrollRow may hold part of a row, so the sum is truncated only at the end: 20-pixel cells,
    // scrollRow 2.5 and mouseY 15 give 65.
    const int docY =
        truncateToInt(static_cast<double>(cellHeight()) * viewState.scrollRow + mouseState.mouseY);
    moveCaretToPoint(docX, docY);
    viewState.blinkCounter = 0;
    recolourDocument();
}

std::optional<TokenHit> tokenUnderMouse() {
    const int row =
        truncateToInt(static_cast<double>(mouseState.mouseY) / cellHeight() + viewState.scrollRow);
    // One unsigned comparison rejects rows above the document and below its last line.
    if (static_cast<unsigned>(row) >= documentState.lines.size() ||
        static_cast<std::size_t>(row) >= tokenTables.tokenTexts.size() ||
        static_cast<std::size_t>(row) >= tokenTables.tokenColumns.size()) {
        return std::nullopt;
    }
    const double x = static_cast<double>(mouseState.mouseX - stripesLeftEdge());
    const int col = truncateToInt(x / cellWidth() + viewState.scrollCol);

    const std::vector<int>& columns = tokenTables.tokenColumns[static_cast<std::size_t>(row)];
    const std::size_t tokenCount = tokenTables.tokenTexts[static_cast<std::size_t>(row)].size();
    // Token j owns entries 2j and 2j + 1, its first and last column, both inclusive. With pairs
    // 0,3 and 5,8, column 4 passes the first token and stops before the second, a miss; column 5
    // hits token 1.
    for (std::size_t j = 0; j < tokenCount && 2 * j + 1 < columns.size(); ++j) {
        if (columns[2 * j + 1] < col) {
            continue;
        }
        // The first token that reaches col: col is in it, or in the gap before it.
        if (columns[2 * j] > col) {
            return std::nullopt;
        }
        return TokenHit{row, static_cast<int>(j)};
    }
    return std::nullopt;
}

void cycleWordUnderMouse() {
    // prevRightButton still holds the last frame's state here, so a button held down cycles the
    // word once.
    if (!mouseState.rightButtonDown || prevRightButton || !viewState.colouringEnabled) {
        return;
    }
    const std::optional<TokenHit> hit = tokenUnderMouse();
    if (!hit) {
        return;
    }
    // The hit's indexes fit the tables as they stand, so they are used before the colour pass
    // below.
    cycleWordClass(tokenTables.tokenTexts[static_cast<std::size_t>(hit->row)]
                                         [static_cast<std::size_t>(hit->token)]);
    recolourDocument();
}
