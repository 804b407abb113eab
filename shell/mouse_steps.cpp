#include "shell/mouse_steps.h"

#include "colouring/colour_pass.h"
#include "colouring/token_tables.h"
#include "colouring/word_class_cycle.h"
#include "document/caret_moves.h"
#include "document/screen_mapping.h"
#include "host/input_messages.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <cstddef>
#include <string>

namespace {

// A held button follows the pointer; a press released before this frame is looked at where it
// was made, so that the pointer moving on after a quick click does not shift it.
MousePosition stepPoint(bool held, const UnseenPress& press) {
    if (!held && press.pending) {
        return {press.x, press.y};
    }
    return {mouseState.mouseX, mouseState.mouseY};
}

} // namespace

void dragCaretToMouse() {
    if (!mouseState.leftButtonDown && !mouseState.leftPress.pending) {
        return;
    }
    const MousePosition mouse = stepPoint(mouseState.leftButtonDown, mouseState.leftPress);
    const DocumentPoint point = documentPointUnder(mouse);
    moveCaretToPoint(point.x, point.y);
    viewState.blinkCounter = 0;
    recolourDocument();
}

std::optional<TokenHit> tokenUnderMouse() {
    const MousePosition mouse = stepPoint(mouseState.rightButtonDown, mouseState.rightPress);
    const auto [row, col] = hitTestCellUnder(mouse);
    // One unsigned comparison rejects rows above the document and below its last line.
    if (static_cast<unsigned>(row) >= documentState.lines.size() ||
        static_cast<std::size_t>(row) >= tokenTables.tokenTexts.size() ||
        static_cast<std::size_t>(row) >= tokenTables.tokenColumns.size()) {
        return std::nullopt;
    }
    const std::vector<int>& columns = tokenTables.tokenColumns[static_cast<std::size_t>(row)];
    const std::size_t tokenCount = tokenTables.tokenTexts[static_cast<std::size_t>(row)].size();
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

void cycleWordUnderMouse(bool prevRightButton) {
    const bool down = mouseState.rightButtonDown || mouseState.rightPress.pending;
    if (!down || prevRightButton || !viewState.colouringEnabled) {
        return;
    }
    const std::optional<TokenHit> hit = tokenUnderMouse();
    if (!hit) {
        return;
    }
    cycleWordClass(tokenTables.tokenTexts[static_cast<std::size_t>(hit->row)]
                                         [static_cast<std::size_t>(hit->token)]);
    recolourDocument();
}

void markPressesSeen() {
    mouseState.leftPress.pending = false;
    mouseState.rightPress.pending = false;
}
