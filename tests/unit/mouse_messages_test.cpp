#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "host/input_messages.h"
#include "shell/mouse_messages.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Message sequences as the platform delivers them, with the frames that fall between them:
// where the caret ends, which buttons are left down, how the mouse capture is taken and given
// back, and what the right button does to the vocabulary. Cells of 16 x 16 in a 320 x 320
// client area.

enum class Do {
    Move,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    CaptureLost,     // another window takes the mouse: posted to the queue
    CaptureLostSent, // the same, sent to the window procedure as the system does
    CaptureToItself, // a capture-changed message that names the window itself
    Frame,
    Type, // the character in x
    ColouringOff,
    ColouringOn,
};

struct Step {
    Do what;
    int x = 0;
    int y = 0;
};

int otherWindowObject;

void run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.what) {
        case Do::Move:
            EXPECT_FALSE(moveMouse(step.x, step.y));
            break;
        case Do::LeftDown:
            EXPECT_FALSE(pressButton(MouseButton::Left, step.x, step.y));
            break;
        case Do::LeftUp:
            EXPECT_FALSE(releaseButton(MouseButton::Left, step.x, step.y));
            break;
        case Do::RightDown:
            EXPECT_FALSE(pressButton(MouseButton::Right, step.x, step.y));
            break;
        case Do::RightUp:
            EXPECT_FALSE(releaseButton(MouseButton::Right, step.x, step.y));
            break;
        case Do::CaptureLost:
            sendMessage(wmCaptureChanged, 0, reinterpret_cast<std::intptr_t>(&otherWindowObject));
            break;
        case Do::CaptureLostSent:
            handleCaptureChanged(drivenWindow, &otherWindowObject);
            break;
        case Do::CaptureToItself:
            sendMessage(wmCaptureChanged, 0, reinterpret_cast<std::intptr_t>(drivenWindow));
            break;
        case Do::Frame:
            runEdgeFrame();
            break;
        case Do::Type:
            typeKey(static_cast<char>(step.x));
            break;
        case Do::ColouringOff:
            viewState.colouringEnabled = false;
            break;
        case Do::ColouringOn:
            viewState.colouringEnabled = true;
            recolourDocument();
            break;
        }
    }
}

class MouseMessagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(320, 320);
    }
};

TEST_F(MouseMessagesTest, LeftButtonSequences) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int caretRow;
        int caretCol;
        bool leftDown;
        bool rightDown;
        Words captureCalls;
        Words lines;
    };
    const Words start = {"abcdef", "ab  cd", "xyz"};
    const Case cases[] = {
        {"a drag out past every edge, let go outside, back over row 2 without a button, typing",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::Frame},
          {Do::Move, -40, 20}, // left of the window: its left edge
          {Do::Frame},
          {Do::Move, 5000, 30000}, // right of and below the window: the last row's end
          {Do::Frame},
          {Do::Move, 400, -30}, // above the window: row 0
          {Do::Frame},
          {Do::LeftUp, 400, -30},
          {Do::Move, 20, 40},
          {Do::Frame},
          {Do::Type, 'p'},
          {Do::Frame},
          {Do::Type, 'q'},
          {Do::Frame},
          {Do::Type, 'r'},
          {Do::Frame}},
         0,
         9,
         false,
         false,
         {"capture", "release"},
         {"abcdefpqr", "ab  cd", "xyz"}},
        {"the drag at the window's left edge",
         {{Do::Move, 36, 20}, {Do::LeftDown, 36, 20}, {Do::Move, -40, 20}, {Do::Frame}},
         1,
         0,
         true,
         false,
         {"capture"},
         start},
        {"the drag right of and below the window",
         {{Do::Move, 36, 20}, {Do::LeftDown, 36, 20}, {Do::Move, 5000, 30000}, {Do::Frame}},
         2,
         3,
         true,
         false,
         {"capture"},
         start},
        {"the capture lost while the button is held: no release will come",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::Frame},
          {Do::CaptureLost},
          {Do::Move, 100, 40},
          {Do::Frame},
          {Do::Type, 'p'},
          {Do::Frame},
          {Do::Type, 'q'},
          {Do::Frame}},
         1,
         4,
         false,
         false,
         {"capture"},
         {"abcdef", "abpq  cd", "xyz"}},
        {"the capture lost by a sent message, before any frame saw the press",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::CaptureLostSent},
          {Do::Frame}, // the press is seen once, as a quick click is
          {Do::Move, 100, 40},
          {Do::Frame}},
         1,
         2,
         false,
         false,
         {"capture"},
         start},
        {"after a lost capture the next press takes it again",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::CaptureLost},
          {Do::Frame},
          {Do::Move, 20, 40},
          {Do::LeftDown, 20, 40},
          {Do::Frame},
          {Do::LeftUp, 20, 40}},
         2,
         1,
         false,
         false,
         {"capture", "capture", "release"},
         start},
        {"a capture change to the window itself keeps the button held",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::CaptureToItself},
          {Do::Frame},
          {Do::Move, 100, 40},
          {Do::Frame}},
         2,
         3,
         true,
         false,
         {"capture"},
         start},
        {"a quick click: press and release before the frame",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::LeftUp, 36, 20},
          {Do::Frame},
          {Do::Move, 100, 40}, // later frames see the button up
          {Do::Frame}},
         1,
         2,
         false,
         false,
         {"capture", "release"},
         start},
        {"a quick click is placed where it was pressed, not where the pointer went after",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::LeftUp, 36, 20},
          {Do::Move, 100, 40},
          {Do::Frame}},
         1,
         2,
         false,
         false,
         {"capture", "release"},
         start},
        {"a quick click with no move before it",
         {{Do::LeftDown, 36, 20}, {Do::LeftUp, 36, 20}, {Do::Frame}},
         1,
         2,
         false,
         false,
         {"capture", "release"},
         start},
        {"a held press follows the pointer frame by frame",
         {{Do::Move, 36, 20},
          {Do::LeftDown, 36, 20},
          {Do::Frame},
          {Do::Move, 100, 40},
          {Do::Frame},
          {Do::LeftUp, 100, 40},
          {Do::Move, 4, 4},
          {Do::Frame}},
         2,
         3,
         false,
         false,
         {"capture", "release"},
         start},
        {"a release with no press gives back no capture",
         {{Do::Move, 36, 20}, {Do::LeftUp, 36, 20}, {Do::Frame}},
         0,
         0,
         false,
         false,
         {},
         start},
        {"both buttons: one capture, given back when the last goes up",
         {{Do::Move, 36, 20},
          {Do::RightDown, 36, 20},
          {Do::Move, 400, 400}, // the capture brings a press outside the window
          {Do::LeftDown, 400, 400},
          {Do::LeftUp, 400, 400},
          {Do::Frame},
          {Do::RightUp, 400, 400}},
         2,
         3,
         false,
         false,
         {"capture", "release"},
         start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(320, 320);
        setDocument(start);
        run(c.steps);
        EXPECT_EQ(documentState.caretRow, c.caretRow);
        EXPECT_EQ(documentState.caretCol, c.caretCol);
        EXPECT_EQ(mouseState.leftButtonDown, c.leftDown);
        EXPECT_EQ(mouseState.rightButtonDown, c.rightDown);
        EXPECT_EQ(fakeHost.mouseCaptureCalls, c.captureCalls);
        if (!c.captureCalls.empty()) {
            EXPECT_EQ(fakeHost.mouseCaptureOwner, drivenWindow);
        }
        EXPECT_EQ(documentState.lines.all(), c.lines);
    }
}

TEST_F(MouseMessagesTest, RightButtonSequences) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Words libraryNames;
        Words keywords;
        bool rightDown;
        Words captureCalls;
    };
    const Words startKeywords = {"if", "else", "while", "for"};
    Words fooKeyword = startKeywords;
    fooKeyword.push_back("foo");
    // foo at columns 0 to 2, bar at 4 to 6 of row 0.
    const Case cases[] = {
        {"a quick right click cycles once",
         {{Do::Move, 4, 4}, {Do::RightDown, 4, 4}, {Do::RightUp, 4, 4}, {Do::Frame}, {Do::Frame}},
         {"", "foo"},
         startKeywords,
         false,
         {"capture", "release"}},
        {"a quick right click looks where it was pressed",
         {{Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::RightUp, 4, 4},
          {Do::Move, 70, 4},
          {Do::Frame}},
         {"", "foo"},
         startKeywords,
         false,
         {"capture", "release"}},
        {"two quick right clicks in two frames: two cycles",
         {{Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::RightUp, 4, 4},
          {Do::Frame},
          {Do::RightDown, 4, 4},
          {Do::RightUp, 4, 4},
          {Do::Frame}},
         {""},
         fooKeyword,
         false,
         {"capture", "release", "capture", "release"}},
        {"a right press held over frames cycles once",
         {{Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::Frame},
          {Do::Frame},
          {Do::Frame},
          {Do::RightUp, 4, 4},
          {Do::Frame}},
         {"", "foo"},
         startKeywords,
         false,
         {"capture", "release"}},
        {"released outside the window: the next press cycles again",
         {{Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::Frame},
          {Do::Move, 400, -20},
          {Do::RightUp, 400, -20},
          {Do::Frame},
          {Do::Move, 70, 4},
          {Do::RightDown, 70, 4},
          {Do::Frame}},
         {"", "foo", "bar"},
         startKeywords,
         true,
         {"capture", "release", "capture"}},
        {"the capture lost while held: the next press cycles again",
         {{Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::Frame},
          {Do::CaptureLost},
          {Do::Frame},
          {Do::Move, 70, 4},
          {Do::RightDown, 70, 4},
          {Do::Frame}},
         {"", "foo", "bar"},
         startKeywords,
         true,
         {"capture", "capture"}},
        {"a quick right click with colouring off uses up its press",
         {{Do::ColouringOff},
          {Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::RightUp, 4, 4},
          {Do::Frame},
          {Do::ColouringOn},
          {Do::Frame}},
         {""},
         startKeywords,
         false,
         {"capture", "release"}},
        {"a right press held while colouring goes on gives no cycle",
         {{Do::ColouringOff},
          {Do::Move, 4, 4},
          {Do::RightDown, 4, 4},
          {Do::Frame},
          {Do::ColouringOn},
          {Do::Frame}},
         {""},
         startKeywords,
         true,
         {"capture"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(320, 320);
        setDocument({"foo bar"});
        viewState.colouringEnabled = true;
        recolourDocument();
        run(c.steps);
        EXPECT_EQ(languageTables.libraryNames, c.libraryNames);
        EXPECT_EQ(languageTables.keywords, c.keywords);
        EXPECT_EQ(mouseState.rightButtonDown, c.rightDown);
        EXPECT_FALSE(mouseState.leftButtonDown);
        EXPECT_EQ(fakeHost.mouseCaptureCalls, c.captureCalls);
    }
}

} // namespace
