#pragma once

#include <cstdint>
#include <vector>

// One square image of an icon, 1 to 256 pixels a side: size x size pixels 0xAARRGGBB with straight
// (not premultiplied) alpha, the top row first.
struct IconImage {
    int size = 0;
    std::vector<std::uint32_t> pixels;
};

constexpr std::uint32_t iconDirectoryBytes = 6;
constexpr std::uint32_t iconEntryBytes = 16;
constexpr std::uint32_t dibHeaderBytes = 40;

// The image as an icon stores it: a BITMAPINFOHEADER of double height, the 32-bit pixels
// bottom-up, then the 1-bit AND mask bottom-up with each row padded to 32 bits.
std::vector<std::uint8_t> iconDib(const IconImage& image);

// A whole .ico file: the directory, one entry per image in the given order, then the images.
std::vector<std::uint8_t> iconFile(const std::vector<IconImage>& images);
