/*
 * Fills a few fields with values other than their defaults, resets all records, then checks the
 * documented start values of the view, loop, mouse and wheel state.
 */
#include "state/program_state.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramStateTest, StartValues) {
    // Without these changed values a reset that did nothing could still pass on fresh globals.
    viewState.pixelScale = 7;
    viewState.lightTheme = true;
    loopState.running = false;
    mouseState.leftButtonDown = true;
    // Taken before the reset, so a clock stamped during the reset can't be smaller; equality is
    // allowed because clock ticks are coarse.
    const std::clock_t before = std::clock();
    resetAllRecords();

    EXPECT_EQ(viewState.scrollRow, 0.0f);
    EXPECT_EQ(viewState.scrollCol, 0);
    EXPECT_EQ(viewState.scrollVelocity, 0.0f);
    EXPECT_EQ(viewState.pixelScale, 2);
    EXPECT_EQ(viewState.gutterWidth, 0);
    EXPECT_EQ(viewState.blinkCounter, 0);
    EXPECT_FALSE(viewState.showLineNumbers || viewState.lightTheme || viewState.colouringEnabled ||
                 viewState.smoothScroll || viewState.waveEffect || viewState.particlesEnabled);
    EXPECT_TRUE(loopState.running);
    EXPECT_GE(loopState.lastFrameClock, before);
    EXPECT_EQ(loopState.frameInterval, 0.0f);
    EXPECT_EQ(loopState.frameCounter, 0);
    EXPECT_EQ(mouseState.mouseX, 0);
    EXPECT_EQ(mouseState.mouseY, 0);
    EXPECT_FALSE(mouseState.leftButtonDown || mouseState.rightButtonDown);
    EXPECT_EQ(wheelStep, 1.0f);
}

} // namespace
