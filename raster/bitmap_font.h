#pragma once

#include <string>
#include <vector>

// Glyph g occupies bits g * glyphArea .. (g + 1) * glyphArea - 1 of glyphBits, row by row from
// the top, each row from the left.
struct BitmapFont {
    std::string fontCharset;
    int glyphWidth = 0;
    int glyphHeight = 0;
    int glyphArea = 0;
    std::vector<bool> glyphBits;
};

extern BitmapFont bitmapFont;

// Largest glyph width or height that a font file may give, in font pixels.
inline constexpr int maxGlyphSize = 256;

struct FontLoadResult {
    bool loaded = false;
    std::string reason; // why the file was refused; empty when loaded
};

// Replaces bitmapFont with the font in the file at path. A file that is refused leaves the
// font in use exactly as it was.
FontLoadResult loadFont(const std::string& path);
