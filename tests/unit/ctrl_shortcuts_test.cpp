// The Ctrl shortcuts at the end of the key map, pressed through the main loop's handler with
// the scripted platform: the open dialog, the clipboard, the sound and real files in a scratch
// folder.
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Hands on the result of pressKey, which the tests below expect to be false for a shortcut that
// was acted on.
bool pressCtrl(char letter) {
    return pressKey(letterKey(letter), true);
}

// The base class prepares the scratch folder, so its SetUp runs first. The window set here is 12
// whole cells wide and 30 high.
class CtrlShortcutsTest : public ScratchFolderTest {
  protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        resetAllRecords();
        setSolidTestFont(8, 8); // cells of 16 x 16 at the start zoom of 2
        frameBuffer.clientWidth = 200;
        frameBuffer.clientHeight = 480;
    }
};

TEST_F(CtrlShortcutsTest, CtrlOCancelledChangesNothing) {
    setDocument({"if x", "y"}, 1, 1);
    viewState.colouringEnabled = true;
    forgetColourPass();
    fakeHost.openDialogPath = "";
    EXPECT_FALSE(pressCtrl('O'));
    EXPECT_EQ(fakeHost.openDialogs, 1);
    EXPECT_EQ(fakeHost.openDialogOwner, drivenWindow);
    EXPECT_EQ(documentState.lines, (Lines{"if x", "y"}));
    EXPECT_EQ(documentState.caretRow, 1);
    EXPECT_TRUE(fakeHost.captions.empty());
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_FALSE(colourPassRan());
}

// Both kinds of line end are accepted, the tab becomes four spaces, and colouring is switched on
// by the load, as the test never sets it. The token check on row 1 shows that the pass ran after
// the new lines were in place.
TEST_F(CtrlShortcutsTest, CtrlOLoadsTheChosenFileAndColoursItAtOnce) {
    writeBytesTo("main.cpp", "int x;\r\n\tif\n");
    setDocument({"old"}, 0, 2);
    fakeHost.openDialogPath = "main.cpp";
    EXPECT_FALSE(pressCtrl('O'));
    EXPECT_EQ(documentState.lines, (Lines{"int x;", "    if"}));
    EXPECT_EQ(documentState.filePath, "main.cpp");
    EXPECT_EQ(fakeHost.captions, (Lines{"Tessavon - main.cpp"}));
    EXPECT_TRUE(viewState.colouringEnabled);
    ASSERT_TRUE(colourPassRan());
    EXPECT_EQ(tokenTables.tokenTexts[1], (Lines{"if"}));
}

// Unlike a cancelled dialog, a failed load still ends in a colour pass. The document stays as it
// was and the user gets one message.
TEST_F(CtrlShortcutsTest, CtrlOOfAFileThatCannotBeOpenedStillColours) {
    setDocument({"if x"}, 0, 0);
    viewState.colouringEnabled = true;
    forgetColourPass();
    fakeHost.openDialogPath = "gone.cpp";
    pressCtrl('O');
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_EQ(fakeHost.messageBoxes[0].text, "Uh oh, looks like gone.cpp does not exist!");
    EXPECT_EQ(documentState.lines, (Lines{"if x"}));
    EXPECT_TRUE(colourPassRan());
}

// A name that the code page cannot hold would reach the narrow calls as a look-alike, which may
// name another file: neither open command may use it.
TEST_F(CtrlShortcutsTest, OpenDialogNameOutsideTheCodePageIsRefused) {
    writeBytesTo("a.txt", "3\n4\nab\n" + std::string(24, '1') + "\n");
    for (const char letter : {'O', 'F'}) {
        SCOPED_TRACE(letter);
        resetAllRecords();
        setSolidTestFont(8, 8);
        setDocument({"if x"}, 0, 1);
        forgetColourPass();
        fakeHost.openDialogPath = "a.txt";
        fakeHost.openDialogPathFits = false;
        pressCtrl(letter);
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
        const FakeMessageBox& box = fakeHost.messageBoxes[0];
        EXPECT_EQ(box.owner, drivenWindow);
        EXPECT_EQ(box.text, "Uh oh, the name a.txt has characters that Tessavon cannot use!");
        EXPECT_EQ(box.title, "Info");
        EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
        EXPECT_EQ(documentState.lines, (Lines{"if x"}));
        EXPECT_EQ(documentState.filePath, "");
        EXPECT_TRUE(fakeHost.captions.empty());
        EXPECT_EQ(bitmapFont.glyphWidth, 8);
        EXPECT_FALSE(colourPassRan());
    }
}

TEST_F(CtrlShortcutsTest, CtrlFLoadsTheChosenFontAndTouchesNothingElse) {
    writeBytesTo("big.txt", "3\n4\nab\n" + std::string(24, '1') + "\n");
    setDocument({"if x"}, 0, 2);
    viewState.colouringEnabled = true;
    viewState.scrollCol = 1;
    forgetColourPass();
    fakeHost.openDialogPath = "big.txt";
    EXPECT_FALSE(pressCtrl('F'));
    EXPECT_EQ(fakeHost.openDialogOwner, drivenWindow);
    EXPECT_EQ(bitmapFont.glyphWidth, 3);
    EXPECT_EQ(bitmapFont.glyphHeight, 4);
    EXPECT_EQ(bitmapFont.fontCharset, "ab");
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_EQ(documentState.editLine, "if x");
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_EQ(viewState.scrollCol, 1);
    EXPECT_FALSE(colourPassRan());

    // Typing filters by the new character list from the next key on.
    typeKey('x');
    EXPECT_EQ(documentState.editLine, "if x");
    typeKey('a');
    EXPECT_EQ(documentState.editLine, "ifa x");
}

TEST_F(CtrlShortcutsTest, CtrlFWithARefusedFontKeepsTheFontAndSaysWhy) {
    const BitmapFont before = bitmapFont;
    struct Case {
        std::string file;
        std::string bytes;
    };
    const Case cases[] = {
        {"zero.txt", "0\n8\nab\n\n"},
        {"short.txt", "2\n2\nab\n111\n"},
        {"missing.txt", ""}, // not written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.bytes.empty()) {
            writeBytesTo(c.file, c.bytes);
        }
        fakeHost.messageBoxes.clear();
        fakeHost.openDialogPath = c.file;
        setDocument({"ab"}, 0, 1);
        pressCtrl('F');
        EXPECT_EQ(bitmapFont.glyphWidth, before.glyphWidth);
        EXPECT_EQ(bitmapFont.fontCharset, before.fontCharset);
        EXPECT_EQ(bitmapFont.glyphBits, before.glyphBits);
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
        const FakeMessageBox& box = fakeHost.messageBoxes[0];
        EXPECT_EQ(box.owner, drivenWindow);
        EXPECT_EQ(box.title, "Tessavon");
        EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
        const std::string reason = loadFont(c.file).reason;
        ASSERT_FALSE(reason.empty());
        EXPECT_EQ(box.text, "The font file \"" + c.file + "\" could not be loaded: " + reason);
        EXPECT_EQ(documentState.editLine, "ab");
    }
}

TEST_F(CtrlShortcutsTest, CtrlFCancelledChangesNothing) {
    const BitmapFont before = bitmapFont;
    // No dialog path is set in this test, which again counts as a cancel.
    pressCtrl('F');
    EXPECT_EQ(fakeHost.openDialogs, 1);
    EXPECT_EQ(bitmapFont.fontCharset, before.fontCharset);
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

// The file is read with "\n" and written back with "\r\n". The "!" lands in front because the
// caret stands at the start after a load.
TEST_F(CtrlShortcutsTest, CtrlSSavesToTheLoadedFile) {
    writeBytesTo("notes.txt", "one\n");
    fakeHost.openDialogPath = "notes.txt";
    pressCtrl('O');
    typeKey('!');
    EXPECT_FALSE(pressCtrl('S'));
    EXPECT_EQ(readBytesOf("notes.txt"), "!one\r\n");
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

// A save under the first line's name does not make it the document's file: filePath stays empty
// and the caption is not touched. That is why the name is taken afresh on the next save, and an
// edited first line leads to a second file.
TEST_F(CtrlShortcutsTest, CtrlSWithoutAFileNamesItByTheFirstLine) {
    setDocument({"out.txt", "body"}, 1, 4);
    pressCtrl('S');
    EXPECT_EQ(readBytesOf("out.txt"), "out.txt\r\nbody\r\n");
    EXPECT_TRUE(documentState.filePath.empty());
    EXPECT_TRUE(fakeHost.captions.empty());

    // The first line names the file again on the next save.
    pressKey(vkUp);
    pressKey(vkLeft, true);
    pressKey(vkDelete); // "ut.txt"
    pressCtrl('S');
    EXPECT_EQ(readBytesOf("ut.txt"), "ut.txt\r\nbody\r\n");
}

TEST_F(CtrlShortcutsTest, CtrlSWithoutAFileAndAnEmptyFirstLineWritesNothing) {
    setDocument({"", "body"}, 1, 4);
    fakeHost.clipboardText = "!";
    // The paste puts "!" into the edit line only, so finding "body!" in the stored lines proves
    // that the save stored it before it failed.
    pressCtrl('V');
    EXPECT_FALSE(pressCtrl('S'));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(documentState.lines, (Lines{"", "body!"})) << "the edit line is stored all the same";
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u) << "the failed save is reported, as any is";
    EXPECT_EQ(fakeHost.messageBoxes[0].title, "Info");
}

TEST_F(CtrlShortcutsTest, CtrlSAfterAPasteOnLineZeroUsesTheNameFromBeforeThePaste) {
    setDocument({"a.txt"}, 0, 5);
    fakeHost.clipboardText = "b";
    pressCtrl('V');
    pressCtrl('S');
    EXPECT_EQ(readBytesOf("a.txt"), "a.txtb\r\n") << "and the paste is written";
    EXPECT_FALSE(fs::exists("a.txtb"));
    EXPECT_EQ(documentState.lines, (Lines{"a.txtb"}));
}

// The line break goes into the edit line as plain characters and does not split it, so the caret
// advances by all 4. The stored line remains "xy" until something stores the edit line, and Ctrl+T
// does not do so either.
TEST_F(CtrlShortcutsTest, CtrlVInsertsTheClipboardUnchangedWithoutAStoreOrAPass) {
    setDocument({"xy"}, 0, 0);
    viewState.colouringEnabled = true;
    forgetColourPass();
    fakeHost.clipboardText = "a\r\nb";
    EXPECT_FALSE(pressCtrl('V'));
    EXPECT_EQ(documentState.editLine, "a\r\nbxy");
    EXPECT_EQ(documentState.caretCol, 4);
    EXPECT_EQ(documentState.lines, (Lines{"xy"}));
    EXPECT_FALSE(colourPassRan());

    // Ctrl+T colours the stored text from before the paste.
    pressCtrl('T');
    ASSERT_TRUE(colourPassRan());
    EXPECT_EQ(tokenTables.tokenTexts[0], (Lines{"xy"}));
}

TEST_F(CtrlShortcutsTest, CtrlVMovesTheViewByTheGutterlessRule) {
    struct Case {
        const char* what;
        bool lineNumbers;
        std::string clipboard;
        int col;
        int expectedScrollCol;
    };
    // 200 pixels hold 12 cells of 16: the caret cell fits while caretCol - scrollCol <= 11.
    const Case cases[] = {
        {"fits", false, "abc", 8, 0},
        {"beyond", false, "abcdef", 8, 3},
        {"the gutter does not count", true, "abc", 8, 0},
        {"an empty clipboard still runs the rule", false, "", 20, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewState.showLineNumbers = c.lineNumbers;
        viewState.gutterWidth = 50;
        // The case before may have scrolled the view, and the rule starts from the current
        // scrollCol.
        viewState.scrollCol = 0;
        fakeHost.clipboardText = c.clipboard;
        setDocument({std::string(20, 'x')}, 0, c.col);
        pressCtrl('V');
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

// Switching colouring off needs no pass, because the tables are left alone while it is off.
TEST_F(CtrlShortcutsTest, CtrlHColoursOnlyWhenItSwitchesColouringOn) {
    setDocument({"if x"}, 0, 0);
    viewState.colouringEnabled = true;
    forgetColourPass();
    pressCtrl('H');
    EXPECT_FALSE(viewState.colouringEnabled);
    EXPECT_FALSE(colourPassRan());
    pressCtrl('H');
    EXPECT_TRUE(viewState.colouringEnabled);
    EXPECT_TRUE(colourPassRan());
}

// Each switch starts off, so two presses must give true and then false. A colour pass follows
// every press, even for switches that have no effect on token colours.
TEST_F(CtrlShortcutsTest, ViewSwitchesToggleAndColour) {
    struct Case {
        char letter;
        bool ViewState::*field;
    };
    const Case cases[] = {
        {'T', &ViewState::lightTheme},       {'L', &ViewState::showLineNumbers},
        {'K', &ViewState::smoothScroll},     {'R', &ViewState::waveEffect},
        {'G', &ViewState::particlesEnabled},
    };
    setDocument({"if x"}, 0, 0);
    viewState.colouringEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        for (bool expected : {true, false}) {
            forgetColourPass();
            EXPECT_FALSE(pressCtrl(c.letter));
            EXPECT_EQ(viewState.*c.field, expected);
            EXPECT_TRUE(colourPassRan());
        }
    }
}

TEST_F(CtrlShortcutsTest, CtrlTRecoloursInTheNewTheme) {
    setDocument({"x"}, 0, 0);
    viewState.colouringEnabled = true;
    // Setting the document and the flag fills no tables. Ctrl+L is pressed for the colour pass it
    // brings, as it leaves the theme alone.
    pressCtrl('L');
    const int darkPlain = tokenTables.tokenColours.at(0).at(0);
    pressCtrl('T');
    EXPECT_NE(tokenTables.tokenColours.at(0).at(0), darkPlain);
}

TEST_F(CtrlShortcutsTest, CtrlJPlaysTheSoundAndNothingElse) {
    setDocument({"ab"}, 0, 1);
    viewState.colouringEnabled = true;
    forgetColourPass();
    EXPECT_FALSE(pressCtrl('J'));
    EXPECT_FALSE(pressCtrl('J'));
    EXPECT_EQ(fakeHost.soundsPlayed, 2);
    EXPECT_FALSE(colourPassRan());
    EXPECT_EQ(documentState.editLine, "ab");
}

TEST_F(CtrlShortcutsTest, ZoomStepsBetweenOneAndTen) {
    // A key press from a given scale and the scale expected after it. Steps are 1 wide, and a step
    // beyond 1 or 10 leaves the scale at that limit.
    struct Case {
        unsigned key;
        int scale;
        int expected;
    };
    const Case cases[] = {
        {vkOemPlus, 2, 3},  {vkOemPlus, 9, 10}, {vkOemPlus, 10, 10},
        {vkOemMinus, 2, 1}, {vkOemMinus, 1, 1}, {vkOemMinus, 10, 9},
    };
    setDocument({"ab"}, 0, 1);
    // Colouring is on so that a pass, if zooming caused one, would be noticed.
    viewState.colouringEnabled = true;
    viewState.scrollRow = 2.5f;
    viewState.scrollCol = 3;
    for (const Case& c : cases) {
        viewState.pixelScale = c.scale;
        forgetColourPass();
        EXPECT_FALSE(pressKey(c.key, true));
        EXPECT_EQ(viewState.pixelScale, c.expected) << std::hex << c.key << " at " << c.scale;
        EXPECT_FALSE(colourPassRan());
    }
    // Looked at after all six presses: zooming changes neither scroll position, since both count
    // cells and not pixels.
    EXPECT_EQ(viewState.scrollRow, 2.5f);
    EXPECT_EQ(viewState.scrollCol, 3);

    // The keypad's plus and minus keys are not zoom keys.
    viewState.pixelScale = 2;
    for (unsigned keypadKey : {0x6Bu, 0x6Du}) {
        // The result is true here, in contrast to the false that the zoom keys give, and the scale
        // must stay at 2.
        EXPECT_TRUE(pressKey(keypadKey, true));
    }
    EXPECT_EQ(viewState.pixelScale, 2);
}

} // namespace
