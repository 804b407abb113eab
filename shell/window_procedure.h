#pragma once

#include "host/host.h"

// The window procedure's own decisions; the Win32 edge hands it the client size or the close
// request and returns 0 for both.

// Takes a new, black pixel block for the client area, also when the size has not changed, and
// describes it for the blit. A 0 x 0 area has no block. If no block can be had for a non-empty
// area, the sizes become 0, so that nothing draws into a buffer that does not exist.
void handleSize(int clientWidth, int clientHeight);

// WM_CLOSE and WM_DESTROY: asks the user, and only OK ends the main loop.
void handleCloseRequest(WindowHandle hwnd);
