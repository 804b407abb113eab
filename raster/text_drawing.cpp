#include "raster/text_drawing.h"

#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/glyph_patterns.h"
#include "state/program_state.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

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

namespace {

// The wave's colour before the step of a square's phase is added: the glyph's colour with its
// blue byte taken out and a fixed base put in.
long long waveBaseOf(int colour) {
    return static_cast<long long>(colour) - colour % 256 + 0x7E77D0;
}

// The wave's colour for the square of bit i, and its drop for the font column at col.
int waveColourOf(int colour, int x, int t, int i) {
    const int phase = wrap32(static_cast<long long>(x) + t + i);
    const int k = std::abs(phase % 256 - 128);
    return wrap32(waveBaseOf(colour) + k);
}

int waveDropOf(int x, int t, int scale, int col) {
    const int columnX = wrap32(static_cast<long long>(x) + t + static_cast<long long>(scale) * col);
    return std::abs(columnX / 20 % 8 - 4);
}

// The most a square can drop: 4 pixels, or up to 11 while its column lies left of the wave's
// start.
constexpr int maxWaveDrop = 11;

// Whether every square the glyph can draw lies inside the client area, so that the squares
// need no clipping of their own.
bool glyphCellInside(int x, int y, int scale) {
    const long long right = x + static_cast<long long>(scale) * bitmapFont.glyphWidth;
    const long long bottom = y + static_cast<long long>(scale) * bitmapFont.glyphHeight +
                             (viewState.waveEffect ? maxWaveDrop : 0);
    return frameBuffer.pixels != nullptr && x >= 0 && y >= 0 && scale > 0 &&
           right <= frameBuffer.clientWidth && bottom <= frameBuffer.clientHeight;
}

// The pixel at window point (x, y), which must lie in the client area. Rows are stored
// bottom-up, so a pixel further down the window lies one width earlier.
std::uint32_t* pixelAt(int x, int y) {
    return frameBuffer.pixels +
           static_cast<std::ptrdiff_t>(frameBuffer.clientHeight - 1 - y) * frameBuffer.clientWidth +
           x;
}

// The same squares as fillRect would set, written straight into rows that are known to exist.
void storeSquare(int left, int top, int scale, int colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    for (int r = top; r < top + scale; ++r) {
        std::uint32_t* row = pixelAt(0, r);
        for (int c = left; c < left + scale; ++c) {
            row[c] = value;
        }
    }
}

// Each set bit of the glyph as one square, straight into the pixels when the whole cell lies
// in the client area, through fillRect otherwise.
template <typename Bits>
void drawSquares(const Bits& setBits, int x, int y, int scale, int colour, bool inside) {
    const int t = loopState.frameCounter;
    const bool wave = viewState.waveEffect;
    const std::ptrdiff_t stride = frameBuffer.clientWidth;
    std::uint32_t* const topRow = inside ? pixelAt(0, 0) : nullptr;
    for (const SetBit& bit : setBits) {
        const int squareX = wrap32(x + static_cast<long long>(scale) * bit.col);
        int squareY = wrap32(y + static_cast<long long>(scale) * bit.row);
        int squareColour = colour;
        if (wave) {
            squareColour = waveColourOf(colour, x, t, bit.bitNumber);
            squareY = wrap32(static_cast<long long>(squareY) + waveDropOf(x, t, scale, bit.col));
        }
        if (!inside) {
            fillRect(squareX, squareY, scale, scale, squareColour);
        } else if (scale == 1) {
            topRow[squareX - squareY * stride] = static_cast<std::uint32_t>(squareColour);
        } else {
            storeSquare(squareX, squareY, scale, squareColour);
        }
    }
}

// Zoom 1 without the wave, the cell wholly inside: each set bit is the one pixel at its offset
// from the cell's top-left pixel, the same pixels drawSquares would set, in the same order.
void storePixels(std::span<const SetBit> setBits, int x, int y, int colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    std::uint32_t* const cell = pixelAt(x, y);
    for (const SetBit& bit : setBits) {
        cell[bit.offset] = value;
    }
}

// The wave's pixels of a glyph at zoom 1, each square's colour worked out in full.
void storeWavePixelsNearWrap(std::span<const SetBit> setBits, int x, int y, int colour) {
    const int t = loopState.frameCounter;
    const std::ptrdiff_t stride = frameBuffer.clientWidth;
    std::uint32_t* const cell = pixelAt(x, y);
    for (const SetBit& bit : setBits) {
        cell[bit.offset - waveDropOf(x, t, 1, bit.col) * stride] =
            static_cast<std::uint32_t>(waveColourOf(colour, x, t, bit.bitNumber));
    }
}

// |m - 128| for m = 0 to 255: the wave's blue step for a phase whose remainder by 256 is m.
constexpr std::array<std::uint8_t, 256> waveSteps = [] {
    std::array<std::uint8_t, 256> steps{};
    for (int m = 0; m < 256; ++m) {
        steps[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(m < 128 ? 128 - m : m - 128);
    }
    return steps;
}();

// The same at zoom 1 with the wave on, each font column's drop worked out once for the glyph.
// While the phases x + t + i of the glyph's bits stay in 0 to INT_MAX, a remainder by 256 is the
// low byte, and the colour is the glyph's base colour plus the step of that byte.
void storeWavePixels(std::span<const SetBit> setBits, int x, int y, int colour) {
    const int t = loopState.frameCounter;
    const int firstPhase = wrap32(static_cast<long long>(x) + t);
    if (firstPhase < 0 || firstPhase > INT_MAX - bitmapFont.glyphArea) {
        storeWavePixelsNearWrap(setBits, x, y, colour);
        return;
    }
    const auto base = static_cast<std::uint32_t>(wrap32(waveBaseOf(colour)));
    const std::ptrdiff_t stride = frameBuffer.clientWidth;
    static std::vector<std::ptrdiff_t> columnShift;
    columnShift.resize(static_cast<std::size_t>(bitmapFont.glyphWidth));
    for (int col = 0; col < bitmapFont.glyphWidth; ++col) {
        columnShift[static_cast<std::size_t>(col)] = -waveDropOf(x, t, 1, col) * stride;
    }
    std::uint32_t* const cell = pixelAt(x, y);
    const auto phase = static_cast<unsigned>(firstPhase);
    for (const SetBit& bit : setBits) {
        cell[bit.offset + columnShift[bit.col]] =
            base + waveSteps[(phase + static_cast<unsigned>(bit.bitNumber)) & 255u];
    }
}

// The set bits of the glyph whose bits start at firstBit, found by testing each bit of the font,
// for drawing outside a pattern scope.
const std::vector<SetBit>& testedSetBits(std::size_t firstBit) {
    static std::vector<SetBit> setBits;
    const BitmapFont& font = bitmapFont;
    setBits.clear();
    for (int i = 0; i < font.glyphArea; ++i) {
        if (font.glyphBits[firstBit + static_cast<std::size_t>(i)]) {
            const int col = i % font.glyphWidth;
            const int row = i / font.glyphWidth;
            setBits.push_back({static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row), i,
                               col - static_cast<std::ptrdiff_t>(row) * frameBuffer.clientWidth});
        }
    }
    return setBits;
}

} // namespace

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
    const bool inside = glyphCellInside(x, y, scale);
    if (glyphPatternsInUse()) {
        if (inside && scale == 1 && setBitOffsetsWidth() == frameBuffer.clientWidth) {
            if (viewState.waveEffect) {
                storeWavePixels(setBitsOfGlyph(glyph), x, y, colour);
            } else {
                storePixels(setBitsOfGlyph(glyph), x, y, colour);
            }
        } else {
            drawSquares(setBitsOfGlyph(glyph), x, y, scale, colour, inside);
        }
    } else {
        drawSquares(testedSetBits(firstBit), x, y, scale, colour, inside);
    }
}

void drawText(const std::string& text, int x, int y, int scale, int colour) {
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
    const bool patterns = glyphPatternsInUse();
    for (std::size_t k = firstVisible; k < text.size(); ++k) {
        const long long cellX = x + static_cast<long long>(k) * advance;
        // Every later cell lies further right, past the client area too.
        if (cellX >= frameBuffer.clientWidth) {
            break;
        }
        const int g = patterns ? glyphOfChar(text[k]) : findChar(bitmapFont.fontCharset, text[k]);
        if (g >= 0) {
            drawGlyph(g, static_cast<int>(cellX), y, scale, colour);
        }
    }
}
