#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The set bits of every glyph of bitmapFont, listed once, so that drawing a glyph visits its
// set pixels only instead of testing every bit. The list is made from the font as it stands
// when a drawing scope opens, compared bit for bit with the font the list was made from; inside
// the scope (a frame's drawing, during which nothing loads a font) drawGlyph uses it, outside
// any scope it tests the font's bits itself.

struct SetBit {
    std::uint16_t col;
    std::uint16_t row;
    int bitNumber; // i within the glyph, which the wave colour follows
    // Where the pixel of a zoom-1 square lies in frameBuffer.pixels relative to the cell's
    // top-left pixel, for the buffer's width when the scope opened.
    std::ptrdiff_t offset;
};

class GlyphPatternScope {
  public:
    GlyphPatternScope();
    ~GlyphPatternScope();
    GlyphPatternScope(const GlyphPatternScope&) = delete;
    GlyphPatternScope& operator=(const GlyphPatternScope&) = delete;
};

// True inside a scope; then the two functions below describe bitmapFont as it is.
bool glyphPatternsInUse();

// The set bits of glyph g, in bit order; g must be a glyph whose bits are all stored.
std::span<const SetBit> setBitsOfGlyph(int glyph);

// The buffer width the set bits' offsets were made for.
std::ptrdiff_t setBitOffsetsWidth();

// findChar(fontCharset, c).
int glyphOfChar(char c);
