#include "shell/mouse_messages.h"

#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "state/program_state.h"

#include <algorithm>

namespace {

// The last pixel of a side of 0 is 0 too: a minimised window still gets a point to record.
int clampToSide(int value, int side) {
    return std::clamp(value, 0, std::max(side - 1, 0));
}

MousePosition clientPointOf(std::intptr_t lParam) {
    const MousePosition point = mousePositionOf(lParam);
    return {clampToSide(point.x, frameBuffer.clientWidth),
            clampToSide(point.y, frameBuffer.clientHeight)};
}

bool anyButtonHeld() {
    return mouseState.leftButtonDown || mouseState.rightButtonDown;
}

} // namespace

void handleMouseMove(std::intptr_t lParam) {
    const MousePosition point = clientPointOf(lParam);
    mouseState.mouseX = point.x;
    mouseState.mouseY = point.y;
}

void handleButtonPress(WindowHandle window, MouseButton button, std::intptr_t lParam) {
    // A second button pressed while one is held finds the capture already taken.
    if (!anyButtonHeld()) {
        captureMouse(window);
    }
    const MousePosition point = clientPointOf(lParam);
    const bool left = button == MouseButton::Left;
    (left ? mouseState.leftButtonDown : mouseState.rightButtonDown) = true;
    (left ? mouseState.leftPress : mouseState.rightPress) = {true, point.x, point.y};
}

void handleButtonRelease(MouseButton button) {
    bool& down =
        button == MouseButton::Left ? mouseState.leftButtonDown : mouseState.rightButtonDown;
    // A release without its press (the press went to another window) leaves the capture alone.
    if (!down) {
        return;
    }
    down = false;
    if (!anyButtonHeld()) {
        releaseMouseCapture();
    }
}

void handleCaptureChanged(WindowHandle window, WindowHandle newOwner) {
    if (newOwner == window) {
        return;
    }
    mouseState.leftButtonDown = false;
    mouseState.rightButtonDown = false;
}
