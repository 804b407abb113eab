/*
 * Turns the font's bit table into a list of set bits per glyph, each with its offset in the frame
 * buffer, so that a reader can skip the clear bits. Opening the outermost GlyphPatternScope
 * compares the cached copy with bitmapFont and the buffer width and rebuilds only what differs.
 * Nested scopes check nothing, so a font or width changed inside an open scope is not noticed
 * until a later outermost one.
 */
#include "raster/glyph_patterns.h"

#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"

#include <array>

namespace {

struct GlyphPatterns {
    // The font the lists were made from.
    std::string charset;
    int width = 0;
    int height = 0;
    int area = 0;
    std::vector<bool> bits;

    std::ptrdiff_t stride = 0;            // the buffer width the offsets are for
    std::vector<std::size_t> firstSetBit; // per glyph, and one past the last
    std::vector<SetBit> setBits;
    std::array<int, 256> glyphOf{};
};

GlyphPatterns patterns;
int openScopes = 0;

bool madeFrom(const BitmapFont& font) {
    return patterns.width == font.glyphWidth && patterns.height == font.glyphHeight &&
           patterns.area == font.glyphArea && patterns.charset == font.fontCharset &&
           patterns.bits == font.glyphBits;
}

void makeFrom(const BitmapFont& font) {
    patterns.charset = font.fontCharset;
    patterns.width = font.glyphWidth;
    patterns.height = font.glyphHeight;
    patterns.area = font.glyphArea;
    patterns.bits = font.glyphBits;
    patterns.firstSetBit.clear();
    patterns.setBits.clear();
    patterns.glyphOf.fill(-1);
    // Going backwards lets the first of duplicate characters win: in "aba", 'a' is set to 2 and
    // then to 0.
    for (std::size_t g = font.fontCharset.size(); g-- > 0;) {
        patterns.glyphOf[static_cast<unsigned char>(font.fontCharset[g])] = static_cast<int>(g);
    }
    if (font.glyphArea <= 0) {
        return;
    }
    const auto area = static_cast<std::size_t>(font.glyphArea);
    // Only glyphs whose bits are all present get a list: an area of 6 with 20 bits gives at most
    // 3.
    const std::size_t storedGlyphs =
        std::min(font.fontCharset.size(), font.glyphBits.size() / area);
    for (std::size_t g = 0; g < storedGlyphs; ++g) {
        patterns.firstSetBit.push_back(patterns.setBits.size());
        for (int i = 0; i < font.glyphArea; ++i) {
            if (font.glyphBits[g * area + static_cast<std::size_t>(i)]) {
                // At width 5, bit 12 is column 2 of row 2; the offset stays 0 until placeFor fills
                // it in.
                patterns.setBits.push_back({static_cast<std::uint16_t>(i % font.glyphWidth),
                                            static_cast<std::uint16_t>(i / font.glyphWidth), i, 0});
            }
        }
    }
    // This closing entry lets the last glyph find its end at g + 1, as the others do.
    patterns.firstSetBit.push_back(patterns.setBits.size());
}

// Rows are stored bottom-up, so a pixel further down the window lies one width earlier.
void placeFor(std::ptrdiff_t stride) {
    for (SetBit& bit : patterns.setBits) {
        // Column 2 of row 2 at stride 100 gives -198.
        bit.offset = bit.col - static_cast<std::ptrdiff_t>(bit.row) * stride;
    }
    patterns.stride = stride;
}

} // namespace

GlyphPatternScope::GlyphPatternScope() {
    if (openScopes++ > 0) {
        return;
    }
    if (!madeFrom(bitmapFont)) {
        makeFrom(bitmapFont);
        placeFor(frameBuffer.clientWidth);
    } else if (patterns.stride != frameBuffer.clientWidth) {
        // Columns and rows do not depend on the buffer width, so the offsets alone are redone.
        placeFor(frameBuffer.clientWidth);
    }
}

GlyphPatternScope::~GlyphPatternScope() {
    --openScopes;
}

bool glyphPatternsInUse() {
    return openScopes > 0;
}

// Needs a glyph that has a list; the span points into setBits and does not outlive the next
// rebuild.
std::span<const SetBit> setBitsOfGlyph(int glyph) {
    const auto g = static_cast<std::size_t>(glyph);
    return std::span<const SetBit>(patterns.setBits)
        .subspan(patterns.firstSetBit[g], patterns.firstSetBit[g + 1] - patterns.firstSetBit[g]);
}

std::ptrdiff_t setBitOffsetsWidth() {
    return patterns.stride;
}

int glyphOfChar(char c) {
    // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
    return patterns.glyphOf[static_cast<unsigned char>(c)];
}
