/*
 * Checks glyph and text drawing pixel by pixel on a small canvas. A test installs a tiny font
 * whose bits are written out as a string, draws, and compares the drawn pixels with a Picture
 * built from rectangles worked out by hand. The wave effect is checked apart, down one column of
 * the canvas, as it changes both the colour and the height of a square. Tests that loop over cases
 * reset all records in between, so the canvas and the font have to be made again for each case.
 */
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/text_drawing.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
class TextDrawingTest : public ::testing::Test {
  protected:
    // The reset replaces frameBuffer, so the canvas is made after it.
    void SetUp() override {
        resetAllRecords();
        makeFrameBuffer(40, 30);
    }
};

TEST_F(TextDrawingTest, FindCharGivesTheFirstIndexOrMinusOne) {
    struct Case {
        std::string text;
        char c;
        int expected;
    };
    // The s suffix keeps the null inside the string, so the search has to go by length and not
    // stop at a terminator. The 0xFF case has a negative value where char is signed.
    const Case cases[] = {
        {"abc", 'b', 1},    {"aXa", 'a', 0},       {"abc", 'z', -1}, {"", 'a', -1},
        {"a\0b"s, '\0', 1}, {"x\xFFy", '\xFF', 1}, {"ab", 'A', -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findChar(c.text, c.c), c.expected) << '"' << c.text << "\" '" << c.c << "'";
    }
}

TEST_F(TextDrawingTest, WaveOffSetsExactlyTheSquaresOfTheSetBits) {
    const char* const rows[] = {"101", "011"};
    struct Case {
        int x, y, scale;
    };
    // The last two cases hang over the canvas: at x 35 and scale 4 the third font column starts at
    // 35 + 2 * 4 = 43, beyond the width of 40.
    const Case cases[] = {{5, 7, 2}, {0, 0, 1}, {-2, -1, 3}, {35, 25, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") scale " +
                     std::to_string(c.scale));
        resetAllRecords();
        makeFrameBuffer(40, 30);
        setTestFont(3, 2, "A", std::string(rows[0]) + rows[1]);
        loopState.frameCounter = 77; // plays no part with the wave off

        drawGlyph(0, c.x, c.y, c.scale, 0x123456);

        Picture expected;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (rows[row][col] == '1') {
                    addRect(expected, c.x + c.scale * col, c.y + c.scale * row, c.scale, c.scale,
                            0x123456);
                }
            }
        }
        EXPECT_EQ(drawnPixels(), expected);
    }
}

TEST_F(TextDrawingTest, DrawTextGivesEveryCharacterItsCell) {
    // 'a' inks its top-left font pixel, 'c' its bottom-right one; 'b' has no glyph.
    setTestFont(2, 2, "ac", "10000001");
    struct Case {
        const char* what;
        std::string text;
        int x, y;
        std::vector<std::pair<int, int>> squares; // top-left corners of the 2 x 2 squares
    };
    // A cell is 2 font pixels times scale 2, so 4 wide. In "abc" from x 1 the 'c' cell starts at 1
    // + 2 * 4 = 9, and its bottom-right font pixel lands at (11, 3). Of the twelve letters only
    // ten fit, as 40 / 4 = 10.
    const Case cases[] = {
        {"a glyph-less character leaves its cell empty", "abc", 1, 1, {{1, 1}, {11, 3}}},
        {"cells left of the client area are clipped", "cac", -8, 0, {{2, 2}}},
        {"text runs on to the right edge",
         std::string(12, 'a'),
         0,
         5,
         {{0, 5}, {4, 5}, {8, 5}, {12, 5}, {16, 5}, {20, 5}, {24, 5}, {28, 5}, {32, 5}, {36, 5}}},
        {"a cell cut by the right edge", "ca", 34, 0, {{36, 2}, {38, 0}}},
        {"empty text", "", 0, 0, {}},
        {"no character of the font", "bbb", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        makeFrameBuffer(40, 30);
        setTestFont(2, 2, "ac", "10000001");

        drawText(c.text, c.x, c.y, 2, 0xABCDEF);

        Picture expected;
        for (const auto& [x, y] : c.squares) {
            addRect(expected, x, y, 2, 2, 0xABCDEF);
        }
        EXPECT_EQ(drawnPixels(), expected);
    }
}

TEST_F(TextDrawingTest, ACharacterTwiceInTheFontDrawsWithItsFirstGlyph) {
    // The first glyph has the bits 10 and the second 01, so drawing the second would ink columns 3
    // to 5 instead of 0 to 2.
    setTestFont(2, 1, "aa", "1001");
    drawText("a", 0, 0, 3, 0x00FF00);
    Picture expected;
    addRect(expected, 0, 0, 3, 3, 0x00FF00);
    EXPECT_EQ(drawnPixels(), expected);
}

TEST_F(TextDrawingTest, DrawsNothingWithoutAGlyphToDraw) {
    setTestFont(2, 2, "ab", "1111"); // the bits of glyph 1 are missing
    const int badGlyphs[] = {-1, 1, 2, INT_MAX, INT_MIN};
    for (int glyph : badGlyphs) {
        drawGlyph(glyph, 0, 0, 2, 0xFFFFFF);
    }
    drawGlyph(0, 0, 0, 0, 0xFFFFFF);
    drawGlyph(0, 0, 0, -2, 0xFFFFFF);
    drawText("aaa", 0, 0, 0, 0xFFFFFF);
    // The wave is switched on to show that it, too, draws nothing for a glyph whose bits are
    // missing.
    viewState.waveEffect = true;
    drawGlyph(1, 0, 0, 2, 0xFFFFFF);
    EXPECT_EQ(drawnPixels(), Picture{});

    resetAllRecords();
    makeFrameBuffer(40, 30);
    drawText("abc", 0, 0, 2, 0xFFFFFF); // no font loaded
    drawGlyph(0, 0, 0, 2, 0xFFFFFF);
    EXPECT_EQ(drawnPixels(), Picture{});
}

TEST_F(TextDrawingTest, WaveColoursAndBobsEachSquare) {
    struct Case {
        const char* what;
        int frameCounter, x, scale, bit, colour;
        std::uint32_t squareColour;
        int dy;
    };
    // For the colour 0xFFFFFF the lowest byte expected is 80 less the sum of frame counter, x and
    // bit index, modulo 256. A sum of 0 gives 0x50, 1 gives 0x4F, 80 gives 0x00, and -300 gives
    // 380 - 256 = 124, or 0x7C.
    const Case cases[] = {
        {"x 0, bit 0", 0, 0, 2, 0, 0xFFFFFF, 0x17E7750, 4},
        {"x 0, bit 1", 0, 0, 2, 1, 0xFFFFFF, 0x17E774F, 4},
        {"x 0, colour 0", 0, 0, 2, 0, 0, 0x7E7850, 4},
        {"x 80: blue wraps and carries into green", 0, 80, 2, 0, 0xFFFFFF, 0x17E7700, 0},
        {"x 80 reached through the frame counter", 5, 75, 2, 0, 0xFFFFFF, 0x17E7700, 0},
        // A square large enough to reach column 0 from x = -300.
        {"x -300", 0, -300, 301, 0, 0xFFFFFF, 0x17E777C, 11},
        {"sums past the largest int wrap", INT_MAX, 0, 1, 0, INT_MAX, 0x807E774F, 2},
        {"wrapped to the smallest int", INT_MAX, 1, 1, 0, INT_MAX, 0x807E7750, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        makeFrameBuffer(200, 24);
        setTestFont(2, 1, "A", "11");
        viewState.waveEffect = true;
        loopState.frameCounter = c.frameCounter;

        drawGlyph(0, c.x, 0, c.scale, c.colour);

        // One column of the square is enough. At x -300 and scale 301 the first square covers
        // columns -300 to 0, so only its last column is on the canvas.
        const int column = std::max(c.x + c.scale * c.bit, 0);
        for (int y = 0; y < frameBuffer.clientHeight; ++y) {
            const bool inSquare = y >= c.dy && y < c.dy + c.scale;
            EXPECT_EQ(pixelAt(column, y), inSquare ? c.squareColour : 0u) << "row " << y;
        }
    }
}

TEST_F(TextDrawingTest, TextAtTheEndsOfTheIntRangeDrawsNothing) {
    setTestFont(2, 2, "A", "1111");
    viewState.waveEffect = true;
    loopState.frameCounter = INT_MAX;
    drawGlyph(0, INT_MAX, INT_MAX, 10, INT_MAX);
    drawGlyph(0, INT_MIN + 5, 0, 10, INT_MIN);
    // At scale 10 a cell is 20 wide, so 1000 letters reach only 20000 pixels from INT_MIN and stay
    // far to the left. From INT_MAX - 5 the second cell already passes the largest int, and must
    // not come back into view by wrapping.
    drawText(std::string(1000, 'A'), INT_MIN, 0, 10, INT_MAX);
    drawText(std::string(1000, 'A'), INT_MAX - 5, 0, 10, INT_MAX);
    drawText(std::string(1000, 'A'), 0, INT_MAX - 5, 10, INT_MAX);
    EXPECT_EQ(drawnPixels(), Picture{});
}

} // namespace
