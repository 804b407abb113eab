#pragma once

#include <cstdint>
#include <string>

// Gives frameBuffer a zeroed client area of width x height (released by resetAllRecords).
void makeFrameBuffer(int width, int height);

// The pixel in window column x, row y (rows counted from the top).
std::uint32_t pixelAt(int x, int y);

// Installs a font directly: bits holds one character per bit, '1' for a set bit.
void setTestFont(int glyphWidth, int glyphHeight, const std::string& charset,
                 const std::string& bits);

// A font of solid width x height glyphs for every printable ASCII character.
void setSolidTestFont(int glyphWidth, int glyphHeight);
