#include "raster/frame_buffer.h"

#include <algorithm>

FrameBuffer frameBuffer;

void fillRect(int x, int y, int width, int height, int colour) {
    // The far edges are summed and compared in 64 bits so that no caller's coordinates can
    // overflow or wrap into the buffer.
    const long long c0 = std::max(x, 0);
    const long long c1 =
        std::min<long long>(static_cast<long long>(x) + width, frameBuffer.clientWidth);
    const long long r0 = std::max(y, 0);
    const long long r1 =
        std::min<long long>(static_cast<long long>(y) + height, frameBuffer.clientHeight);
    if (c0 >= c1 || r0 >= r1) {
        return;
    }
    const auto value = static_cast<std::uint32_t>(colour);
    for (long long r = r0; r < r1; ++r) {
        std::uint32_t* row =
            frameBuffer.pixels +
            static_cast<std::ptrdiff_t>(frameBuffer.clientHeight - 1 - r) * frameBuffer.clientWidth;
        std::fill(row + c0, row + c1, value);
    }
}
