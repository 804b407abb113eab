/*
 * Turns user actions into the messages and frame steps of the real main loop. Key actions go
 * through keyDown, mouse actions pack their position with positionParam, and both reach
 * handleLoopMessage with one fixed window handle. Ctrl and the clipboard text are set in fakeHost
 * before the message goes out, because the message itself carries neither.
 */
#include "tests/unit/support/editor_actions.h"

#include "host/input_messages.h"
#include "shell/main_loop.h"
#include "shell/mouse_steps.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"

#include <cctype>

namespace {

WindowHandle const window = reinterpret_cast<WindowHandle>(0x7e57);

// Ctrl is scripted around this one message only and is up afterwards, whatever it was before.
void keyDown(unsigned key, bool ctrl = false) {
    fakeHost.ctrlHeld = ctrl;
    handleLoopMessage(window, wmKeyDown, key, 0);
    fakeHost.ctrlHeld = false;
}

// The masks keep a negative x out of y's half: (-1, 2) gives 0x0002FFFF.
std::intptr_t positionParam(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<unsigned>(y) & 0xFFFFu) << 16 |
                                      (static_cast<unsigned>(x) & 0xFFFFu));
}

} // namespace

void typeKeyAndCharacter(char c) {
    // Space and Tab are keys of the key map, which gives them no character of their own.
    if (c == ' ' || c == '\t') {
        keyDown(c == ' ' ? vkSpace : vkTab);
        return;
    }
    const auto letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    // 'a' and 'A' send the same key press; their case travels only in the WM_CHAR below.
    keyDown(std::isalpha(letter) ? letterKey(static_cast<char>(letter)) : vkOemComma);
    handleLoopMessage(window, wmChar, static_cast<unsigned char>(c), 0);
}

void pressEnter() {
    keyDown(vkReturn);
}

void pressBackspace(bool withCtrl) {
    keyDown(vkBack, withCtrl);
}

void pressDelete(bool withCtrl) {
    keyDown(vkDelete, withCtrl);
}

void pressUp() {
    keyDown(vkUp);
}

void pressDown() {
    keyDown(vkDown);
}

void pressLeft() {
    keyDown(vkLeft);
}

void pressRight() {
    keyDown(vkRight);
}

void pasteText(const std::string& text) {
    fakeHost.clipboardText = text;
    keyDown(letterKey('V'), true);
}

void toggleTheme() {
    keyDown(letterKey('T'), true);
}

void toggleColouring() {
    keyDown(letterKey('H'), true);
}

void leftDragFrame(int x, int y) {
    handleLoopMessage(window, wmMouseMove, 0, positionParam(x, y));
    handleLoopMessage(window, wmLButtonDown, 0, positionParam(x, y));
    dragCaretToMouse();
}

void rightClickCycle(int x, int y) {
    handleLoopMessage(window, wmMouseMove, 0, positionParam(x, y));
    handleLoopMessage(window, wmRButtonDown, 0, positionParam(x, y));
    // The step compares against the button state from before this press, so that state is renewed
    // only afterwards.
    cycleWordUnderMouse(prevRightButton);
    rememberRightButton();
    handleLoopMessage(window, wmRButtonUp, 0, positionParam(x, y));
    rememberRightButton();
}
