#include <windows.h>

#include "shell/mouse_messages.h"
#include "shell/window_procedure.h"

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: {
        // The sizes in lParam are not used: the client rectangle is the one truth.
        RECT client = {};
        GetClientRect(hwnd, &client);
        handleSize(client.right - client.left, client.bottom - client.top);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Sent, not posted, so it never reaches the main loop's queue.
        handleCaptureChanged(hwnd, reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CLOSE:
        // Never passed on, so a close never destroys the window.
        handleCloseRequest(hwnd);
        return 0;
    case WM_DESTROY:
        handleWindowDestroyed();
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
