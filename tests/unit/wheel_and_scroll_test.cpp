/*
 * Checks how wheel messages and the per-frame scroll update move the view through a document, in
 * step mode and in smooth mode. In step mode a message changes viewState.scrollRow at once, while
 * in smooth mode it only adds to viewState.scrollVelocity and updateScroll() later turns that into
 * movement. The tests therefore send messages through wheel() and, for smooth scrolling, call
 * updateScroll() once for each frame they simulate. Both modes work on the shared view, document
 * and frame buffer records, which the fixture resets before each test.
 */
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "shell/wheel_and_scroll.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The delta is the signed 16-bit number in bits 16 to 31, positive for up. 0xFF88 is 65416, and
// 65416 - 65536 = -120.
constexpr std::uintptr_t notchUp = 120u << 16;
constexpr std::uintptr_t notchDown = 0xFF88u << 16; // -120

// Cells of 16 x 16 in a window 320 pixels high, 20 rows.
class WheelAndScrollTest : public ::testing::Test {
  protected:
    // The reset has to come first, since it would wipe the font, height and document set after it.
    // 100 lines against 20 visible rows leave plenty of room to scroll, and the stops expected
    // below are worked out from these two numbers.
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(8, 8);
        frameBuffer.clientHeight = 320;
        setDocument(linesOfLength(100, 3), 0, 0);
    }

    static void wheel(std::uintptr_t wParam) { EXPECT_FALSE(sendMessage(wmMouseWheel, wParam)); }
};

// Only the sign of the delta picks the direction: above 0 goes one row up, anything else one row
// down. From 0.5 a step up would give -0.5, which is clamped to 0.
TEST_F(WheelAndScrollTest, StepModeMovesOneRowPerMessageWhateverTheDelta) {
    struct Case {
        float scrollRow;
        std::uintptr_t wParam;
        float expected;
    };
    const Case cases[] = {
        {0.0f, notchUp, 0.0f}, // the clamp at 0
        {3.0f, notchUp, 2.0f},           {0.5f, notchUp, 0.0f},
        {3.0f, notchDown, 4.0f},         {3.0f, 0, 4.0f}, // a delta of 0 scrolls down
        {3.0f, 240u << 16, 2.0f},                         // two notches' worth is still one step
        {3.0f, 30u << 16, 2.0f},                          // a fine notch is a whole step
        {3.0f, 0x8000u << 16, 4.0f},                      // the most negative delta
        {3.0f, 0x7FFFu << 16, 2.0f},                      // the largest
        {3.0f, 0xFFFF0000FFFFu, 4.0f},                    // only bits 16 to 31 count: -1, down
        {3.0f, notchUp | 0xFFFFu, 2.0f}, // the key flags of the low word play no part
    };
    for (const Case& c : cases) {
        viewState.scrollRow = c.scrollRow;
        wheel(c.wParam);
        EXPECT_EQ(viewState.scrollRow, c.expected) << c.scrollRow << " " << std::hex << c.wParam;
        EXPECT_EQ(viewState.scrollVelocity, 0.0f);
    }
}

// The stop is 100 + 1 - 20 = 81, so the 81st notch (index 80) reaches it and the remaining nine
// change nothing.
TEST_F(WheelAndScrollTest, StepModeStopsWhereTheLastLineLeavesOneEmptyRow) {
    std::vector<float> rows;
    for (int notch = 0; notch < 90; ++notch) {
        wheel(notchDown);
        rows.push_back(viewState.scrollRow);
    }
    EXPECT_EQ(rows[0], 1.0f);
    EXPECT_EQ(rows[1], 2.0f);
    EXPECT_EQ(rows[80], 81.0f);
    EXPECT_EQ(rows[81], 81.0f);
    EXPECT_EQ(rows.back(), 81.0f);
}

TEST_F(WheelAndScrollTest, StepModeStopsInWindowsOfAnyHeight) {
    struct Case {
        int clientHeight;
        float scrollRow;
        float expected;
    };
    const Case cases[] = {
        {336, 79.0f, 80.0f}, // 21 whole rows: the stop is 100 + 1 - 21
        {336, 80.0f, 80.0f},
        // 20.625 rows: 0.625 of a row further down than the smooth stop at 79.375.
        {330, 79.0f, 80.0f},
        {330, 80.0f, 80.0f},
        // A row left fractional by smooth scrolling steps back by whole rows: 81.5, then 80.5.
        {320, 80.5f, 80.5f},
        {330, 79.5f, 79.5f},
    };
    for (const Case& c : cases) {
        frameBuffer.clientHeight = c.clientHeight;
        viewState.scrollRow = c.scrollRow;
        wheel(notchDown);
        EXPECT_EQ(viewState.scrollRow, c.expected) << c.clientHeight << " " << c.scrollRow;
    }
}

TEST_F(WheelAndScrollTest, StepModeCannotScrollADocumentThatFits) {
    setDocument(linesOfLength(10, 3), 0, 0);
    wheel(notchDown);
    EXPECT_EQ(viewState.scrollRow, 0.0f);
}

// Each message adds 1 or -1 whatever the size of its delta: two down give 2, two up (one of them a
// double notch) bring it to 0, and the delta of 0 counts as down and gives 1. The row stays at 5
// because no frame runs.
TEST_F(WheelAndScrollTest, SmoothModeOnlyChangesTheVelocity) {
    viewState.smoothScroll = true;
    viewState.scrollRow = 5.0f;
    wheel(notchDown);
    wheel(notchDown);
    EXPECT_EQ(viewState.scrollVelocity, 2.0f); // notches add up
    wheel(notchUp);
    wheel(240u << 16);
    wheel(0);
    EXPECT_EQ(viewState.scrollVelocity, 1.0f);
    EXPECT_EQ(viewState.scrollRow, 5.0f);
}

TEST_F(WheelAndScrollTest, NoWheelMessageRecoloursMovesTheCaretOrRestartsTheBlink) {
    // Colouring has to be on, otherwise empty token tables would not show that the wheel skipped
    // the tokenizer.
    viewState.colouringEnabled = true;
    viewState.blinkCounter = 7;
    setDocument(linesOfLength(100, 3), 4, 2);
    wheel(notchDown);
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
    EXPECT_EQ(documentState.caretRow, 4);
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_EQ(viewState.blinkCounter, 7);
}

// A frame first moves the row by the velocity and then multiplies the velocity by 0.9, so the
// first frame moves a full row and the next ones add 0.9 and 0.81.
TEST_F(WheelAndScrollTest, SmoothScrollingCarriesTheViewOnWithFriction) {
    viewState.smoothScroll = true;
    wheel(notchDown);
    const float expected[] = {1.0f, 1.9f, 2.71f};
    for (float row : expected) {
        updateScroll();
        EXPECT_FLOAT_EQ(viewState.scrollRow, row);
    }
    // Each frame rounds 0.9 x velocity once, from double, to float.
    EXPECT_EQ(viewState.scrollVelocity, static_cast<float>(0.9 * static_cast<float>(0.9 * 0.9f)));
    // The movements form the series 1 + 0.9 + 0.81 + ..., whose sum is 1 / (1 - 0.9) = 10, so one
    // notch carries the view ten rows in the end.
    for (int frame = 0; frame < 300; ++frame) {
        updateScroll();
    }
    EXPECT_NEAR(viewState.scrollRow, 10.0f, 1e-4f);
    EXPECT_GT(viewState.scrollVelocity, 0.0f); // friction alone never reaches 0
}

// The stop is the line count less the visible rows, fractions included: 100 - 20 = 80 and 100 -
// 20.625 = 79.375. From 75 the first frame gives 78 and leaves a velocity of 2.7; the second would
// reach 80.7, so the row is set to the stop and the velocity to 0.
TEST_F(WheelAndScrollTest, SmoothScrollingStopsWithTheLastLineOnTheBottomEdge) {
    struct Case {
        int clientHeight;
        float stop;
    };
    const Case cases[] = {{320, 80.0f}, {330, 79.375f}};
    for (const Case& c : cases) {
        frameBuffer.clientHeight = c.clientHeight;
        viewState.smoothScroll = true;
        viewState.scrollRow = 75.0f;
        viewState.scrollVelocity = 3.0f;
        updateScroll();
        EXPECT_EQ(viewState.scrollRow, 78.0f);
        updateScroll();
        EXPECT_EQ(viewState.scrollRow, c.stop) << c.clientHeight;
        EXPECT_EQ(viewState.scrollVelocity, 0.0f);
        updateScroll(); // at rest at the stop
        EXPECT_EQ(viewState.scrollRow, c.stop);
    }
}

TEST_F(WheelAndScrollTest, SmoothScrollingStopsAtTheTop) {
    viewState.smoothScroll = true;
    viewState.scrollRow = 1.0f;
    viewState.scrollVelocity = -3.0f;
    updateScroll();
    EXPECT_EQ(viewState.scrollRow, 0.0f);
    EXPECT_EQ(viewState.scrollVelocity, 0.0f);
}

// The velocity must be cleared here too, or notches would pile up while the view cannot move.
TEST_F(WheelAndScrollTest, SmoothScrollingCannotMoveADocumentThatFits) {
    setDocument(linesOfLength(10, 3), 0, 0);
    viewState.smoothScroll = true;
    for (int notch = 0; notch < 3; ++notch) {
        wheel(notchDown);
        updateScroll();
        EXPECT_EQ(viewState.scrollRow, 0.0f);
        EXPECT_EQ(viewState.scrollVelocity, 0.0f);
    }
}

TEST_F(WheelAndScrollTest, WithoutSmoothScrollingTheFrameRoundsToAWholeRow) {
    struct Case {
        float scrollRow;
        float expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1. The velocity of 0.6 is
    // dropped without being applied: added to 12.4 it would give 13, not 12.
    const Case cases[] = {{12.5f, 13.0f}, {12.4f, 12.0f}, {2.5f, 3.0f},
                          {-0.5f, -1.0f}, {-1.0f, -1.0f}, {99.7f, 100.0f}}; // no limit in this mode
    for (const Case& c : cases) {
        viewState.scrollRow = c.scrollRow;
        viewState.scrollVelocity = 0.6f;
        updateScroll();
        EXPECT_EQ(viewState.scrollRow, c.expected) << c.scrollRow;
        EXPECT_EQ(viewState.scrollVelocity, 0.0f);
    }
}

TEST_F(WheelAndScrollTest, SwitchingSmoothScrollingOffDropsTheMomentum) {
    viewState.smoothScroll = true;
    viewState.scrollRow = 12.0f;
    viewState.scrollVelocity = 0.5f;
    updateScroll();
    EXPECT_EQ(viewState.scrollRow, 12.5f);
    viewState.smoothScroll = false;
    updateScroll();
    EXPECT_EQ(viewState.scrollRow, 13.0f);
    EXPECT_EQ(viewState.scrollVelocity, 0.0f);
}

} // namespace
