#include "raster/text_drawing.h"

#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "state/program_state.h"

#include <cstdlib>

// Each set font pixel of a glyph is one scale x scale square. With the wave on, a square's blue
// byte walks a triangle over x + frame + bit number, and each font column bobs down by 0 to 4
// pixels in a 160-pixel pattern that moves left one pixel per frame.
//
// The drawing arithmetic is 32-bit and wraps as the machine's does, so that no coordinate,
// frame count or colour a caller passes can overflow into undefined behaviour. Division and
// remainder truncate toward zero, as C++'s / and % do.

namespace {

// The low 32 bits of value, as a signed int.
int wrap32(long long value) {
    return static_cast<int>(value);
}

} // namespace

int findChar(const std::string& text, char c) {
    const std::size_t at = text.find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void drawGlyph(int glyph, int x, int y, int scale, int colour) {
    const BitmapFont& font = bitmapFont;
    // A glyph number outside the font, or one whose bits are not all stored, draws nothing.
    if (font.glyphArea <= 0 || glyph < 0 ||
        static_cast<std::size_t>(glyph) >= font.fontCharset.size()) {
        return;
    }
    const std::size_t firstBit = static_cast<std::size_t>(glyph) * font.glyphArea;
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
        const int phase = wrap32(static_cast<long long>(x) + t + i);
        const int k = std::abs(phase % 256 - 128);
        const int waveColour = wrap32(static_cast<long long>(colour) - colour % 256 + 0x7E77D0 + k);
        const int columnX =
            wrap32(static_cast<long long>(x) + t + static_cast<long long>(scale) * col);
        const int dy = std::abs(columnX / 20 % 8 - 4);
        fillRect(squareX, wrap32(static_cast<long long>(squareY) + dy), scale, scale, waveColour);
    }
}

void drawText(std::string text, int x, int y, int scale, int colour) {
    const long long advance = static_cast<long long>(scale) * bitmapFont.glyphWidth;
    // A cell of no width shows nothing, and the early stop below needs cells that move right.
    // As x is an int and cells only move right, every cell before the stop starts in int range.
    if (advance <= 0) {
        return;
    }
    // A cell that ends at or left of the window's left edge shows nothing either (the wave
    // moves squares only up and down), so the first cell drawn is the first that reaches
    // past x = 0: on a long line scrolled far right, the cells before it are never visited.
    const std::size_t firstVisible =
        x < 0 ? static_cast<std::size_t>(-static_cast<long long>(x) / advance) : 0;
    for (std::size_t k = firstVisible; k < text.size(); ++k) {
        const long long cellX = x + static_cast<long long>(k) * advance;
        // Every later cell lies further right, past the client area too.
        if (cellX >= frameBuffer.clientWidth) {
            break;
        }
        const int g = findChar(bitmapFont.fontCharset, text[k]);
        if (g >= 0) {
            drawGlyph(g, static_cast<int>(cellX), y, scale, colour);
        }
    }
}
