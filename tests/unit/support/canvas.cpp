/*
 * Gives drawing tests a frame buffer, fonts built from strings and a sparse picture of what was
 * drawn. A test makes the buffer, draws, and compares the collected pixels with a picture
 * assembled from rectangles.
 */
#include "tests/unit/support/canvas.h"

#include "host/host.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"

#include <algorithm>

void makeFrameBuffer(int width, int height) {
    frameBuffer.clientWidth = width;
    frameBuffer.clientHeight = height;
    frameBuffer.pixels = allocatePixels(static_cast<std::size_t>(width) * height);
}

// Takes y from the top, while rows are stored bottom-up: in a buffer 10 high, y 0 is stored row 9.
// Coordinates must lie inside the buffer.
std::uint32_t pixelAt(int x, int y) {
    return frameBuffer.pixels[static_cast<std::size_t>(frameBuffer.clientHeight - 1 - y) *
                                  frameBuffer.clientWidth +
                              x];
}

Picture drawnPixels(std::uint32_t background) {
    Picture picture;
    for (int y = 0; y < frameBuffer.clientHeight; ++y) {
        for (int x = 0; x < frameBuffer.clientWidth; ++x) {
            // Pixels drawn in the background colour can't be told from untouched ones and are left
            // out.
            if (pixelAt(x, y) != background) {
                picture[{x, y}] = pixelAt(x, y);
            }
        }
    }
    return picture;
}

void addRect(Picture& picture, int x, int y, int width, int height, std::uint32_t colour) {
    // Clipped to the buffer, as drawnPixels never reports a point outside it. Later rectangles
    // overwrite earlier ones.
    for (int row = std::max(y, 0); row < y + height && row < frameBuffer.clientHeight; ++row) {
        for (int col = std::max(x, 0); col < x + width && col < frameBuffer.clientWidth; ++col) {
            picture[{col, row}] = colour;
        }
    }
}

void setTestFont(int glyphWidth, int glyphHeight, const std::string& charset,
                 const std::string& bits) {
    bitmapFont.glyphWidth = glyphWidth;
    bitmapFont.glyphHeight = glyphHeight;
    bitmapFont.glyphArea = glyphWidth * glyphHeight;
    bitmapFont.fontCharset = charset;
    bitmapFont.glyphBits.clear();
    for (char c : bits) {
        bitmapFont.glyphBits.push_back(c == '1');
    }
}

void setSolidTestFont(int glyphWidth, int glyphHeight) {
    std::string charset;
    // 95 printable ASCII characters; at 8 x 8 that makes 6080 set bits.
    for (char c = 0x20; c <= 0x7E; ++c) {
        charset += c;
    }
    setTestFont(glyphWidth, glyphHeight, charset,
                std::string(charset.size() * glyphWidth * glyphHeight, '1'));
}
