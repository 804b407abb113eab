#pragma once

#include "host/host.h"

#include <cstdint>

// The mouse messages record the pointer and the buttons for the frame's steps. While a button
// is held the window holds the mouse capture, so that its release reaches the window wherever
// the pointer is; every point is clamped to the client area first, so a drag past an edge acts
// as a drag to that edge.

enum class MouseButton { Left, Right };

void handleMouseMove(std::intptr_t lParam);

// The press is also kept for the next frame, with its own point, in case its release comes
// before that frame. The first button to go down takes the capture.
void handleButtonPress(WindowHandle window, MouseButton button, std::intptr_t lParam);

// The capture is given back once no button is held.
void handleButtonRelease(MouseButton button);

// The capture passed to newOwner (a dialog, another program, or nothing): no release will come,
// so both buttons go up as a release would make them. A change to the window itself is none.
void handleCaptureChanged(WindowHandle window, WindowHandle newOwner);
