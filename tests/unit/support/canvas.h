#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Gives frameBuffer a zeroed client area of width x height (released by resetAllRecords).
void makeFrameBuffer(int width, int height);

// The pixel in window column x, row y (rows counted from the top).
std::uint32_t pixelAt(int x, int y);

// Pixels by window position (x, y) with their colours.
using Picture = std::map<std::pair<int, int>, std::uint32_t>;

// Every pixel of the buffer that does not hold the background colour.
Picture drawnPixels(std::uint32_t background = 0x000000);

// Adds the part of the width x height rectangle at (x, y) that lies inside the buffer.
void addRect(Picture& picture, int x, int y, int width, int height, std::uint32_t colour);

// Installs a font directly: bits holds one character per bit, '1' for a set bit.
void setTestFont(int glyphWidth, int glyphHeight, const std::string& charset,
                 const std::string& bits);

// A font of solid width x height glyphs for every printable ASCII character.
void setSolidTestFont(int glyphWidth, int glyphHeight);
