/*
 * Moves the caret by one row or to a point and checks where the caret and the view end up. Each
 * test puts a document, a caret and a scroll position into the shared records, makes the move and
 * compares the records with values worked out by hand. The fixture fixes the cell size and the
 * window size first, because the scroll rules depend on both. After a move, expectCaret also
 * requires that the edit line and the stored line of the caret's row agree.
 */
#include "document/caret_moves.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Lines of the given lengths.
std::vector<std::string> linesOfLengths(const std::vector<int>& lengths) {
    std::vector<std::string> lines;
    for (int length : lengths) {
        lines.push_back(std::string(static_cast<std::size_t>(length), 'x'));
    }
    return lines;
}

class CaretMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(5, 8); // cells of 10 x 16 at the start zoom of 2
        // With these cells the window shows 20 columns and 30 rows, the limits that the cases
        // below are built around.
        frameBuffer.clientWidth = 200;
        frameBuffer.clientHeight = 480;
    }

    // Comparing the stored line with the edit line catches a move that changes the row without
    // storing the old line or without taking up the new one.
    static void expectCaret(int row, int col) {
        EXPECT_EQ(documentState.caretRow, row);
        EXPECT_EQ(documentState.caretCol, col);
        EXPECT_TRUE(documentInvariantsHold());
        EXPECT_EQ(documentState.lines[static_cast<std::size_t>(documentState.caretRow)],
                  documentState.editLine);
    }
};

// One move with the state before it and the state expected after it. The row scroll is a float
// since the view can stand between two rows, while the column scroll is a whole number.
struct MoveCase {
    const char* what;
    std::vector<int> lineLengths;
    int row, col;
    float scrollRow;
    int scrollCol;
    void (*move)();
    int expectedRow, expectedCol;
    float expectedScrollRow;
    int expectedScrollCol;
};

TEST_F(CaretMoveTest, UpAndDownClampTheColumnAndMoveTheViewByOneRowAtMost) {
    const std::vector<int> twenty(20, 20);
    const MoveCase cases[] = {
        {"column clamped to a short line",
         {20, 20, 20, 20, 3, 20},
         5,
         10,
         0,
         0,
         moveCaretUp,
         4,
         3,
         0,
         0},
        {"row 0 at the top of the view", {5, 5}, 0, 2, 0, 0, moveCaretUp, 0, 2, 0, 0},
        {"row 0 below a scrolled view", {5, 5}, 0, 2, 2, 0, moveCaretUp, 0, 2, 1, 0},
        {"no clamp at 0", {5, 5}, 0, 2, 0.5f, 0, moveCaretUp, 0, 2, -0.5f, 0},
        {"one row although far above", twenty, 10, 4, 40, 0, moveCaretUp, 9, 4, 39, 0},
        {"left of view on the way up", {12, 50}, 1, 40, 0, 30, moveCaretUp, 0, 12, 0, 12},
        {"never scrolls right", {50, 50}, 0, 40, 0, 0, moveCaretDown, 1, 40, 0, 0},
        {"left of view on the way down", {50, 12}, 0, 40, 0, 30, moveCaretDown, 1, 12, 0, 12},
        {"view left alone when in view", {50, 50}, 0, 40, 0, 35, moveCaretDown, 1, 40, 0, 35},
        {"last line in view", {5, 5, 5}, 2, 1, 0, 0, moveCaretDown, 2, 1, 0, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        setDocument(linesOfLengths(c.lineLengths), c.row, c.col);
        viewState.scrollRow = c.scrollRow;
        viewState.scrollCol = c.scrollCol;
        c.move();
        expectCaret(c.expectedRow, c.expectedCol);
        EXPECT_EQ(viewState.scrollRow, c.expectedScrollRow);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

TEST_F(CaretMoveTest, DownScrollsOneRowWhenTheCaretRowReachesBelowTheWindow) {
    setSolidTestFont(5, 16); // cell height 32
    // The row after the move decides. The view goes down by one row if (row - scrollRow + 1) x 32
    // exceeds the client height, and an exact fit does not count. On the last line the test still
    // applies: (19 - 0 + 1) x 32 = 640 > 480 moves the view although the caret cannot move.
    struct Case {
        int lineCount, row, clientHeight;
        float scrollRow;
        int expectedRow;
        float expectedScrollRow;
    };
    const Case cases[] = {
        {40, 13, 480, 0, 14, 0},       // (14 + 1) x 32 = 480 is not below
        {40, 14, 480, 0, 15, 1},       // 16 x 32 = 512 > 480
        {40, 11, 320, 2.5f, 12, 3.5f}, // (12 - 2.5 + 1) x 32 = 336 > 320
        {20, 19, 480, 0, 19, 1},       // the last line: the caret stays, the view moves
        {20, 19, 480, 5, 19, 5},       // (19 - 5 + 1) x 32 = 480 is not below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from row " << c.row << ", scrollRow " << c.scrollRow);
        setDocument(linesOfLength(c.lineCount, 3), c.row, 1);
        frameBuffer.clientHeight = c.clientHeight;
        viewState.scrollRow = c.scrollRow;
        moveCaretDown();
        expectCaret(c.expectedRow, 1);
        EXPECT_EQ(viewState.scrollRow, c.expectedScrollRow);
    }
}

// The clamp overwrites caretCol itself. Column 10 becomes 3 on the short line and is still 3 on
// the next line of 20, in both directions.
TEST_F(CaretMoveTest, NoColumnIsRememberedAcrossShortLines) {
    setDocument(linesOfLengths({20, 20, 20, 20, 3, 20}), 5, 10);
    moveCaretUp();
    expectCaret(4, 3);
    moveCaretUp();
    expectCaret(3, 3);

    setDocument(linesOfLengths({20, 3, 20}), 0, 10);
    moveCaretDown();
    moveCaretDown();
    expectCaret(2, 3);
}

// The row is docY / 16 and the column docX / 10, both rounded down, so (29, 40) is column 2 and
// (30, 40) is column 3. The row is clamped first, since the column is limited by the length of the
// line picked: (25, -3) gives row 0, whose line "a" allows no column beyond 1. The INT_MIN and
// INT_MAX points must clamp in the same way.
TEST_F(CaretMoveTest, PointPicksTheCellUnderItAndClampsIntoTheDocument) {
    struct Case {
        int docX, docY;
        int expectedRow, expectedCol;
    };
    const Case cases[] = {
        {25, 40, 2, 2},           {29, 40, 2, 2}, {30, 40, 2, 3},  {-5, 40, 2, 0},
        {-25, 40, 2, 0},          {25, -3, 0, 1}, {25, -40, 0, 1}, {5000, 40, 2, 6},
        {25, 100000, 4, 2},       {9, 15, 0, 0},  {10, 16, 1, 1},  {INT_MAX, INT_MIN, 0, 1},
        {INT_MIN, INT_MAX, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.docX << ", " << c.docY);
        setDocument({"a", "bcd", "abcdef", "ghij", "wxyz"}, 1, 0);
        // A value other than 0 shows that the point is already in document coordinates: docY 40
        // means row 2 whatever the row scroll is.
        viewState.scrollRow = 3.5f;
        moveCaretToPoint(c.docX, c.docY);
        expectCaret(c.expectedRow, c.expectedCol);
        EXPECT_EQ(viewState.scrollRow, 3.5f) << "a placement never scrolls rows";
        EXPECT_EQ(viewState.scrollCol, 0);
    }
}

TEST_F(CaretMoveTest, PointLeftOfTheViewBringsTheViewBackToTheCaret) {
    viewState.showLineNumbers = true;
    viewState.gutterWidth = 28;
    setDocument({"0123456789"}, 0, 9);
    // The left-drag step's docX for a mouse at window column mouseX.
    const auto docXAt = [](int mouseX) {
        // The 10 is the cell width, so the column scroll is added in pixels and the gutter is
        // taken off. With scrollCol 5 and mouse column 0 this is 50 + 0 - 28 = 22.
        return viewState.scrollCol * 10 + mouseX - viewState.gutterWidth;
    };
    viewState.scrollCol = 5;
    moveCaretToPoint(docXAt(0), 0); // docX 22: column 2, left of the first visible column 5
    expectCaret(0, 2);
    EXPECT_EQ(viewState.scrollCol, 2);

    // Here docX is 0 + 10 - 28 = -18, which clamps to column 0.
    viewState.scrollCol = 0;
    moveCaretToPoint(docXAt(10), 0); // over the gutter
    expectCaret(0, 0);
    EXPECT_EQ(viewState.scrollCol, 0);
}

// A paste changes only editLine, so a move has to write it to the row it leaves before it takes up
// another line. Moves that stay on their row must store it too.
TEST_F(CaretMoveTest, EveryMoveStoresTheLineItLeavesAndTheLineItEnds) {
    struct Case {
        const char* what;
        std::function<void()> move;
        int row; // caret row before the move
        int expectedRow;
    };
    const Case cases[] = {
        {"Up", moveCaretUp, 3, 2},
        {"Down", moveCaretDown, 3, 4},
        {"click on row 7", [] { moveCaretToPoint(15, 7 * 16 + 3); }, 3, 7},
        {"Up on row 0", moveCaretUp, 0, 0},
        {"Down on the last row", moveCaretDown, 9, 9},
        {"click on the caret's row", [] { moveCaretToPoint(15, 3 * 16); }, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        for (int r = 0; r < 10; ++r) {
            lines.push_back("line " + std::to_string(r));
        }
        setDocument(lines, c.row, 0);
        documentState.editLine = "pasted"; // a paste that no store has seen yet
        c.move();
        EXPECT_EQ(documentState.lines[static_cast<std::size_t>(c.row)], "pasted");
        EXPECT_EQ(documentState.caretRow, c.expectedRow);
        // When the row does not change, the edit line must remain "pasted". expectCaret covers
        // that case, because the stored line is already known to be "pasted".
        if (c.expectedRow != c.row) {
            EXPECT_EQ(documentState.editLine, "line " + std::to_string(c.expectedRow));
        }
        // The column is compared with itself on purpose: this call is for the invariants and for
        // the match between the stored line and the edit line.
        expectCaret(c.expectedRow, documentState.caretCol);
        EXPECT_EQ(documentState.lines.size(), 10u);
    }
}

// The point (33, 20) is row 1, column 3. The second and third placements start from the row they
// end on, and the store they make must leave both lines as they were.
TEST_F(CaretMoveTest, HoldingTheButtonStillRepeatsThePlacementUnchanged) {
    setDocument({"abc", "defgh"}, 0, 0);
    for (int frame = 0; frame < 3; ++frame) {
        moveCaretToPoint(33, 20);
        expectCaret(1, 3);
    }
    EXPECT_EQ(documentState.lines, (std::vector<std::string>{"abc", "defgh"}));
}

TEST_F(CaretMoveTest, WithoutAFontTheCellsCountAsOnePixel) {
    // The font is cleared after SetUp has set one. The point (25, 40) then means column 25 and row
    // 40 directly, and Up followed by Down has to return there.
    bitmapFont = BitmapFont{};
    setDocument(linesOfLength(50, 40), 10, 5);
    moveCaretToPoint(25, 40);
    expectCaret(40, 25);
    moveCaretUp();
    moveCaretDown();
    expectCaret(40, 25);
}

} // namespace
