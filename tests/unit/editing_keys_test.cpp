#include "document/editing_keys.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

enum class Key { Backspace, CtrlBackspace, Delete, CtrlDelete };

// Through the key map, which runs the operation and then stores the edit line.
void press(Key key) {
    // The key gives the direction and Ctrl the word form, so CtrlDelete becomes vkDelete with the
    // flag set.
    const bool backward = key == Key::Backspace || key == Key::CtrlBackspace;
    const bool byWord = key == Key::CtrlBackspace || key == Key::CtrlDelete;
    pressKey(backward ? vkBack : vkDelete, byWord);
}

class EditingKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(5, 8); // cells of 10 x 16 at the start zoom of 2
        // In these cells the client area holds 40 columns and 30 rows.
        frameBuffer.clientWidth = 400;
        frameBuffer.clientHeight = 480;
        viewState.particlesEnabled = true;
    }

    static void expectOneParticle(const std::string& text, int x, int y) {
        // A wrong count leaves only this helper, before element 0 of an empty vector is read; the
        // calling test goes on.
        ASSERT_EQ(particles.particleText.size(), 1u);
        EXPECT_EQ(particles.particleText[0], text);
        EXPECT_EQ(particles.particleX[0], x);
        EXPECT_EQ(particles.particleY[0], y);
    }
};

TEST_F(EditingKeysTest, DeletionsRemoveOneCharacterOrAWordRunAndThrowItOut) {
    struct Case {
        std::string line;
        int col;
        Key key;
        std::string expectedLine;
        int expectedCol;
        std::string particleText;
        int particleCol;
    };
    // With Ctrl, the character beside the caret decides whether blanks or non-blanks go, and the
    // run stops at the first of the other kind. The outermost column goes untested: " ab" at 3
    // loses its blank in column 0 too, whereas "x ab" at 4 stops at the blank in column 1.
    const Case cases[] = {
        {"abc", 2, Key::Backspace, "ac", 1, "b", 1},
        {"abc", 1, Key::Delete, "ac", 1, "b", 1},
        {" ab", 3, Key::CtrlBackspace, "", 0, " ab", 0}, // column 0 is not tested
        {"x ab", 4, Key::CtrlBackspace, "x ", 2, "ab", 2},
        {"ab   ", 5, Key::CtrlBackspace, "ab", 2, "   ", 2},
        {"ab", 2, Key::CtrlBackspace, "", 0, "ab", 0},
        {"a ", 2, Key::CtrlBackspace, "", 0, "a ", 0},         // no column is tested
        {"x a\tb", 5, Key::CtrlBackspace, "x ", 2, "a\tb", 2}, // a tab is non-blank
        {"ab cd", 1, Key::CtrlBackspace, "b cd", 0, "a", 0},
        {"ab ", 0, Key::CtrlDelete, "", 0, "ab ", 0}, // the last column is not tested
        {"ab c", 0, Key::CtrlDelete, " c", 0, "ab", 0},
        {" a", 0, Key::CtrlDelete, "", 0, " a", 0},
        {"ab  cd", 2, Key::CtrlDelete, "abcd", 2, "  ", 2},
        {"abcd", 3, Key::CtrlDelete, "abc", 3, "d", 3},
        {"a\tb c", 0, Key::CtrlDelete, " c", 0, "a\tb", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.line << "\" at " << c.col);
        // Particles would pile up from case to case, and the check below wants exactly one.
        particles = ParticleSet{};
        setDocument({"above", c.line}, 1, c.col);
        press(c.key);
        EXPECT_EQ(documentState.lines, (Lines{"above", c.expectedLine}));
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(documentState.caretRow, 1);
        EXPECT_TRUE(documentInvariantsHold());
        expectOneParticle(c.particleText, c.particleCol * 10, 16);
    }
}

TEST_F(EditingKeysTest, RepeatedCtrlBackspaceTakesOneRunAtATime) {
    setDocument({"ab   "}, 0, 5);
    // The first press takes the three blanks and stops at b, the second reaches the line start.
    // Nothing is cleared in between, so both runs are listed, oldest first.
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.editLine, "ab");
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.editLine, "");
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_EQ(particles.particleText, (std::vector<std::string>{"   ", "ab"}));
}

TEST_F(EditingKeysTest, BackspaceDriftsRightAndDeleteLeft) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        const int r1 = std::rand();
        for (Key key : {Key::Backspace, Key::Delete}) {
            particles = ParticleSet{};
            setDocument({"abc"}, 0, 1);
            // Seeded again right before the press, so the first number it draws is r1 once more.
            std::srand(seed);
            press(key);
            // With r1 % 2 being 0 or 1, Backspace gives a speed of 0 or 1 and Delete one of -2 or
            // -1.
            const int drift = key == Key::Backspace ? +1 : -1;
            ASSERT_EQ(particles.particleVelX.size(), 1u);
            EXPECT_EQ(particles.particleVelX[0], static_cast<float>(drift + r1 % 2 - 1));
        }
    }
}

TEST_F(EditingKeysTest, ParticlesStartWhereTheTextStoodWithTheViewAtEntry) {
    struct Case {
        const char* what;
        bool lineNumbers;
        float scrollRow;
        int scrollCol;
        Key key;
        int col;
        int expectedX, expectedY, expectedScrollCol;
    };
    // x is gutter + (column - scrollCol) x 10, and y is (4 - scrollRow) x 16 without its fraction:
    // scrollRow 0.3 gives 59.2 and so 59, 6.3 gives -36.8 and so -36. With scrollCol 5 the
    // character at column 4 starts at -10, because its place is taken before the view follows the
    // caret to 4.
    const Case cases[] = {
        {"gutter and scrolled view", true, 1.5f, 2, Key::Backspace, 5, 30 + 2 * 10, 40, 2},
        {"gutter only while numbers show", false, 1.5f, 2, Key::Backspace, 5, 2 * 10, 40, 2},
        {"y truncates toward zero", false, 0.3f, 0, Key::Delete, 5, 50, 59, 0},
        {"y above the window", false, 6.3f, 0, Key::Delete, 5, 50, -36, 0},
        {"x before the view follows", false, 0, 5, Key::Backspace, 5, -10, 64, 4},
        {"run start before the view", false, 0, 8, Key::CtrlBackspace, 7, -80, 64, 0},
        {"Delete keeps the view", true, 2, 3, Key::CtrlDelete, 4, 30 + 10, 32, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        particles = ParticleSet{};
        viewState.showLineNumbers = c.lineNumbers;
        viewState.gutterWidth = 30;
        viewState.scrollRow = c.scrollRow;
        viewState.scrollCol = c.scrollCol;
        setDocument({"", "", "", "", "abcdefghij"}, 4, c.col);
        press(c.key);
        ASSERT_EQ(particles.particleX.size(), 1u);
        EXPECT_EQ(particles.particleX[0], c.expectedX);
        EXPECT_EQ(particles.particleY[0], c.expectedY);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

TEST_F(EditingKeysTest, BackspaceFollowsTheCaretLeftOnceOrToTheRunStart) {
    // In both halves the caret lands left of the view. A single character moves the view by one
    // column, a run moves it all the way to the caret.
    setDocument({"ab cdefgh"}, 0, 5);
    viewState.scrollCol = 10;
    press(Key::Backspace);
    EXPECT_EQ(documentState.caretCol, 4);
    EXPECT_EQ(viewState.scrollCol, 9) << "one column, although the caret is still left of it";

    setDocument({"ab cdefgh"}, 0, 5);
    viewState.scrollCol = 10;
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.caretCol, 3);
    EXPECT_EQ(viewState.scrollCol, 3);
}

TEST_F(EditingKeysTest, BackspaceAtColumnZeroJoinsOntoTheLineAbove) {
    setDocument({"abc", "de", "f"}, 1, 0);
    viewState.scrollCol = 20;
    // Called without the key map, so the state before the store can be seen: row 1 is gone, row 0
    // is empty and the joined text is in the edit line alone.
    deleteBackward(false);
    EXPECT_EQ(documentState.editLine, "abcde");
    EXPECT_EQ(documentState.lines, (Lines{"", "f"})) << "the entry waits for the caller's store";
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 3);
    EXPECT_EQ(viewState.scrollCol, 3);
    EXPECT_TRUE(particles.particleText.empty()) << "a join throws nothing out";
    setLine(documentState.caretRow, documentState.editLine);
    EXPECT_EQ(documentState.lines, (Lines{"abcde", "f"}));
}

TEST_F(EditingKeysTest, BackspaceJoinKeepsAPasteThatNoStoreHasSeen) {
    setDocument({"ab", "old"}, 1, 0);
    // The edit line now differs from the stored row. The join has to read the edit line, or the
    // paste would be lost and "old" would come back.
    documentState.editLine = "pasted";
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.lines, (Lines{"abpasted"}));
    EXPECT_EQ(documentState.caretCol, 2);
}

TEST_F(EditingKeysTest, BackspaceJoinFillsTheWindowBelowTheLastLine) {
    setSolidTestFont(5, 16); // cell height 32
    struct Case {
        int linesAfterJoin;
        float scrollRow;
        float expectedScrollRow;
    };
    // The fill rule takes whole rows off scrollRow while (lines - scrollRow + 1) x 32 is below
    // 480. From 90.5 it passes 86.5, where 14.5 x 32 = 464, and stops at 85.5 with 496. Three
    // lines would need -11, hence the clamp to 0.
    const Case cases[] = {
        {100, 90, 86},       // (100 - 86 + 1) x 32 = 480 is not greater than 480
        {3, 90, 0},          // the loop runs below 0 and the clamp brings it back
        {100, 80, 80},       // already filled
        {100, 90.5f, 85.5f}, // 86.5 still leaves more than one row empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linesAfterJoin << " lines, scrollRow " << c.scrollRow);
        const int row = c.linesAfterJoin; // the last line, joined onto the one above
        setDocument(linesOfLength(c.linesAfterJoin + 1, 2), row, 0);
        viewState.scrollRow = c.scrollRow;
        press(Key::Backspace);
        EXPECT_EQ(documentState.lines.size(), static_cast<std::size_t>(c.linesAfterJoin));
        EXPECT_EQ(viewState.scrollRow, c.expectedScrollRow);
    }
}

TEST_F(EditingKeysTest, BackspaceScrollsUpOnceWhenTheCaretRowIsAboveTheView) {
    struct Case {
        const char* what;
        int row, col, clientHeight;
        float scrollRow;
        float expectedScrollRow;
    };
    // In the last case 11 lines remain and the window is one cell high. The fill rule stops at 11,
    // where (11 - 11 + 1) x 16 = 16; caret row 4 is still above that, so one more row comes off.
    // Without a join there is no clamp, and 0.5 ends at -0.5.
    const Case cases[] = {
        {"line 0, column 0", 0, 0, 480, 4, 3},
        {"no clamp at 0", 0, 0, 480, 0.5f, -0.5f},
        {"in view", 0, 0, 480, 0, 0},
        {"one character", 5, 2, 480, 9, 8},
        {"one character in view", 5, 2, 480, 5, 5},
        {"join: fill rule and clamp", 5, 0, 480, 9, 0},
        {"join: fill rule to 11, then one row up", 5, 0, 16, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDocument(linesOfLength(12, 4), c.row, c.col);
        frameBuffer.clientHeight = c.clientHeight;
        viewState.scrollRow = c.scrollRow;
        press(Key::Backspace);
        EXPECT_EQ(viewState.scrollRow, c.expectedScrollRow);
        EXPECT_TRUE(documentInvariantsHold());
    }
}

TEST_F(EditingKeysTest, BackspaceAtTheStartOfTheDocumentChangesNoText) {
    setDocument({"abc", "d"}, 0, 0);
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.lines, (Lines{"abc", "d"}));
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_TRUE(particles.particleText.empty());
}

TEST_F(EditingKeysTest, DeleteAtTheLineEndJoinsTheNextLineAndLeavesTheView) {
    setDocument({"ab", "cd", "ef"}, 0, 2);
    viewState.scrollRow = 2;
    viewState.scrollCol = 1;
    // Even with the word flag set, a line end joins the whole next line. Unlike the Backspace
    // join, the caret's row keeps its old text until the caller stores.
    deleteForward(true);
    EXPECT_EQ(documentState.editLine, "abcd");
    EXPECT_EQ(documentState.lines, (Lines{"ab", "ef"}));
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_EQ(viewState.scrollRow, 2.0f) << "no fill rule, although the view shows empty space";
    EXPECT_EQ(viewState.scrollCol, 1);
    EXPECT_TRUE(particles.particleText.empty());

    setDocument({"ab", "cd"}, 1, 2);
    press(Key::Delete);
    EXPECT_EQ(documentState.lines, (Lines{"ab", "cd"})) << "the end of the last line";
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_TRUE(particles.particleText.empty());
}

TEST_F(EditingKeysTest, WithParticlesOffTheSameTextGoesAndNothingIsThrown) {
    viewState.particlesEnabled = false;
    setDocument({"x ab"}, 0, 4);
    press(Key::CtrlBackspace);
    EXPECT_EQ(documentState.editLine, "x ");
    press(Key::Backspace);
    EXPECT_EQ(documentState.editLine, "x");
    setDocument({"ab c"}, 0, 0);
    press(Key::CtrlDelete);
    EXPECT_EQ(documentState.editLine, " c");
    EXPECT_TRUE(particles.particleText.empty());
}

TEST_F(EditingKeysTest, EnterSplitsTheLineAndIndentsWithItsLeadingSpaces) {
    struct Case {
        Lines lines;
        int row, col;
        Lines expectedLines;
        int expectedCol;
    };
    // The indent is counted over the whole line, not just the part before the caret, and goes in
    // front of the text that moves down. Splitting "    abc" at 2 moves two blanks and abc; four
    // more blanks make six, and the caret stands at 4, behind the added ones.
    const Case cases[] = {
        {{"    abc"}, 0, 2, {"  ", "      abc"}, 4},
        {{"  x"}, 0, 0, {"", "    x"}, 2},
        {{"    "}, 0, 4, {"    ", "    "}, 4},
        {{""}, 0, 0, {"", ""}, 0},
        {{"\t  x"}, 0, 4, {"\t  x", ""}, 0}, // a tab ends the indent
        {{"  \tx"}, 0, 4, {"  \tx", "  "}, 2},
        {{"a", "  bcd", "e"}, 1, 3, {"a", "  b", "  cd", "e"}, 2},
        {{"a", "bc"}, 1, 1, {"a", "b", "c"}, 0}, // the last line appends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.lines[c.row] << "\" at " << c.col);
        setDocument(c.lines, c.row, c.col);
        // A view left at column 7 would hide the start of the new row, so Enter has to bring it
        // back to 0.
        viewState.scrollCol = 7;
        insertNewline();
        EXPECT_EQ(documentState.lines, c.expectedLines);
        EXPECT_EQ(documentState.caretRow, c.row + 1);
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(documentState.editLine, documentState.lines[c.row + 1]) << "stored itself";
        EXPECT_EQ(viewState.scrollCol, 0);
        EXPECT_TRUE(particles.particleText.empty());
    }
}

TEST_F(EditingKeysTest, EnterScrollsDownOnceWhenTheNewRowEndsBelowTheWindow) {
    setSolidTestFont(5, 16); // cell height 32
    frameBuffer.clientHeight = 440;
    struct Case {
        int row;
        float scrollRow;
        float expectedScrollRow;
    };
    // The lower edge of the new row, (row + 1 - scrollRow + 1) x 32, is held against 440. In the
    // last case 13.5 x 32 = 432 still fits, so the view stays.
    const Case cases[] = {
        {12, 0, 1}, // (13 + 1) x 32 = 448 > 440
        {11, 0, 0}, // 13 x 32 = 416
        {30, 0, 1}, // once, although far below
        {12, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from row " << c.row << ", scrollRow " << c.scrollRow);
        setDocument(linesOfLength(40, 3), c.row, 1);
        viewState.scrollRow = c.scrollRow;
        insertNewline();
        EXPECT_EQ(viewState.scrollRow, c.expectedScrollRow);
    }
}

TEST_F(EditingKeysTest, WithoutAFontTheScrollRulesStillEnd) {
    bitmapFont = BitmapFont{};
    setDocument(linesOfLength(4, 3), 3, 0);
    viewState.scrollRow = 2;
    // The press has to return at all: a fill rule that never ended would hang the test here.
    press(Key::Backspace);
    EXPECT_EQ(viewState.scrollRow, 0.0f);
    insertNewline();
    press(Key::CtrlBackspace);
    EXPECT_TRUE(documentInvariantsHold());
}

} // namespace
