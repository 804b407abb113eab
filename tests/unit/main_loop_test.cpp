#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/particle_setup.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Starts from reset records, one empty line and an 8 x 8 font. It makes no frame buffer itself, so
// a test that needs a picture has to make one.
class MainLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(8, 8);
        documentState.lines = {""};
    }
};

TEST_F(MainLoopTest, RoutingTable) {
    struct Case {
        unsigned message;
        bool handledInLoop;
        bool dispatched;
    };
    const Case cases[] = {
        {wmMouseMove, true, false},
        {wmLButtonDown, true, false},
        {wmLButtonUp, true, false},
        {wmRButtonDown, true, false},
        {wmRButtonUp, true, false},
        {wmMouseWheel, true, false},
        {wmCaptureChanged, true, false},
        {wmKeyUp, true, false},
        {wmChar, true, false},
        {wmKeyDown, true, true},        // the keys that the key map does not take
        {wmLButtonDblClk, false, true}, // left double click
        {wmRButtonDblClk, false, true},
        {wmMButtonDown, false, true}, // middle button
        {wmMButtonDblClk, false, true},
        {wmSysKeyDown, false, true}, // Alt+F4
        {wmSysKeyUp, false, true},
        {wmSysChar, false, true},
        {wmPaint, false, true},
        {wmClose, false, true},
        {wmNcLButtonDown, false, true},
        {wmMouseHWheel, false, true}, // the horizontal wheel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loopHandles(c.message), c.handledInLoop) << std::hex << c.message;
        EXPECT_EQ(sendMessage(c.message), c.dispatched) << std::hex << c.message;
    }
}

TEST_F(MainLoopTest, MouseMoveTakesSignedHalvesClampedToTheClientArea) {
    struct Case {
        int width;
        int height;
        std::intptr_t lParam;
        int x;
        int y;
    };
    const Case cases[] = {
        {640, 480, 0x00640032, 0x32, 0x64},
        {640, 480, 0x01DF027F, 639, 479}, // the last pixel of each side
        {640, 480, 0x01E00280, 639, 479}, // one past it
        {640, 480, 0x7FFF7FFF, 639, 479},
        {640, 480, static_cast<std::intptr_t>(0xFFFF0001u), 1, 0}, // y -1, above the window
        {640, 480, -1, 0, 0}, // left of and above the client area
        {640, 480, static_cast<std::intptr_t>(0x80008000u), 0, 0},          // -32768
        {640, 480, static_cast<std::intptr_t>(0x7FFFFFFF00020003LL), 3, 2}, // bits above 32
        {0, 0, 0x00640032, 0, 0},                                           // a minimised window
        {1, 1, 0x00640032, 0, 0},
        {0, 480, 0x00640032, 0, 0x64},
    };
    for (const Case& c : cases) {
        frameBuffer.clientWidth = c.width;
        frameBuffer.clientHeight = c.height;
        EXPECT_FALSE(sendMessage(wmMouseMove, 0, c.lParam));
        EXPECT_EQ(mouseState.mouseX, c.x) << std::hex << c.lParam << " in " << std::dec << c.width;
        EXPECT_EQ(mouseState.mouseY, c.y) << std::hex << c.lParam << " in " << std::dec << c.height;
    }
}

TEST_F(MainLoopTest, ButtonMessagesOnlySetTheirFlag) {
    frameBuffer.clientWidth = 320;
    frameBuffer.clientHeight = 320;
    sendMessage(wmMouseMove, 0, 0x00140010);
    viewState.colouringEnabled = true;
    documentState.lines = {"if x"};

    sendMessage(wmLButtonDown, 0, 0x00990099);
    EXPECT_TRUE(mouseState.leftButtonDown);
    EXPECT_FALSE(mouseState.rightButtonDown);
    pressButton(MouseButton::Right);
    EXPECT_TRUE(mouseState.rightButtonDown);
    releaseButton(MouseButton::Left);
    EXPECT_FALSE(mouseState.leftButtonDown);
    EXPECT_TRUE(mouseState.rightButtonDown);
    releaseButton(MouseButton::Right);
    EXPECT_FALSE(mouseState.rightButtonDown);
    releaseButton(MouseButton::Left); // a release without a press
    EXPECT_FALSE(mouseState.leftButtonDown);

    // The position is the last move's; no mouse message runs a colour pass or restarts the blink.
    EXPECT_EQ(mouseState.mouseX, 0x10);
    EXPECT_EQ(mouseState.mouseY, 0x14);
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
    EXPECT_EQ(viewState.blinkCounter, 0);
}

TEST_F(MainLoopTest, KeyDownRunsAColourPassBeforeItIsDispatched) {
    viewState.colouringEnabled = true;
    documentState.lines = {"if x", "y"};
    EXPECT_TRUE(pressKey('A'));
    EXPECT_EQ(tokenTables.tokenTexts.size(), 2u);
}

TEST_F(MainLoopTest, KeyUpIsTakenWithoutEffect) {
    viewState.colouringEnabled = true;
    documentState.lines = {"if x"};
    EXPECT_FALSE(releaseKey(0x41));
    EXPECT_EQ(documentState.lines, std::vector<std::string>{"if x"});
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
    EXPECT_EQ(viewState.scrollRow, 0.0f);
}

// A frame is due once now is greater than lastFrameClock + frameInterval, so the sum itself is
// still too early: 1000 + 10 fails at 1010 and passes at 1011. A now that lies before
// lastFrameClock also counts as due.
TEST_F(MainLoopTest, PacingTestIsExactAndStrict) {
    struct Case {
        std::clock_t lastFrameClock;
        float frameInterval;
        std::clock_t now;
        bool due;
    };
    // Copied before the rows overwrite loopState, so the first two rows test the loop's own start
    // values, whatever they are.
    const LoopState start = loopState;
    // In the last row the sum would be 2147483650, more than a 32-bit clock_t holds; only 7 ticks
    // have passed, so the frame must wait.
    const Case cases[] = {
        // Before the first frame, with the loop's start values, 1 ms is enough.
        {start.lastFrameClock, start.frameInterval, start.lastFrameClock, false},
        {start.lastFrameClock, start.frameInterval, start.lastFrameClock + 1, true},
        {1000, 0.0f, 1000, false},
        {1000, 0.0f, 1001, true},
        {1000, 10.0f, 1010, false}, // afterwards 11 ms
        {1000, 10.0f, 1011, true},
        {1000, 10.0f, 999, true}, // the clock wrapped: drawing must not stop for good
        {1000, 10.0f, -1, true},  // the clock gave up
        // Past 2^24 a sum in single precision would round to 16777226 and pass too early.
        {16777217, 10.0f, 16777227, false},
        {16777217, 10.0f, 16777228, true},
        {2147483640, 10.0f, 2147483647, false}, // no overflow near the top of the clock
    };
    for (const Case& c : cases) {
        loopState.lastFrameClock = c.lastFrameClock;
        loopState.frameInterval = c.frameInterval;
        EXPECT_EQ(frameIsDue(c.now), c.due)
            << c.lastFrameClock << " + " << c.frameInterval << " < " << c.now;
    }
}

TEST_F(MainLoopTest, FrameAdvancesTheCountersAndSetsTheInterval) {
    makeFrameBuffer(64, 32);
    loopState.frameCounter = 7;
    viewState.blinkCounter = 3;
    // Read before the frame and compared with >=, because the frame may run within the same clock
    // tick.
    const std::clock_t before = std::clock();
    runFrame();
    EXPECT_EQ(loopState.frameCounter, 8);
    EXPECT_EQ(viewState.blinkCounter, 4);
    EXPECT_GE(loopState.lastFrameClock, before);
    EXPECT_EQ(loopState.frameInterval, 10.0f);
    EXPECT_FALSE(frameIsDue(loopState.lastFrameClock + 10));
    EXPECT_TRUE(frameIsDue(loopState.lastFrameClock + 11));
}

TEST_F(MainLoopTest, FrameComputesTheGutterBeforeItComposes) {
    makeFrameBuffer(64, 32);
    viewState.showLineNumbers = true;
    viewState.blinkCounter = 60; // the next frame's 61 hides the caret
    runFrame();
    // The stripe can stand at 34 - 6 = 28 only if this same frame set the width before it drew.
    EXPECT_EQ(viewState.gutterWidth, 34);
    EXPECT_EQ(pixelAt(6, 0), 0xFFFFFFu);  // the number 1
    EXPECT_EQ(pixelAt(28, 0), 0x333333u); // the stripe from gutterWidth - 6
}

// Incrementing a signed int past INT_MAX is undefined behaviour, so the counters have to wrap by
// other means.
TEST_F(MainLoopTest, CountersWrapInsteadOfOverflowing) {
    loopState.frameCounter = INT_MAX;
    viewState.blinkCounter = INT_MAX;
    runFrame();
    EXPECT_EQ(loopState.frameCounter, INT_MIN);
    EXPECT_EQ(viewState.blinkCounter, INT_MIN);
}

// No frame buffer is made here, yet a frame still has to count, compute the gutter and move the
// particles.
TEST_F(MainLoopTest, MinimisedFramesStillAdvanceAndMoveParticles) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool showLineNumbers;
        int frames;
        int x, y;
        float velX;
        int gutterWidth;
    };
    const Case cases[] = {
        {"above the window", {""}, false, 2, 0, -20, 2.0f, 0},
        {"in the line-number gutter", {"abc"}, true, 1, 5, 0, 1.0f, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frames, particles and settings carry over from one case to the next, so each case
        // repeats the whole set-up.
        resetAllRecords();
        setSolidTestFont(8, 8);
        documentState.lines = c.lines;
        viewState.showLineNumbers = c.showLineNumbers;
        addParticle("a", c.x, c.y, c.velX, 0.0f, 0);
        for (int frame = 0; frame < c.frames; ++frame) {
            runFrame();
        }
        EXPECT_EQ(loopState.frameCounter, c.frames);
        EXPECT_EQ(viewState.gutterWidth, c.gutterWidth);
        ASSERT_EQ(particles.particleX.size(), 1u);
        // x grows by velX once a frame: 0 + 2 x 2 = 4 in the first case and 5 + 1 = 6 in the
        // second.
        EXPECT_EQ(particles.particleX[0], c.x + c.frames * static_cast<int>(c.velX));
    }
}

TEST_F(MainLoopTest, RememberRightButtonCopiesTheState) {
    mouseState.rightButtonDown = true;
    rememberRightButton();
    EXPECT_TRUE(prevRightButton);
    // The release alone leaves the copy true until the next call. That delay lets
    // cycleWordUnderMouse tell a new press from a held button.
    mouseState.rightButtonDown = false;
    EXPECT_TRUE(prevRightButton);
    rememberRightButton();
    EXPECT_FALSE(prevRightButton);
}

TEST_F(MainLoopTest, FrameScrollsThenDragsThenComposes) {
    makeFrameBuffer(64, 64);
    documentState.lines = std::vector<std::string>(10, "ab");
    documentState.editLine = "ab";
    viewState.scrollRow = 1.6f; // rounded to 2 before the drag reads it
    viewState.blinkCounter = 60;
    moveMouse(40, 0);
    pressButton(MouseButton::Left);
    runFrame();
    EXPECT_EQ(viewState.scrollRow, 2.0f);
    EXPECT_EQ(documentState.caretRow, 2);
    EXPECT_EQ(documentState.caretCol, 2);
    // This frame's picture already shows the caret block, restarted by the drag, at its cell.
    EXPECT_EQ(pixelAt(32, 0), 0x999999u);
    EXPECT_EQ(pixelAt(47, 15), 0x999999u);
}

TEST_F(MainLoopTest, WheelMomentumMovesTheViewInTheNextFrame) {
    documentState.lines = std::vector<std::string>(100, "ab");
    frameBuffer.clientHeight = 320;
    viewState.smoothScroll = true;
    turnWheel(-120);
    EXPECT_EQ(viewState.scrollRow, 0.0f);
    runFrame();
    EXPECT_EQ(viewState.scrollRow, 1.0f);
    runFrame();
    EXPECT_FLOAT_EQ(viewState.scrollRow, 1.9f);
}

TEST_F(MainLoopTest, BothButtonsOnOneFrameDragFirstThenCycle) {
    makeFrameBuffer(320, 32);
    documentState.lines = {"foo bar"};
    documentState.editLine = "foo bar";
    viewState.colouringEnabled = true; // no colour pass yet: only the drag's fills the tables
    moveMouse(64, 0);                  // on bar
    pressButton(MouseButton::Left);
    pressButton(MouseButton::Right);
    runFrame();
    EXPECT_EQ(documentState.caretCol, 4);
    EXPECT_EQ(languageTables.libraryNames, (std::vector<std::string>{"", "bar"}));
    ASSERT_EQ(tokenTables.tokenClasses.size(), 1u);
    EXPECT_EQ(tokenTables.tokenClasses[0], (std::vector<int>{Plain, LibraryName}));
}

} // namespace
