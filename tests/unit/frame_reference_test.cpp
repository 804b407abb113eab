/*
 * Draws each view twice into the same frame buffer, first with composeFrame and drawParticles,
 * then with reference::compose, and counts the pixels that differ. Both ways read the same global
 * records, so the font, view, document, tokens, particles and gutter width must all be in place
 * before the first drawing and stay unchanged until the second is done. The reference goes from
 * compose through drawText and drawGlyph down to fillRect, which does the clipping. A last test
 * changes the font between two frames.
 */
#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/frame_composition.h"
#include "shell/view_colours.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// The frame as it is composed now, held pixel for pixel against the plain composition: the
// background over the whole window, a stripe for every line, the caret block, the edit line, the
// rows, the gutter, then the particles; every glyph pixel one fillRect, every character looked up
// in the charset. Over a table of views: themes, wave, line numbers, scroll, zoom, particles.

namespace {

namespace reference {

// Keeps the low 32 bits of a sum worked out in 64 bits, since overflow in int arithmetic would be
// undefined: 2147483600 + 100 becomes -2147483596.
int wrap32(long long value) {
    return static_cast<int>(value);
}

void drawGlyph(int glyph, int x, int y, int scale, int colour) {
    const BitmapFont& font = bitmapFont;
    if (font.glyphArea <= 0 || glyph < 0 ||
        static_cast<std::size_t>(glyph) >= font.fontCharset.size()) {
        return;
    }
    // Glyphs lie one after another in glyphBits, row by row. With 4 x 4 glyphs, glyph 2 starts at
    // bit 32, and its bit i = 5 is column 1 of row 1.
    const std::size_t firstBit = static_cast<std::size_t>(glyph) * font.glyphArea;
    // A glyph whose bits would run past the end of the table is skipped whole.
    if (firstBit + font.glyphArea > font.glyphBits.size()) {
        return;
    }
    const int t = loopState.frameCounter;
    for (int i = 0; i < font.glyphArea; ++i) {
        if (!font.glyphBits[firstBit + i]) {
            continue;
        }
        const int col = i % font.glyphWidth;
        const int row = i / font.glyphWidth;
        const int squareX = wrap32(x + static_cast<long long>(scale) * col);
        const int squareY = wrap32(y + static_cast<long long>(scale) * row);
        if (!viewState.waveEffect) {
            fillRect(squareX, squareY, scale, scale, colour);
            continue;
        }
        // A sum of 0 or more gives k from 0 to 128, a negative one up to 383, because % keeps the
        // sign: -300 % 256 is -44, so k is 172.
        const int k = std::abs(wrap32(static_cast<long long>(x) + t + i) % 256 - 128);
        // For a colour of 0 or more this clears the low byte, then adds to the whole number, so
        // bytes can carry: black with k = 48 gives 0x7E7800.
        const int waveColour = wrap32(static_cast<long long>(colour) - colour % 256 + 0x7E77D0 + k);
        const int columnX =
            wrap32(static_cast<long long>(x) + t + static_cast<long long>(scale) * col);
        // The shift depends on the column alone, so a glyph column moves as one piece. It is 4 for
        // columnX 0 to 19, falls to 0 at 80 to 99 and rises again; negative values give 4 to 11.
        const int dy = std::abs(columnX / 20 % 8 - 4);
        fillRect(squareX, wrap32(static_cast<long long>(squareY) + dy), scale, scale, waveColour);
    }
}

void drawText(const std::string& text, int x, int y, int scale, int colour) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const long long cellX = x + static_cast<long long>(k) * scale * bitmapFont.glyphWidth;
        // Cells only move right, so once one starts beyond the int range the rest do too.
        if (cellX > INT_MAX) {
            break;
        }
        // A character missing from the charset leaves its cell blank but still takes up its width.
        const std::size_t g = bitmapFont.fontCharset.find(text[k]);
        if (g != std::string::npos) {
            drawGlyph(static_cast<int>(g), static_cast<int>(cellX), y, scale, colour);
        }
    }
}

// The floor of 1 here and in cellHeight keeps cells from vanishing without a font; compose divides
// by cellHeight().
int cellWidth() {
    return std::max(bitmapFont.glyphWidth * viewState.pixelScale, 1);
}
int cellHeight() {
    return std::max(bitmapFont.glyphHeight * viewState.pixelScale, 1);
}
int x(int col) {
    return (viewState.showLineNumbers ? viewState.gutterWidth : 0) +
           (col - viewState.scrollCol) * cellWidth();
}
// The cast truncates toward zero: row 0 at scrollRow 0.3 with cells 16 high gives -4.8, hence -4,
// where rounding down would give -5.
int y(int row) {
    return static_cast<int>((row - static_cast<double>(viewState.scrollRow)) * cellHeight());
}

// Each step paints over the ones before it, so their order decides the picture. Tokens and
// gutterWidth must already be up to date.
void compose() {
    const ViewColours& colours = viewColours[viewState.lightTheme ? 1 : 0];
    const int width = frameBuffer.clientWidth;
    const int height = frameBuffer.clientHeight;
    const int n = static_cast<int>(documentState.lines.size());
    fillRect(0, 0, width, height, colours.background);
    // A triangle wave between 50 and 100 that repeats every 1000 frames: frame 537 gives 50 + |53
    // - 50| = 53. Negative frames go higher, -300 giving 130.
    const int pulse =
        viewState.waveEffect ? 50 + std::abs((loopState.frameCounter / 10) % 100 - 50) : 0;
    for (int i = 0; i < n; ++i) {
        // The bool factor puts the stripe at x = 0 without line numbers, else 6 pixels left of the
        // text. It is as wide as the window, so fillRect cuts off the overhang.
        fillRect((viewState.gutterWidth - 6) * viewState.showLineNumbers, y(i), width, cellHeight(),
                 (i == documentState.caretRow ? colours.caretRowStripe : colours.otherRowStripe) +
                     pulse);
    }
    if (viewState.blinkCounter % 100 <= 49) {
        fillRect(x(documentState.caretCol), y(documentState.caretRow), cellWidth(), cellHeight(),
                 0x999999);
    }
    drawText(documentState.editLine, x(0), y(documentState.caretRow), viewState.pixelScale,
             colours.editLine);
    // Whole rows that fit, plus one for a row cut off at the bottom: height 222 with cells 14 high
    // gives 15 + 1 = 16.
    const double rowsInView = height / cellHeight() + 1;
    const auto visible = [&](int i) {
        // As unsigned, a negative i becomes huge and fails the test, so a loop that starts above
        // row 0 ends at once.
        return static_cast<unsigned>(i) < static_cast<unsigned>(n) &&
               rowsInView + viewState.scrollRow > i;
    };
    // Rounding down matters above row 0: scrollRow -0.4 gives -1, so neither rows nor line numbers
    // are drawn, while truncation would start at row 0.
    const int first = static_cast<int>(std::floor(viewState.scrollRow));
    for (int i = first; visible(i); ++i) {
        if (!viewState.colouringEnabled) {
            drawText(documentState.lines[i], x(0), y(i), viewState.pixelScale, colours.plainRow);
            continue;
        }
        for (std::size_t j = 0; j < tokenTables.tokenTexts[i].size(); ++j) {
            // tokenColumns holds two entries per token, the first being its start column, so token
            // 1 starts at entry 2.
            drawText(tokenTables.tokenTexts[i][j], x(tokenTables.tokenColumns[i][2 * j]), y(i),
                     viewState.pixelScale, tokenTables.tokenColours[i][j]);
        }
    }
    // Drawn after the rows so that the fill hides text scrolled left under the gutter.
    if (viewState.showLineNumbers) {
        for (int i = first; visible(i); ++i) {
            fillRect(0, y(i), viewState.gutterWidth - 6, cellHeight(), colours.gutterFill);
            const std::string t = std::to_string(i + 1);
            // Right-aligned, ending 12 pixels before gutterWidth: with gutterWidth 38 and cells 10
            // wide, a one-digit number starts at 16.
            drawText(t, viewState.gutterWidth - 12 - cellWidth() * static_cast<int>(t.size()), y(i),
                     viewState.pixelScale, colours.lineNumbers);
        }
    }
    const int particleColour = viewState.lightTheme ? 0x000000 : 0xFFFFFF;
    for (std::size_t p = 0; p < particles.particleText.size(); ++p) {
        drawText(particles.particleText[p], particles.particleX[p], particles.particleY[p],
                 viewState.pixelScale, particleColour);
    }
}

} // namespace reference

// One row of the table below. caretRow indexes the 40 generated lines, so it must lie between 0
// and 39.
struct View {
    const char* name;
    bool shippedFont;
    int width;
    int height;
    int pixelScale;
    bool lightTheme;
    bool waveEffect;
    int frameCounter;
    bool showLineNumbers;
    bool colouringEnabled;
    float scrollRow;
    int scrollCol;
    int blinkCounter;
    int caretRow;
};

// Names must stay distinct once their punctuation and blanks have become underscores, as they
// serve as test names.
const View views[] = {
    {"dark, zoom 1", true, 320, 240, 1, false, false, 0, false, true, 0.0f, 0, 0, 3},
    {"light, line numbers", true, 320, 240, 1, true, false, 0, true, true, 0.0f, 0, 0, 3},
    {"wave at frame 0", true, 320, 240, 1, false, true, 0, true, true, 0.0f, 0, 0, 3},
    {"wave at frame 537, light", true, 320, 240, 1, true, true, 537, true, true, 2.3f, 1, 60, 4},
    {"zoom 2, scrolled", true, 300, 200, 2, false, false, 12, true, true, 5.5f, 2, 0, 7},
    {"zoom 3, wave, colouring off", true, 301, 199, 3, false, true, 99, false, false, 1.0f, 0, 0,
     2},
    {"scrolled above the first row", true, 320, 240, 1, false, false, 0, true, true, -1.0f, 0, 0,
     0},
    {"fraction above the first row", true, 320, 240, 2, true, true, 3, true, true, -0.4f, 0, 0, 0},
    {"near the end", true, 320, 240, 1, false, false, 0, true, true, 35.75f, 0, 0, 39},
    {"beyond the end", true, 320, 240, 1, false, false, 0, true, true, 60.0f, 0, 0, 39},
    {"caret hidden, scrolled right", true, 320, 240, 1, false, false, 0, true, true, 0.0f, 5, 75,
     1},
    {"solid font, zoom 2", false, 333, 222, 2, false, false, 0, true, true, 0.0f, 0, 0, 1},
    {"solid font, wave, negative frame", false, 200, 150, 1, false, true, -300, true, true, 0.0f, 0,
     0, 1},
    {"wave where x + frame wraps", true, 320, 240, 1, false, true, 2147483600, true, true, 0.0f, 0,
     0, 2},
    {"tiny window", true, 7, 5, 1, false, true, 4, true, true, 0.0f, 0, 0, 0},
    {"one-pixel window", true, 1, 1, 2, true, false, 0, true, true, 0.0f, 0, 0, 0},
};

class FrameReferenceTest : public ::testing::TestWithParam<View> {};

TEST_P(FrameReferenceTest, ComposesTheSamePixelsAsThePlainWay) {
    const View& view = GetParam();
    // The records are global, so without this one view's settings and particles would carry over
    // into the next.
    resetAllRecords();
    if (view.shippedFont) {
        ASSERT_TRUE(loadFont(TESSAVON_SOURCE_DIR "/font.txt").loaded);
    } else {
        setSolidTestFont(5, 7);
    }
    makeFrameBuffer(view.width, view.height);
    viewState.pixelScale = view.pixelScale;
    viewState.lightTheme = view.lightTheme;
    viewState.waveEffect = view.waveEffect;
    loopState.frameCounter = view.frameCounter;
    viewState.showLineNumbers = view.showLineNumbers;
    viewState.scrollRow = view.scrollRow;
    viewState.scrollCol = view.scrollCol;
    viewState.blinkCounter = view.blinkCounter;
    viewState.particlesEnabled = true;

    std::vector<std::string> lines;
    // Indent, number and run of # vary from line to line: k = 7 gives 2 blanks and 21 #. The
    // escaped quote, the comment and the final backslash give the colouring difficult input.
    for (int k = 0; k < 40; ++k) {
        lines.push_back(std::string(static_cast<std::size_t>(k % 5), ' ') + "for (int i" +
                        std::to_string(k) + " = 0; \"text\\\" \" + x; ++i) // note " +
                        std::string(static_cast<std::size_t>(k * 3 % 40), '#') + "\\");
    }
    documentState.lines = lines;
    documentState.fileExtension = "cpp";
    setLanguage("cpp");
    documentState.caretRow = view.caretRow;
    // The edit line differs from its stored line, as after a paste.
    documentState.editLine = lines[static_cast<std::size_t>(view.caretRow)] + "\tpasted\r\n";
    documentState.caretCol = 3;
    // Recolouring runs with colouring on for every view; the view's own setting follows, so it
    // affects only the drawing.
    viewState.colouringEnabled = true;
    recolourDocument();
    viewState.colouringEnabled = view.colouringEnabled;
    // Positions run from 20 pixels left of the window to 19 past its width, and from 15 above to
    // 14 past its height, so some texts can be clipped.
    for (int k = 0; k < 12; ++k) {
        spawnParticle("del" + std::to_string(k), (k * 53) % (view.width + 40) - 20,
                      (k * 29) % (view.height + 30) - 15, k % 3 - 1);
    }
    // Needs the final line count and zoom, because the width depends on the number of digits and
    // the cell width.
    computeGutterWidth();

    const std::size_t count = static_cast<std::size_t>(view.width) * view.height;
    // The two drawings start from different fills, so a pixel that composeFrame leaves unpainted
    // can't match by chance.
    std::fill(frameBuffer.pixels, frameBuffer.pixels + count, 0x5A5A5A5Au);
    composeFrame();
    drawParticles();
    // Copied out because the reference draws into the same buffer.
    const std::vector<std::uint32_t> composed(frameBuffer.pixels, frameBuffer.pixels + count);

    std::fill(frameBuffer.pixels, frameBuffer.pixels + count, 0xA5A5A5A5u);
    reference::compose();
    const std::vector<std::uint32_t> expected(frameBuffer.pixels, frameBuffer.pixels + count);

    // A count keeps a failure message short, where comparing the vectors directly could print long
    // pixel lists.
    std::size_t differing = 0;
    for (std::size_t p = 0; p < count; ++p) {
        differing += composed[p] != expected[p] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << view.name;
}

INSTANTIATE_TEST_SUITE_P(Views, FrameReferenceTest, ::testing::ValuesIn(views),
                         [](const ::testing::TestParamInfo<View>& testInfo) {
                             std::string name;
                             for (const char* c = testInfo.param.name; *c != '\0'; ++c) {
                                 // Test names allow only letters, digits and underscores: "dark,
                                 // zoom 1" becomes dark__zoom_1. The cast is needed because
                                 // isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// A font changed between two frames, with the same size and characters: the next frame draws
// the new glyphs.
TEST(FrameReferenceFontTest, AFontChangedBetweenFramesIsDrawnAsItIsNow) {
    resetAllRecords();
    setSolidTestFont(4, 4);
    makeFrameBuffer(64, 32);
    documentState.lines = {"abc"};
    documentState.editLine = "abc";
    // This frame is not compared; it gives composeFrame the chance to keep something of the solid
    // glyphs.
    composeFrame();
    std::string charset = bitmapFont.fontCharset;
    std::string bits(charset.size() * 16, '0');
    // Sets one pixel of 'a', column 1 of row 1; all other glyphs are empty, so any solid cell left
    // over would show.
    bits[static_cast<std::size_t>(charset.find('a')) * 16 + 5] = '1';
    setTestFont(4, 4, charset, bits);
    const std::size_t count = 64u * 32u;
    composeFrame();
    const std::vector<std::uint32_t> composed(frameBuffer.pixels, frameBuffer.pixels + count);
    // The reference also draws particles and composeFrame is called alone here, so the two agree
    // only while there are none.
    reference::compose();
    EXPECT_EQ(composed, std::vector<std::uint32_t>(frameBuffer.pixels, frameBuffer.pixels + count));
}

} // namespace
