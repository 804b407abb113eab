#include <windows.h>
#include <windowsx.h>

#include "host/input_messages.h"

// The portable code names the platform's numbers itself, so that it builds without
// <windows.h>; these checks keep every one of them equal to the platform's own.
static_assert(wmKeyDown == WM_KEYDOWN);
static_assert(wmKeyUp == WM_KEYUP);
static_assert(wmChar == WM_CHAR);
static_assert(wmSysKeyDown == WM_SYSKEYDOWN);
static_assert(wmMouseMove == WM_MOUSEMOVE);
static_assert(wmLButtonDown == WM_LBUTTONDOWN);
static_assert(wmLButtonUp == WM_LBUTTONUP);
static_assert(wmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(wmRButtonDown == WM_RBUTTONDOWN);
static_assert(wmRButtonUp == WM_RBUTTONUP);
static_assert(wmMButtonDown == WM_MBUTTONDOWN);
static_assert(wmMouseWheel == WM_MOUSEWHEEL);
static_assert(wmMouseHWheel == WM_MOUSEHWHEEL);
static_assert(wmCaptureChanged == WM_CAPTURECHANGED);

static_assert(wmPaint == WM_PAINT);
static_assert(wmClose == WM_CLOSE);
static_assert(wmNcLButtonDown == WM_NCLBUTTONDOWN);
static_assert(wmSysKeyUp == WM_SYSKEYUP);
static_assert(wmSysChar == WM_SYSCHAR);
static_assert(wmRButtonDblClk == WM_RBUTTONDBLCLK);
static_assert(wmMButtonDblClk == WM_MBUTTONDBLCLK);

static_assert(vkBack == VK_BACK);
static_assert(vkTab == VK_TAB);
static_assert(vkReturn == VK_RETURN);
static_assert(vkControl == VK_CONTROL);
static_assert(vkEscape == VK_ESCAPE);
static_assert(vkSpace == VK_SPACE);
static_assert(vkHome == VK_HOME);
static_assert(vkLeft == VK_LEFT);
static_assert(vkUp == VK_UP);
static_assert(vkRight == VK_RIGHT);
static_assert(vkDown == VK_DOWN);
static_assert(vkDelete == VK_DELETE);
static_assert(vkF1 == VK_F1);
static_assert(vkOemPlus == VK_OEM_PLUS);
static_assert(vkOemMinus == VK_OEM_MINUS);
static_assert(vkAdd == VK_ADD);
static_assert(vkOemComma == VK_OEM_COMMA);

// The decoders agree with the platform's macros.
static_assert(mousePositionOf(MAKELPARAM(0x1234, 0xFEDC)).x ==
              GET_X_LPARAM(MAKELPARAM(0x1234, 0xFEDC)));
static_assert(mousePositionOf(MAKELPARAM(0x1234, 0xFEDC)).y ==
              GET_Y_LPARAM(MAKELPARAM(0x1234, 0xFEDC)));
static_assert(mousePositionOf(MAKELPARAM(0xFFD8, 0x0014)).x ==
              GET_X_LPARAM(MAKELPARAM(0xFFD8, 0x0014)));
static_assert(wheelDeltaOf(MAKEWPARAM(0, WHEEL_DELTA)) == WHEEL_DELTA);
static_assert(wheelDeltaOf(MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))) == -WHEEL_DELTA);
