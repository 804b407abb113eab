#pragma once

#include "host/host.h"

// The window procedure's own decisions; the Win32 edge hands it the client size, the close
// request or the news that the window is gone, and returns 0 for each.

// Takes a new, black pixel block for the client area, also when the size has not changed, and
// describes it for the blit. A 0 x 0 area has no block. If no block can be had for a non-empty
// area, the sizes become 0, so that nothing draws into a buffer that does not exist.
void handleSize(int clientWidth, int clientHeight);

// WM_CLOSE: asks the user, and only OK ends the main loop.
void handleCloseRequest(WindowHandle hwnd);

// WM_DESTROY: the window is already gone, so there is nothing left to ask; the main loop ends
// and no frame draws any more.
void handleWindowDestroyed();
