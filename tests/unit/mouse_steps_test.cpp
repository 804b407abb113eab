#include "colouring/colour_pass.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "shell/main_loop.h"
#include "shell/mouse_steps.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Cells of 16 x 16 in a window 320 pixels high.
class MouseStepsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(8, 8);
        frameBuffer.clientWidth = 320;
        frameBuffer.clientHeight = 320;
    }

    // A coloured document whose token tables are those of its lines.
    static void colouredDocument(std::vector<std::string> lines) {
        setDocument(std::move(lines), 0, 0);
        viewState.colouringEnabled = true;
        recolourDocument();
    }

    // The index of the token under (x, y), or -1 when the press hits none.
    static int hitToken(int x, int y) {
        EXPECT_FALSE(moveMouse(x, y));
        const std::optional<TokenHit> hit = tokenUnderMouse();
        return hit ? hit->token : -1;
    }

    // One right click handled in a frame of its own: the step, then the edge's bookkeeping.
    static void rightClick() {
        mouseState.rightButtonDown = true;
        cycleWordUnderMouse(prevRightButton);
        rememberRightButton();
        mouseState.rightButtonDown = false;
        rememberRightButton();
    }

    static int classAt(std::size_t row, std::size_t token) {
        return tokenTables.tokenClasses[row][token];
    }
};

TEST_F(MouseStepsTest, DragPlacesTheCaretInTheCellUnderTheMouse) {
    struct Case {
        bool lineNumbers;
        int gutterWidth;
        int scrollCol;
        float scrollRow;
        int x;
        int y;
        int row;
        int col;
    };
    const Case cases[] = {
        {true, 34, 0, 0.0f, 50, 40, 2, 1},   // docX 16, docY 40
        {true, 34, 0, 0.0f, 20, 40, 2, 0},   // over the gutter: a negative docX
        {false, 34, 0, 0.0f, 50, 40, 2, 3},  // the gutter counts only with line numbers
        {false, 0, 3, 0.0f, 0, 0, 0, 3},     // docX 48
        {false, 0, 0, 2.5f, 0, 8, 3, 0},     // docY 16 x 2.5 + 8 = 48
        {false, 0, 0, 2.4f, 0, 9, 2, 0},     // docY 47.4 truncated to 47
        {false, 0, 0, 0.0f, 5000, 40, 2, 6}, // the end of the line
        {false, 0, 0, 0.0f, 0, 319, 9, 0},   // below the last line: the last line
        {false, 0, 0, 0.0f, 0, 65535, 0, 0}, // y -1, above the window: its top row
    };
    for (const Case& c : cases) {
        setDocument(linesOfLength(10, 6), 5, 5);
        viewState.showLineNumbers = c.lineNumbers;
        viewState.gutterWidth = c.gutterWidth;
        viewState.scrollCol = c.scrollCol;
        viewState.scrollRow = c.scrollRow;
        EXPECT_FALSE(moveMouse(c.x, c.y));
        mouseState.leftButtonDown = true;
        dragCaretToMouse();
        EXPECT_EQ(documentState.caretRow, c.row) << c.x << ", " << c.y;
        EXPECT_EQ(documentState.caretCol, c.col) << c.x << ", " << c.y;
        EXPECT_EQ(viewState.scrollRow, c.scrollRow); // the drag never scrolls rows
    }
}

TEST_F(MouseStepsTest, DragRestartsTheBlinkAndRecoloursOnEveryFrameItIsHeld) {
    setDocument({"if a", "b"}, 0, 0);
    viewState.colouringEnabled = true;
    EXPECT_FALSE(moveMouse(20, 20));

    viewState.blinkCounter = 40;
    dragCaretToMouse(); // the button is up: nothing happens
    EXPECT_EQ(viewState.blinkCounter, 40);
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
    EXPECT_EQ(documentState.caretRow, 0);

    mouseState.leftButtonDown = true;
    for (int frame = 0; frame < 3; ++frame) {
        viewState.blinkCounter = 40;
        // A line changed behind the tables' back shows whether this frame ran a colour pass.
        documentState.lines.replace(0, frame == 1 ? "else" : "if a");
        documentState.editLine = documentState.lines[0];
        tokenTables.tokenTexts.clear();
        forgetColourPassCache();
        dragCaretToMouse();
        EXPECT_EQ(viewState.blinkCounter, 0);
        EXPECT_EQ(documentState.caretRow, 1);
        EXPECT_EQ(documentState.caretCol, 1);
        ASSERT_EQ(tokenTables.tokenTexts.size(), 2u);
        EXPECT_EQ(tokenTables.tokenTexts[0][0], frame == 1 ? "else" : "if");
    }
}

TEST_F(MouseStepsTest, HitTestFindsTheTokenThatHoldsTheColumn) {
    colouredDocument({"", "", "abc def", "x"});
    struct Case {
        int x;
        int y;
        std::optional<int> token; // on row 2 unless stated
    };
    const Case cases[] = {
        {70, 40, 1},            // row 2.5 truncated, col 4: the second token
        {50, 40, std::nullopt}, // col 3, the blank between the tokens
        {0, 40, 0},
        {47, 47, 0},
        {111, 40, 1},            // col 6, the last column of the second token
        {112, 40, std::nullopt}, // past the last token
        {0, 16, std::nullopt},   // an empty line has no token
        {0, 64, std::nullopt},   // below the last line
        {0, 319, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(moveMouse(c.x, c.y));
        const std::optional<TokenHit> hit = tokenUnderMouse();
        ASSERT_EQ(hit.has_value(), c.token.has_value()) << c.x << ", " << c.y;
        if (hit) {
            EXPECT_EQ(hit->row, 2);
            EXPECT_EQ(hit->token, *c.token) << c.x << ", " << c.y;
        }
    }
}

TEST_F(MouseStepsTest, HitTestRowFollowsTheScrollAndTruncatesTowardZero) {
    colouredDocument({"a", "b", "c"});
    struct Case {
        float scrollRow;
        int y;
        std::optional<int> row;
    };
    const Case cases[] = {
        {1.0f, 0, 1},
        {1.5f, 8, 2},
        {1.5f, 7, 1},
        {-0.5f, 0, 0},            // -0.5 truncates to 0
        {-1.0f, 0, std::nullopt}, // above the first line: the unsigned test
        {-1.0f, 16, 0},
        {2.0f, 16, std::nullopt},
    };
    for (const Case& c : cases) {
        viewState.scrollRow = c.scrollRow;
        EXPECT_FALSE(moveMouse(0, c.y));
        const std::optional<TokenHit> hit = tokenUnderMouse();
        ASSERT_EQ(hit.has_value(), c.row.has_value()) << c.scrollRow << " " << c.y;
        if (hit) {
            EXPECT_EQ(hit->row, *c.row) << c.scrollRow << " " << c.y;
        }
    }
}

TEST_F(MouseStepsTest, WithLineNumbersColumnsCountFromWhereTheStripesBegin) {
    colouredDocument({"(((("}); // one operator token per column
    viewState.showLineNumbers = true;
    viewState.gutterWidth = 34;
    for (int x = 13; x <= 43; ++x) {
        EXPECT_EQ(hitToken(x, 0), 0) << x; // x' from -15 truncates to column 0
    }
    EXPECT_EQ(hitToken(44, 0), 1); // the right 6 pixels of a glyph pick the next column
    EXPECT_EQ(hitToken(59, 0), 1);
    EXPECT_EQ(hitToken(60, 0), 2);
    EXPECT_EQ(hitToken(12, 0), -1); // column -1
    EXPECT_EQ(hitToken(0, 0), -1);

    viewState.scrollCol = 2;
    EXPECT_EQ(hitToken(28, 0), 2);
    EXPECT_EQ(hitToken(20, 0), 1);     // x' -8: the sum -0.5 + 2 is truncated, not the quotient
    viewState.showLineNumbers = false; // the gutter width is ignored without line numbers
    EXPECT_EQ(hitToken(16, 0), 3);
}

TEST_F(MouseStepsTest, ThreeClicksCycleAWordThroughItsClasses) {
    colouredDocument({"foo 42 x"});
    EXPECT_FALSE(moveMouse(0, 0));
    const int expected[] = {LibraryName, Keyword, Plain};
    for (int cls : expected) {
        rightClick();
        EXPECT_EQ(classAt(0, 0), cls);
    }
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "while", "for"}));
    EXPECT_EQ(languageTables.libraryNames, Words{""});

    EXPECT_FALSE(
        moveMouse(64, 0)); // 42: numerals come before library names, keywords before numerals
    const int digitClasses[] = {Numeral, Keyword, Numeral};
    for (int cls : digitClasses) {
        rightClick();
        EXPECT_EQ(classAt(0, 1), cls);
    }
}

TEST_F(MouseStepsTest, APressOnNoTokenChangesNothingAndRunsNoColourPass) {
    colouredDocument({"ab cd"});
    documentState.lines = {"xy"};   // only a colour pass would bring the tables up to date
    EXPECT_FALSE(moveMouse(32, 0)); // the blank
    rightClick();
    EXPECT_EQ(tokenTables.tokenTexts[0], (Words{"ab", "cd"}));
    EXPECT_EQ(languageTables.libraryNames, Words{""});

    EXPECT_FALSE(moveMouse(0, 0)); // a hit: the word of the tables, then a colour pass
    rightClick();
    EXPECT_EQ(languageTables.libraryNames, (Words{"", "ab"}));
    EXPECT_EQ(tokenTables.tokenTexts[0], Words{"xy"});
}

TEST_F(MouseStepsTest, OnlyTheFrameOfThePressCyclesAndOnlyWithColouringOn) {
    colouredDocument({"foo"});
    EXPECT_FALSE(moveMouse(0, 0));
    mouseState.rightButtonDown = true;
    for (int frame = 0; frame < 3; ++frame) { // holding the button gives one cycle
        cycleWordUnderMouse(prevRightButton);
        rememberRightButton();
    }
    EXPECT_EQ(languageTables.libraryNames, (Words{"", "foo"}));

    mouseState.rightButtonDown = false;
    rememberRightButton();
    viewState.colouringEnabled = false;
    mouseState.rightButtonDown = true;
    cycleWordUnderMouse(prevRightButton); // a press with colouring off uses up its edge
    rememberRightButton();
    viewState.colouringEnabled = true;
    cycleWordUnderMouse(prevRightButton);
    rememberRightButton();
    EXPECT_EQ(languageTables.libraryNames, (Words{"", "foo"}));
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "while", "for"}));

    mouseState.rightButtonDown = false; // a release and a new press
    rememberRightButton();
    rightClick();
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "while", "for", "foo"}));
}

TEST_F(MouseStepsTest, StaleTablesOfAnotherLineCountAreNeverReadOutOfRange) {
    colouredDocument({"a"});
    documentState.lines = {"a", "b", "c"}; // no colour pass since the lines grew
    // From a string, not a literal: GCC 12 warns falsely (-Wrestrict) on that assign in Release.
    documentState.editLine = std::string("a");
    EXPECT_FALSE(moveMouse(0, 40));
    EXPECT_FALSE(tokenUnderMouse().has_value());
    rightClick();
    EXPECT_EQ(languageTables.libraryNames, Words{""});
}

} // namespace
