#pragma once

#include <cstdint>

// The message and key numbers of the platform that the portable code handles, and the one
// place where their wParam and lParam are taken apart. host/input_messages_win32.cpp checks
// every number against <windows.h>.

inline constexpr unsigned wmKeyDown = 0x100;
inline constexpr unsigned wmKeyUp = 0x101;
inline constexpr unsigned wmChar = 0x102;
inline constexpr unsigned wmSysKeyDown = 0x104;
inline constexpr unsigned wmMouseMove = 0x200;
inline constexpr unsigned wmLButtonDown = 0x201;
inline constexpr unsigned wmLButtonUp = 0x202;
inline constexpr unsigned wmLButtonDblClk = 0x203;
inline constexpr unsigned wmRButtonDown = 0x204;
inline constexpr unsigned wmRButtonUp = 0x205;
inline constexpr unsigned wmMButtonDown = 0x207;
inline constexpr unsigned wmMouseWheel = 0x20A;
inline constexpr unsigned wmMouseHWheel = 0x20E;
inline constexpr unsigned wmCaptureChanged = 0x215;

// Messages that the loop hands on to the window unread.
inline constexpr unsigned wmPaint = 0x00F;
inline constexpr unsigned wmClose = 0x010;
inline constexpr unsigned wmNcLButtonDown = 0x0A1;
inline constexpr unsigned wmSysKeyUp = 0x105;
inline constexpr unsigned wmSysChar = 0x106;
inline constexpr unsigned wmRButtonDblClk = 0x206;
inline constexpr unsigned wmMButtonDblClk = 0x209;

inline constexpr unsigned vkBack = 0x08;
inline constexpr unsigned vkTab = 0x09;
inline constexpr unsigned vkReturn = 0x0D;
inline constexpr unsigned vkControl = 0x11;
inline constexpr unsigned vkEscape = 0x1B;
inline constexpr unsigned vkSpace = 0x20;
inline constexpr unsigned vkHome = 0x24;
inline constexpr unsigned vkLeft = 0x25;
inline constexpr unsigned vkUp = 0x26;
inline constexpr unsigned vkRight = 0x27;
inline constexpr unsigned vkDown = 0x28;
inline constexpr unsigned vkDelete = 0x2E;
inline constexpr unsigned vkF1 = 0x70;
inline constexpr unsigned vkOemPlus = 0xBB;
inline constexpr unsigned vkOemMinus = 0xBD;

// Keys that the key map leaves alone, named for its tests.
inline constexpr unsigned vkAdd = 0x6B;      // keypad +
inline constexpr unsigned vkOemComma = 0xBC; // the ',' key

// A letter key's code is its capital's, 'A' (0x41) to 'Z' (0x5A); the platform names none of
// them.
constexpr unsigned letterKey(char capital) {
    return static_cast<unsigned char>(capital);
}

struct MousePosition {
    int x;
    int y;
};

// WM_MOUSEMOVE and the button messages: the low and the high 16 bits of lParam, both signed,
// since a window that holds the mouse capture is told of points left of and above it; bits
// above 32 play no part.
constexpr MousePosition mousePositionOf(std::intptr_t lParam) {
    const auto bits = static_cast<std::uintptr_t>(lParam);
    return {static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu)),
            static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 16) & 0xFFFFu))};
}

// WM_MOUSEWHEEL: the high 16 bits of wParam as a signed number.
constexpr int wheelDeltaOf(std::uintptr_t wParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((wParam >> 16) & 0xFFFFu));
}

// WM_KEYDOWN: the virtual-key code.
constexpr unsigned keyCodeOf(std::uintptr_t wParam) {
    return static_cast<unsigned>(wParam & 0xFFFFu);
}

// WM_CHAR: a single-byte character of the system code page, the low 8 bits.
constexpr char characterOf(std::uintptr_t wParam) {
    return static_cast<char>(static_cast<unsigned char>(wParam & 0xFFu));
}
