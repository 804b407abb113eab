#include "shell/wheel_and_scroll.h"

#include "document/scroll_rules.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <cmath>

// Arithmetic that mixes the float scrollRow or scrollVelocity with ints is carried out in
// double precision, and each rule stores its new value once, as a float.

namespace {

constexpr double friction = 0.9;

void addToVelocity(double change) {
    viewState.scrollVelocity = static_cast<float>(viewState.scrollVelocity + change);
}

void updateSmoothScroll() {
    const double lineCount = static_cast<double>(documentState.lines.size());
    const int height = cellHeight();
    const double clientHeight = frameBuffer.clientHeight;

    viewState.scrollRow =
        static_cast<float>(static_cast<double>(viewState.scrollRow) + viewState.scrollVelocity);
    // The bottom edge of the last line stops on the bottom edge of the window.
    if (clientHeight > (lineCount - viewState.scrollRow) * height) {
        viewState.scrollVelocity = 0.0f;
        viewState.scrollRow = static_cast<float>(lineCount - clientHeight / height);
    }
    if (viewState.scrollRow < 0.0f) {
        viewState.scrollRow = 0.0f;
        viewState.scrollVelocity = 0.0f;
        return;
    }
    viewState.scrollVelocity = static_cast<float>(friction * viewState.scrollVelocity);
}

} // namespace

void applyWheelStep(int wheelDelta) {
    const bool up = wheelDelta > 0;
    if (viewState.smoothScroll) {
        addToVelocity(up ? -wheelStep : wheelStep);
        return;
    }
    if (up) {
        stepScrollRow(-1);
        if (viewState.scrollRow < 0.0f) {
            viewState.scrollRow = 0.0f;
        }
        return;
    }
    stepScrollRow(1);
    applyFillRule();
}

void updateScroll() {
    if (viewState.smoothScroll) {
        updateSmoothScroll();
        return;
    }
    viewState.scrollVelocity = 0.0f;
    viewState.scrollRow = std::roundf(viewState.scrollRow);
}
