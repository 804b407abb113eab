#include "colouring/token_tables.h"
#include "document/screen_mapping.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/frame_composition.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/particle_setup.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A solid font of 8 x 8 glyphs at the start-up zoom of 2: every cell is 16 x 16 pixels, and
// every drawn character fills its cell.
class FrameCompositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        setSolidTestFont(8, 8);
    }

    static std::vector<std::string> numberedLines(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) {
            lines.push_back("line " + std::to_string(i));
        }
        return lines;
    }

    static void composeWithGutter() {
        computeGutterWidth();
        composeFrame();
    }

    // The colour of every pixel of window row y from x0 to x1 when they all agree, else -1.
    static long long spanColour(int y, int x0, int x1) {
        const std::uint32_t colour = pixelAt(x0, y);
        for (int x = x0; x <= x1; ++x) {
            if (pixelAt(x, y) != colour) {
                return -1;
            }
        }
        return colour;
    }
};

TEST_F(FrameCompositionTest, GutterWidthGrowsByOneCellPerDigit) {
    struct Case {
        int lineCount;
        bool showLineNumbers;
        int gutterWidth;
    };
    const Case cases[] = {
        {1, true, 34},   {9, true, 34},    {10, true, 50}, {99, true, 50},  {100, true, 66},
        {999, true, 66}, {1000, true, 82}, {1, false, 0},  {100, false, 0},
    };
    for (const Case& c : cases) {
        documentState.lines = std::vector<std::string>(static_cast<std::size_t>(c.lineCount), "");
        viewState.showLineNumbers = c.showLineNumbers;
        computeGutterWidth();
        EXPECT_EQ(viewState.gutterWidth, c.gutterWidth)
            << c.lineCount << " lines, line numbers " << c.showLineNumbers;
    }
    viewState.showLineNumbers = true;
    viewState.pixelScale = 3; // cell width 24
    documentState.lines = std::vector<std::string>(10, "");
    computeGutterWidth();
    EXPECT_EQ(viewState.gutterWidth, 24 * 2 + 18);
}

TEST_F(FrameCompositionTest, LineNumberGutterLayoutWithWidth50) {
    makeFrameBuffer(200, 176); // 11 rows of 16
    std::vector<std::string> lines(10, "");
    lines[1] = "abcd";
    setDocument(lines);
    viewState.showLineNumbers = true;
    viewState.scrollCol = 3;
    composeWithGutter();
    ASSERT_EQ(viewState.gutterWidth, 50);

    // Row 0: the number 1 at x = 22..37, the gutter fill around it up to 43, then the stripe.
    EXPECT_EQ(spanColour(0, 0, 21), 0x000000);
    EXPECT_EQ(spanColour(0, 22, 37), 0xFFFFFF);
    EXPECT_EQ(spanColour(15, 22, 37), 0xFFFFFF);
    EXPECT_EQ(spanColour(0, 38, 43), 0x000000);
    EXPECT_EQ(spanColour(0, 44, 199), 0x333333);
    // Row 9: the number 10 at x = 6..37.
    EXPECT_EQ(spanColour(9 * 16, 0, 5), 0x000000);
    EXPECT_EQ(spanColour(9 * 16, 6, 37), 0xFFFFFF);
    EXPECT_EQ(spanColour(9 * 16, 38, 43), 0x000000);
    EXPECT_EQ(spanColour(9 * 16, 44, 199), 0x191919);
    // Row 1, scrolled by 3 columns: column 3 starts at 50; column 2 lies at 34..49, hidden
    // by the gutter fill up to 43 and visible over the stripe from 44.
    EXPECT_EQ(spanColour(16, 50, 65), 0xEEEEEE);
    EXPECT_EQ(spanColour(16, 66, 199), 0x191919);
    EXPECT_EQ(spanColour(16, 38, 43), 0x000000);
    EXPECT_EQ(spanColour(16, 44, 49), 0xEEEEEE);
    // Below the last row only the background.
    EXPECT_EQ(spanColour(160, 0, 199), 0x000000);
}

TEST_F(FrameCompositionTest, VisibleRowRange) {
    struct Case {
        int lineCount;
        int clientHeight;
        float scrollRow;
        int first;
        int end; // first == end: empty
    };
    const Case cases[] = {
        {100, 400, 0.0f, 0, 26},    // V = 26: row 25 lies wholly below the window
        {100, 400, 2.5f, 2, 29},    // row 2 starts at y = -8
        {10, 400, 0.0f, 0, 10},     // ends at the last line
        {100, 399, 0.0f, 0, 25},    // V = 25
        {100, 400, 99.5f, 99, 100}, // the last line
        {100, 400, 100.0f, 0, 0},   // beyond the end
        {100, 400, -1.0f, 0, 0},    // above row 0: empty
        {100, 400, -0.5f, 0, 0},    // F = -1 as well
        {100, 0, 0.0f, 0, 1},       // a minimised window still has V = 1
    };
    for (const Case& c : cases) {
        documentState.lines = std::vector<std::string>(static_cast<std::size_t>(c.lineCount), "x");
        frameBuffer.clientHeight = c.clientHeight;
        viewState.scrollRow = c.scrollRow;
        const RowRange range = visibleRowRange();
        const std::string what = std::to_string(c.lineCount) + " lines, H " +
                                 std::to_string(c.clientHeight) + ", scrollRow " +
                                 std::to_string(c.scrollRow);
        if (c.first == c.end) {
            EXPECT_GE(range.first, range.end) << what;
        } else {
            EXPECT_EQ(range.first, c.first) << what;
            EXPECT_EQ(range.end, c.end) << what;
        }
    }
}

TEST_F(FrameCompositionTest, RowTopsAreTruncatedTowardZero) {
    makeFrameBuffer(64, 64);
    setDocument({"", "", "a", ""});
    viewState.scrollRow = 2.3f;
    EXPECT_EQ(screenY(2), -4); // -4.8
    EXPECT_EQ(screenY(3), 11); // 11.2
    composeFrame();
    // Row 2's text reaches y = 11 and is drawn after row 3's stripe; row 3's stripe below it.
    EXPECT_EQ(spanColour(0, 0, 15), 0xEEEEEE);
    EXPECT_EQ(spanColour(11, 0, 15), 0xEEEEEE);
    EXPECT_EQ(spanColour(12, 0, 15), 0x191919);
    EXPECT_EQ(spanColour(26, 0, 63), 0x191919);
    EXPECT_EQ(spanColour(27, 0, 63), 0x000000);
}

TEST_F(FrameCompositionTest, FarPositionsStayFarInsteadOfWrapping) {
    viewState.pixelScale = 10;
    setTestFont(256, 256, "a", std::string(256 * 256, '1'));
    viewState.scrollRow = -1000.0f;
    viewState.scrollCol = -1000000;
    EXPECT_EQ(screenY(1000000), 2147483647);
    EXPECT_EQ(screenX(1000000), 2147483647);
    viewState.scrollRow = 1.0e9f;
    viewState.scrollCol = 1000000;
    EXPECT_EQ(screenY(0), -2147483647 - 1);
    EXPECT_EQ(screenX(-1000000), -2147483647 - 1);
}

TEST_F(FrameCompositionTest, ViewAboveRowZeroShowsStripesCaretAndEditLineOnly) {
    makeFrameBuffer(100, 80);
    setDocument({"a", "cd"});
    documentState.caretCol = 1;
    documentState.editLine = "b"; // tells the edit line from the stored row
    viewState.showLineNumbers = true;
    viewState.scrollRow = -1.0f;
    viewState.blinkCounter = 1;
    composeWithGutter();
    ASSERT_EQ(viewState.gutterWidth, 34);
    // Everything one row down; the stripes start at 28.
    EXPECT_EQ(spanColour(0, 0, 99), 0x000000);
    EXPECT_EQ(spanColour(16, 34, 49), 0xFFFFFF); // the edit line, not the stored row
    EXPECT_EQ(spanColour(16, 50, 65), 0x999999); // the caret block at column 1
    EXPECT_EQ(spanColour(16, 66, 99), 0x333333);
    EXPECT_EQ(spanColour(32, 28, 99), 0x191919); // row 1: its stripe, no text
    EXPECT_EQ(spanColour(16, 0, 27), 0x000000);  // no line numbers
    EXPECT_EQ(spanColour(32, 0, 27), 0x000000);
}

TEST_F(FrameCompositionTest, StripeForEveryRowBehindTheText) {
    for (const bool light : {false, true}) {
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(40, 80);
        setDocument({"", "", ""}, 1);
        viewState.lightTheme = light;
        viewState.blinkCounter = 50; // caret hidden
        composeFrame();
        const long long caretRow = light ? 0xDDDDDD : 0x333333;
        const long long otherRow = light ? 0xEEEEEE : 0x191919;
        const long long background = light ? 0xFFFFFF : 0x000000;
        EXPECT_EQ(spanColour(0, 0, 39), otherRow);
        EXPECT_EQ(spanColour(16, 0, 39), caretRow);
        EXPECT_EQ(spanColour(31, 0, 39), caretRow);
        EXPECT_EQ(spanColour(47, 0, 39), otherRow);
        EXPECT_EQ(spanColour(48, 0, 39), background);
        EXPECT_EQ(spanColour(79, 0, 39), background);
    }
}

TEST_F(FrameCompositionTest, StripePulse) {
    struct Case {
        bool light;
        int frameCounter;
        int pulse;
        long long caretRow;
        long long otherRow;
    };
    const Case cases[] = {
        {false, 0, 100, 0x333333 + 100, 0x191919 + 100},
        {false, 9, 100, 0x333397, 0x19197D},
        {false, 10, 99, 0x333333 + 99, 0x191919 + 99},
        {false, 500, 50, 0x333365, 0x19194B},
        {false, 990, 99, 0x333333 + 99, 0x191919 + 99},
        {false, 1000, 100, 0x333397, 0x19197D},
        {true, 0, 100, 0xDDDE41, 0xEEEF52}, // the blue byte wraps and carries into green
    };
    for (const Case& c : cases) {
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(16, 48);
        setDocument({"", ""});
        viewState.waveEffect = true;
        viewState.lightTheme = c.light;
        viewState.blinkCounter = 50;
        loopState.frameCounter = c.frameCounter;
        EXPECT_EQ(stripePulse(), c.pulse) << "frameCounter " << c.frameCounter;
        composeFrame();
        EXPECT_EQ(spanColour(0, 0, 15), c.caretRow) << "frameCounter " << c.frameCounter;
        EXPECT_EQ(spanColour(16, 0, 15), c.otherRow) << "frameCounter " << c.frameCounter;
        EXPECT_EQ(spanColour(32, 0, 15), c.light ? 0xFFFFFF : 0x000000); // background plain
    }
    viewState.waveEffect = false;
    EXPECT_EQ(stripePulse(), 0);
}

TEST_F(FrameCompositionTest, CaretBlockBlinksEveryFiftyFrames) {
    makeFrameBuffer(64, 16);
    setDocument({""});
    struct Case {
        int blinkCounter;
        bool shown;
    };
    const Case cases[] = {{0, true},   {1, true},   {49, true},   {50, false}, {99, false},
                          {100, true}, {149, true}, {150, false}, {-1, true}};
    for (const Case& c : cases) {
        viewState.blinkCounter = c.blinkCounter;
        composeFrame();
        EXPECT_EQ(spanColour(0, 0, 15), c.shown ? 0x999999 : 0x333333)
            << "blinkCounter " << c.blinkCounter;
        EXPECT_EQ(spanColour(0, 16, 63), 0x333333);
    }
}

TEST_F(FrameCompositionTest, CaretBlockFollowsTheScreenPositionRule) {
    makeFrameBuffer(120, 48);
    setDocument({"", "abc"}, 1);
    documentState.editLine = "";
    documentState.caretCol = 2;
    viewState.scrollCol = 1;
    viewState.showLineNumbers = true;
    viewState.lightTheme = true;
    composeWithGutter();
    // g 34, column 2 with scrollCol 1 at 34 + 16 = 50; the stored row is drawn over it.
    EXPECT_EQ(spanColour(16, 50, 65), 0x000000);
    documentState.lines.replace(1, "");
    composeWithGutter();
    EXPECT_EQ(spanColour(16, 34, 49), 0xDDDDDD);
    EXPECT_EQ(spanColour(16, 50, 65), 0x999999);
    EXPECT_EQ(spanColour(16, 66, 119), 0xDDDDDD);
}

TEST_F(FrameCompositionTest, StoredRowCoversTheEditLine) {
    makeFrameBuffer(80, 16);
    setDocument({"ab"});
    documentState.caretCol = 2;
    composeFrame();
    EXPECT_EQ(spanColour(0, 0, 31), 0xEEEEEE); // the stored row over the edit line's white
    EXPECT_EQ(spanColour(0, 32, 47), 0x999999);

    documentState.editLine = "abc"; // a paste that is not stored yet
    composeFrame();
    EXPECT_EQ(spanColour(0, 0, 31), 0xEEEEEE);
    EXPECT_EQ(spanColour(0, 32, 47), 0xFFFFFF); // the edit line's third cell over the block
}

TEST_F(FrameCompositionTest, EditLineStartsAtColumnZeroOfTheScrolledView) {
    makeFrameBuffer(128, 16);
    setDocument({""});
    documentState.editLine = "abcdef"; // a paste that is not stored yet
    documentState.caretCol = 6;
    viewState.scrollCol = 2;
    viewState.blinkCounter = 50; // caret hidden
    composeFrame();
    // Columns 0 and 1 lie left of the window; columns 2 to 5 fill x = 0 to 63.
    EXPECT_EQ(spanColour(0, 0, 63), 0xFFFFFF);
    EXPECT_EQ(spanColour(0, 64, 127), 0x333333);
}

TEST_F(FrameCompositionTest, DrawLinePlainOrTokenByToken) {
    makeFrameBuffer(96, 32);
    setDocument({"", "ab cd"});
    tokenTables.tokenTexts = {{}, {"ab", "cd"}};
    tokenTables.tokenColumns = {{}, {0, 1, 3, 4}};
    tokenTables.tokenColours = {{}, {0x112233, 0x445566}};
    const int background = 0x7F7F7F;

    fillRect(0, 0, 96, 32, background);
    drawLine(1);
    EXPECT_EQ(spanColour(16, 0, 79), 0xEEEEEE); // the blank is a character like any other
    EXPECT_EQ(spanColour(16, 80, 95), background);
    EXPECT_EQ(spanColour(0, 0, 95), background);

    viewState.lightTheme = true;
    fillRect(0, 0, 96, 32, background);
    drawLine(1);
    EXPECT_EQ(spanColour(16, 0, 79), 0x000000);

    viewState.colouringEnabled = true;
    fillRect(0, 0, 96, 32, background);
    drawLine(1);
    EXPECT_EQ(spanColour(16, 0, 31), 0x112233);
    EXPECT_EQ(spanColour(16, 32, 47), background); // a blank in no token is not drawn
    EXPECT_EQ(spanColour(16, 48, 79), 0x445566);
    EXPECT_EQ(spanColour(16, 80, 95), background);

    fillRect(0, 0, 96, 32, background);
    drawLine(0); // a line without tokens
    EXPECT_EQ(spanColour(0, 0, 95), background);
}

TEST_F(FrameCompositionTest, ColouredRowWithoutTokenEntryDrawsNothing) {
    makeFrameBuffer(64, 32);
    setDocument({"", "ab"});
    viewState.colouringEnabled = true;
    tokenTables.tokenTexts = {{}};
    tokenTables.tokenColumns = {{}};
    tokenTables.tokenColours = {{}};
    drawLine(1);
    EXPECT_EQ(spanColour(16, 0, 63), 0x000000);
}

TEST_F(FrameCompositionTest, ParticlesMoveThenDrawOverEverything) {
    makeFrameBuffer(100, 64);
    setDocument({"", "", ""});
    viewState.showLineNumbers = true;
    addParticle("a", 0, 0, 0.0f, 4.0f, 0);
    runFrame();
    ASSERT_EQ(particles.particleY.size(), 1u);
    EXPECT_EQ(particles.particleY[0], 4); // moved before it was drawn
    // White over the black gutter fill of rows 0 and 1, which is drawn after the rows.
    EXPECT_EQ(spanColour(3, 0, 5), 0x000000);
    EXPECT_EQ(spanColour(4, 0, 15), 0xFFFFFF);
    EXPECT_EQ(spanColour(19, 0, 15), 0xFFFFFF);
    EXPECT_EQ(spanColour(20, 0, 5), 0x000000);
}

TEST_F(FrameCompositionTest, OneEmptyLineDocument) {
    makeFrameBuffer(80, 32);
    setDocument({""});
    viewState.showLineNumbers = true;
    composeWithGutter();
    EXPECT_EQ(spanColour(0, 0, 5), 0x000000);
    EXPECT_EQ(spanColour(0, 6, 21), 0xFFFFFF); // the number 1
    EXPECT_EQ(spanColour(0, 22, 27), 0x000000);
    EXPECT_EQ(spanColour(0, 28, 33), 0x333333);
    EXPECT_EQ(spanColour(0, 34, 49), 0x999999);
    EXPECT_EQ(spanColour(0, 50, 79), 0x333333);
    EXPECT_EQ(spanColour(16, 0, 79), 0x000000);
}

} // namespace
