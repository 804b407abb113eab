#pragma once

#include <cstdint>

// The fields of BITMAPINFOHEADER that the blit needs, in its order and widths, so the
// Windows edge can hand the record to StretchDIBits as it stands.
struct BitmapInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

struct BitmapInfo {
    BitmapInfoHeader bmiHeader;
};

// Rows are stored bottom-up: window row r (from the top) starts at index
// (clientHeight - 1 - r) * clientWidth.
struct FrameBuffer {
    std::uint32_t* pixels = nullptr;
    int clientWidth = 0;
    int clientHeight = 0;
    BitmapInfo bitmapInfo;
};

extern FrameBuffer frameBuffer;

void fillRect(int x, int y, int width, int height, int colour);
