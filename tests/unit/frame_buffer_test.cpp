#include "raster/frame_buffer.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace {

class FillRectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        makeFrameBuffer(8, 6);
    }

    // The window pixels (x, y) that hold colour.
    static std::set<std::pair<int, int>> pixelsOf(std::uint32_t colour) {
        std::set<std::pair<int, int>> found;
        for (int y = 0; y < frameBuffer.clientHeight; ++y) {
            for (int x = 0; x < frameBuffer.clientWidth; ++x) {
                if (pixelAt(x, y) == colour) {
                    found.insert({x, y});
                }
            }
        }
        return found;
    }

    static std::set<std::pair<int, int>> block(int x0, int y0, int x1, int y1) {
        std::set<std::pair<int, int>> cells;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                cells.insert({x, y});
            }
        }
        return cells;
    }
};

TEST_F(FillRectTest, WholeClientAreaSetsEveryPixel) {
    fillRect(0, 0, 8, 6, 0x123456);
    EXPECT_EQ(pixelsOf(0x123456), block(0, 0, 7, 5));
}

TEST_F(FillRectTest, ClipsAtEachEdge) {
    struct Case {
        int x, y, width, height;
        std::set<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {-1, -1, 3, 3, block(0, 0, 1, 1)}, // left and top
        {6, 4, 5, 5, block(6, 4, 7, 5)},   // right and bottom
        {-100, 2, 1000, 1, block(0, 2, 7, 2)},
        {8, 0, 2, 2, {}},  // starts at the right edge
        {0, 6, 2, 2, {}},  // starts at the bottom edge
        {-3, 0, 3, 2, {}}, // ends at column 0
        {0, -2, 2, 2, {}}, // ends at row 0
        {1, 1, 0, 3, {}},  // zero width
        {1, 1, 3, -1, {}}, // negative height
        // Far edges beyond the int range must not wrap into the buffer.
        {INT_MIN, 0, INT_MIN + 5, 2, {}},
        {0, INT_MIN, 2, INT_MIN + 5, {}},
    };
    for (const Case& c : cases) {
        resetAllRecords();
        makeFrameBuffer(8, 6);
        fillRect(c.x, c.y, c.width, c.height, 0xABCDEF);
        EXPECT_EQ(pixelsOf(0xABCDEF), c.expected)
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
    ASSERT_EQ(frameBuffer.pixels, nullptr);
    fillRect(0, 0, 100, 100, 0xFFFFFF);
    fillRect(-5, -5, 10, 10, 0xFFFFFF);
    SUCCEED(); // under the sanitizers a stray write through the null buffer would fail here
}

TEST_F(FillRectTest, HugeExtentsDoNotOverflow) {
    fillRect(2, 3, 0x7FFFFFFF, 0x7FFFFFFF, 0x0000FF);
    EXPECT_EQ(pixelsOf(0x0000FF), block(2, 3, 7, 5));
}

} // namespace
