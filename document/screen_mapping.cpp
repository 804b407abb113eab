#include "document/screen_mapping.h"

#include "document/scroll_rules.h"
#include "state/int_range.h"
#include "state/program_state.h"

namespace {

// With line numbers on, the gutter's own fill stops this far left of the text.
constexpr int gutterMargin = 6;

} // namespace

int screenX(int col) {
    return clampToInt(gutterOffset() +
                      (static_cast<long long>(col) - viewState.scrollCol) * cellWidth());
}

int screenY(int row) {
    return truncateToInt((row - static_cast<double>(viewState.scrollRow)) * cellHeight());
}

int stripesLeftEdge() {
    return viewState.showLineNumbers ? viewState.gutterWidth - gutterMargin : 0;
}

DocumentPoint documentPointUnder(MousePosition point) {
    // In 64 bits: a view scrolled far along a long line must not overflow the sum.
    return {clampToInt(static_cast<long long>(viewState.scrollCol) * cellWidth() + point.x -
                       gutterOffset()),
            truncateToInt(static_cast<double>(cellHeight()) * viewState.scrollRow + point.y)};
}

DocumentCell hitTestCellUnder(MousePosition point) {
    const double x = static_cast<double>(point.x - stripesLeftEdge());
    return {truncateToInt(static_cast<double>(point.y) / cellHeight() + viewState.scrollRow),
            truncateToInt(x / cellWidth() + viewState.scrollCol)};
}
