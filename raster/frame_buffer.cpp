#include "raster/frame_buffer.h"

#include <algorithm>

FrameBuffer frameBuffer;

void fillRect(int x, int y, int width, int height, int colour) {
    // The far edges are summed in 64 bits so that no caller's coordinates can overflow.
    const int c0 = std::max(x, 0);
    const int c1 = static_cast<int>(
        std::min<long long>(static_cast<long long>(x) + width, frameBuffer.clientWidth));
    const int r0 = std::max(y, 0);
    const int r1 = static_cast<int>(
        std::min<long long>(static_cast<long long>(y) + height, frameBuffer.clientHeight));
    if (c0 >= c1 || r0 >= r1) {
        return;
    }
    const auto value = static_cast<std::uint32_t>(colour);
    for (int r = r0; r < r1; ++r) {
        std::uint32_t* row =
            frameBuffer.pixels + static_cast<std::ptrdiff_t>(frameBuffer.clientHeight - 1 - r) *
                                     frameBuffer.clientWidth;
        std::fill(row + c0, row + c1, value);
    }
}
