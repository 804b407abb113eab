#include "shell/window_procedure.h"

#include "raster/frame_buffer.h"
#include "state/program_state.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t bitmapInfoHeaderSize = 40;
constexpr std::uint16_t bitsPerPixel = 32;
constexpr std::uint32_t uncompressedRgb = 0; // BI_RGB

void describePixelsForBlit() {
    BitmapInfoHeader& header = frameBuffer.bitmapInfo.bmiHeader;
    header.biSize = bitmapInfoHeaderSize;
    header.biWidth = frameBuffer.clientWidth;
    // Positive: the rows are stored bottom-up.
    header.biHeight = frameBuffer.clientHeight;
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel;
    header.biCompression = uncompressedRgb;
}

} // namespace

void handleSize(int clientWidth, int clientHeight) {
    // Clamped before the cast to size_t, where a negative side would become a huge count.
    const int width = std::max(clientWidth, 0);
    const int height = std::max(clientHeight, 0);
    releasePixels(frameBuffer.pixels);
    frameBuffer.pixels =
        allocatePixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // An empty area needs no block, so 0 x 480 keeps its height, while a failed allocation for 360
    // x 480 gives 0 x 0.
    const bool haveBuffer = frameBuffer.pixels != nullptr || width == 0 || height == 0;
    frameBuffer.clientWidth = haveBuffer ? width : 0;
    frameBuffer.clientHeight = haveBuffer ? height : 0;
    describePixelsForBlit();
}

void handleCloseRequest(WindowHandle hwnd) {
    if (showMessageBox(hwnd, "Are you sure you want to close?", "Confirm",
                       MessageBoxButtons::OkCancel)) {
        loopState.running = false;
    }
}

void handleWindowDestroyed() {
    loopState.running = false;
    // The loop may run one more frame: with no block it draws nothing and the edge copies
    // nothing to a window that no longer exists.
    handleSize(0, 0);
}
