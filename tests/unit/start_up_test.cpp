/*
 * Runs the editor's start against a fake host and real files in a scratch folder, then inspects
 * the message boxes, window captions and document left behind. The font comes first: when it can't
 * be loaded, the start returns false and the command line is never used. Once the font is loaded,
 * a command line that can't be opened is reported but the start still succeeds, with one empty
 * line as the document.
 */
#include "colouring/token_tables.h"
#include "raster/bitmap_font.h"
#include "shell/main_loop.h"
#include "shell/start_up.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Each test runs in a folder of its own, as the editor runs in the folder that holds font.txt.
class StartUpTest : public ScratchFolderTest {
  protected:
    // This override replaces the base fixture's, so the base version has to be called explicitly
    // for the scratch folder to be set up.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        resetAllRecords();
    }

    // Two 2 x 3 glyphs, 'a' and 'b'.
    static void writeGoodFont() { writeBytesTo("font.txt", "2\n3\nab\n111111000000\n"); }

    // A made-up value that is only compared, to show that message boxes get the window passed to
    // the start as their owner.
    const WindowHandle window = reinterpret_cast<WindowHandle>(0x55);
};

TEST_F(StartUpTest, MissingFontIsReportedAndStopsTheStart) {
    EXPECT_FALSE(startUp(window, "notes.txt"));
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    const FakeMessageBox& box = fakeHost.messageBoxes.front();
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.title, "Tessavon");
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    EXPECT_NE(box.text.find("font.txt"), std::string::npos) << box.text;
    // The reason is the loader's own words, whatever they are.
    const std::string reason = loadFont("font.txt").reason;
    // An empty reason would be found in any text, so the next check would prove nothing.
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(box.text.find(reason), std::string::npos) << box.text;
    EXPECT_TRUE(fakeHost.captions.empty()); // the command line was not loaded
}

TEST_F(StartUpTest, BadFontIsReportedToo) {
    // The font itself exists here, but its first line gives a glyph width of 0.
    writeBytesTo("font.txt", "0\n8\nab\n\n");
    EXPECT_FALSE(startUp(window, ""));
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_NE(fakeHost.messageBoxes.front().text.find("font.txt"), std::string::npos);
}

TEST_F(StartUpTest, EmptyCommandLineGivesOneEmptyLine) {
    writeGoodFont();
    // Set after the fixture's reset, so the zeros below can only come from the start itself.
    loopState.frameCounter = 5;
    viewState.blinkCounter = 9;
    prevRightButton = true;
    EXPECT_TRUE(startUp(window, ""));
    EXPECT_EQ(bitmapFont.glyphWidth, 2);
    EXPECT_EQ(bitmapFont.fontCharset, "ab");
    EXPECT_EQ(documentState.lines, std::vector<std::string>{""});
    EXPECT_EQ(documentState.editLine, "");
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_EQ(loopState.frameCounter, 0);
    EXPECT_EQ(viewState.blinkCounter, 0);
    EXPECT_FALSE(prevRightButton);
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_TRUE(fakeHost.captions.empty());
}

TEST_F(StartUpTest, CommandLineFileIsLoadedAndColoured) {
    writeGoodFont();
    writeBytesTo("a b.cpp", "if x\nint y;\n");
    // The leading blanks are dropped while the blank inside the name is kept. The final newline of
    // the file ends the second line and doesn't add a third.
    EXPECT_TRUE(startUp(window, "  a b.cpp"));
    EXPECT_EQ(documentState.lines, (std::vector<std::string>{"if x", "int y;"}));
    EXPECT_EQ(documentState.filePath, "a b.cpp");
    ASSERT_FALSE(fakeHost.captions.empty());
    EXPECT_EQ(fakeHost.captions.back(), "Tessavon - a b.cpp");
    EXPECT_TRUE(viewState.colouringEnabled);
    EXPECT_EQ(tokenTables.tokenTexts.size(), 2u); // the pass after the load
}

TEST_F(StartUpTest, QuotedCommandLineOpensItsFile) {
    writeGoodFont();
    writeBytesTo("my notes.txt", "hello\n");
    // The quotes are not part of the name; kept, they would lead to a file that doesn't exist and
    // to a message box.
    EXPECT_TRUE(startUp(window, "\"my notes.txt\""));
    EXPECT_EQ(documentState.lines, std::vector<std::string>{"hello"});
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

// The system hands a name that its code page cannot hold to lpCmdLine as a look-alike, which
// may be the name of another file (a fullwidth a becomes a plain a).
TEST_F(StartUpTest, CommandLineOutsideTheCodePageIsRefusedAndOpensNoOtherFile) {
    writeGoodFont();
    writeBytesTo("a.txt", "someone else's\n");
    // The file a.txt does exist, so opening it in spite of the refusal would show in the
    // document's lines and path.
    fakeHost.commandLineFits = false;
    EXPECT_TRUE(startUp(window, "a.txt"));
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    const FakeMessageBox& box = fakeHost.messageBoxes.front();
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.text, "Uh oh, the name a.txt has characters that Tessavon cannot use!");
    EXPECT_EQ(box.title, "Info");
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(documentState.lines, std::vector<std::string>{""});
    EXPECT_EQ(documentState.filePath, "");
    EXPECT_TRUE(fakeHost.captions.empty());
}

TEST_F(StartUpTest, MissingFileIsReportedAndTheEditorStartsEmpty) {
    writeGoodFont();
    // Unlike a missing font, a missing document doesn't stop the start, and its box is titled
    // Info.
    EXPECT_TRUE(startUp(window, "missing.cpp"));
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_EQ(fakeHost.messageBoxes.front().title, "Info");
    EXPECT_NE(fakeHost.messageBoxes.front().text.find("missing.cpp"), std::string::npos);
    EXPECT_EQ(documentState.lines, std::vector<std::string>{""});
    EXPECT_TRUE(fakeHost.captions.empty());
}

} // namespace
