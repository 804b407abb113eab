#include <windows.h>

#include "raster/frame_buffer.h"
#include "shell/main_loop.h"
#include "shell/start_up.h"
#include "state/program_state.h"

#include <cstddef>
#include <ctime>

// The frame buffer's header is handed to StretchDIBits as the platform's own.
static_assert(sizeof(BitmapInfoHeader) == sizeof(BITMAPINFOHEADER));
static_assert(offsetof(BitmapInfoHeader, biWidth) == offsetof(BITMAPINFOHEADER, biWidth));
static_assert(offsetof(BitmapInfoHeader, biHeight) == offsetof(BITMAPINFOHEADER, biHeight));
static_assert(offsetof(BitmapInfoHeader, biBitCount) == offsetof(BITMAPINFOHEADER, biBitCount));
static_assert(offsetof(BitmapInfoHeader, biCompression) ==
              offsetof(BITMAPINFOHEADER, biCompression));
static_assert(offsetof(BitmapInfoHeader, biClrImportant) ==
              offsetof(BITMAPINFOHEADER, biClrImportant));

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr WORD iconGroupId = 55;
constexpr int startExitFailure = 1;

bool registerWindowClass() {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconGroupId));
    windowClass.lpszClassName = "Window Class";
    return RegisterClassA(&windowClass) != 0;
}

HWND createWindow(HINSTANCE instance) {
    // The WM_SIZE sent during creation builds the frame buffer before the first frame.
    return CreateWindowExA(0, "Window Class", "Tessavon", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CW_USEDEFAULT, CW_USEDEFAULT, 360, 480, nullptr, nullptr, instance,
                           nullptr);
}

void blit(HDC hdc) {
    if (frameBuffer.pixels == nullptr) {
        return;
    }
    StretchDIBits(hdc, 0, 0, frameBuffer.clientWidth, frameBuffer.clientHeight, 0, 0,
                  frameBuffer.clientWidth, frameBuffer.clientHeight, frameBuffer.pixels,
                  reinterpret_cast<const BITMAPINFO*>(&frameBuffer.bitmapInfo), DIB_RGB_COLORS,
                  SRCCOPY);
}

// Never sleeps: between frames it polls the queue and the clock as fast as it can.
void runMainLoop(HWND hwnd, HDC hdc) {
    MSG msg;
    while (loopState.running) {
        // The queue is drained whole before the next frame, even once running is cleared.
        while (PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE)) {
            if (handleLoopMessage(hwnd, msg.message, msg.wParam, msg.lParam)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (!frameIsDue(std::clock())) {
            continue;
        }
        runFrame();
        blit(hdc);
        rememberRightButton();
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int) {
    if (!registerWindowClass()) {
        return startExitFailure;
    }
    HWND hwnd = createWindow(hInstance);
    if (hwnd == nullptr) {
        return startExitFailure;
    }
    // Kept for the whole run: every frame is copied through it.
    HDC hdc = GetDC(hwnd);
    if (hdc == nullptr) {
        return startExitFailure;
    }
    if (!startUp(hwnd, lpCmdLine)) {
        return startExitFailure;
    }
    runMainLoop(hwnd, hdc);
    return 0;
}
