#include "raster/frame_buffer.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

class FillRectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        makeFrameBuffer(8, 6);
    }
};

TEST_F(FillRectTest, FillsWhatLiesInsideTheClientArea) {
    struct Case {
        int x, y, width, height;
        int insideX, insideY, insideWidth, insideHeight; // the pixels that take the colour
    };
    const Case cases[] = {
        {0, 0, 8, 6, 0, 0, 8, 6},       // the whole client area
        {-1, -1, 3, 3, 0, 0, 2, 2},     // clipped left and top
        {6, 4, 5, 5, 6, 4, 2, 2},       // clipped right and bottom
        {-100, 2, 1000, 1, 0, 2, 8, 1}, // clipped at both sides
        {8, 0, 2, 2, 0, 0, 0, 0},       // starts at the right edge
        {0, 6, 2, 2, 0, 0, 0, 0},       // starts at the bottom edge
        {-3, 0, 3, 2, 0, 0, 0, 0},      // ends at column 0
        {0, -2, 2, 2, 0, 0, 0, 0},      // ends at row 0
        {1, 1, 0, 3, 0, 0, 0, 0},       // zero width
        {1, 1, 3, -1, 0, 0, 0, 0},      // negative height
        // Far edges beyond the int range must neither wrap into the buffer nor lose it.
        {2, 3, INT_MAX, INT_MAX, 2, 3, 6, 3},
        {INT_MIN, 0, INT_MIN + 5, 2, 0, 0, 0, 0},
        {0, INT_MIN, 2, INT_MIN + 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        resetAllRecords();
        makeFrameBuffer(8, 6);
        fillRect(c.x, c.y, c.width, c.height, 0xABCDEF);
        Picture expected;
        addRect(expected, c.insideX, c.insideY, c.insideWidth, c.insideHeight, 0xABCDEF);
        EXPECT_EQ(drawnPixels(), expected)
            << "fillRect(" << c.x << ", " << c.y << ", " << c.width << ", " << c.height << ")";
    }
}

TEST_F(FillRectTest, RowsAreStoredBottomUp) {
    fillRect(0, 0, 1, 1, 0x111111);
    fillRect(0, 5, 1, 1, 0x222222);
    EXPECT_EQ(frameBuffer.pixels[(6 - 1) * 8], 0x111111u);
    EXPECT_EQ(frameBuffer.pixels[0], 0x222222u);
}

TEST_F(FillRectTest, StoresTheColourUnchangedIncludingTheTopByte) {
    fillRect(2, 2, 1, 1, static_cast<int>(0xFF7E77D0u));
    EXPECT_EQ(pixelAt(2, 2), 0xFF7E77D0u);
}

TEST_F(FillRectTest, EmptyClientAreaTouchesNothing) {
    resetAllRecords();
    // A block that an empty client area must not reach, whatever the rectangle.
    std::vector<std::uint32_t> block(64, 0x5A5A5A);
    const int sizes[][2] = {{0, 0}, {0, 6}, {8, 0}};
    for (const auto& size : sizes) {
        frameBuffer.pixels = block.data();
        frameBuffer.clientWidth = size[0];
        frameBuffer.clientHeight = size[1];
        fillRect(0, 0, 100, 100, 0xFFFFFF);
        fillRect(-5, -5, 10, 10, 0xFFFFFF);
        EXPECT_EQ(block, std::vector<std::uint32_t>(64, 0x5A5A5A)) << size[0] << " x " << size[1];
    }
    // Without a block at all, as after a failed allocation: a write would crash the test.
    frameBuffer = FrameBuffer{};
    fillRect(0, 0, 100, 100, 0xFFFFFF);
}

} // namespace
