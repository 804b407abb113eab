/*
 * Drives the editor by sending messages through its real handler and running its frame steps. The
 * keyboard and mouse functions all end in sendMessage, which also calls the afterEachMessage hook,
 * so a check set there sees each message of a longer action. The user actions at the end are built
 * from these smaller functions. Ctrl and the clipboard are scripted in fakeHost, and the right
 * button's previous state must be remembered after the step that reads it.
 */
#include "tests/unit/support/input_driver.h"

#include "shell/main_loop.h"
#include "shell/mouse_steps.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"

#include <cctype>

namespace {

unsigned buttonMessage(MouseButton button, bool down) {
    if (button == MouseButton::Left) {
        return down ? wmLButtonDown : wmLButtonUp;
    }
    return down ? wmRButtonDown : wmRButtonUp;
}

// The lParam of a client position: its two 16-bit halves, negative ones included.
std::intptr_t positionParam(int x, int y) {
    // Without the masks the sign bits of a negative x would spill into y's half: (-1, 2) gives
    // 0x0002FFFF.
    return static_cast<std::intptr_t>((static_cast<unsigned>(y) & 0xFFFFu) << 16 |
                                      (static_cast<unsigned>(x) & 0xFFFFu));
}

} // namespace

// The hook runs once the handler has returned, so it sees the state the message left behind.
bool sendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    const bool dispatched = handleLoopMessage(drivenWindow, message, wParam, lParam);
    if (afterEachMessage != nullptr) {
        afterEachMessage(message);
    }
    return dispatched;
}

// Ctrl is still held while the hook runs and goes up only afterwards.
bool pressKey(unsigned key, bool ctrl) {
    fakeHost.ctrlHeld = ctrl;
    const bool dispatched = sendMessage(wmKeyDown, key);
    fakeHost.ctrlHeld = false;
    return dispatched;
}

bool releaseKey(unsigned key) {
    return sendMessage(wmKeyUp, key);
}

bool typeKey(char c) {
    // The cast keeps bytes from 0x80 up positive; a signed char would otherwise widen to a huge
    // wParam.
    return sendMessage(wmChar, static_cast<unsigned char>(c));
}

bool moveMouse(int x, int y) {
    return sendMessage(wmMouseMove, 0, positionParam(x, y));
}

bool pressButton(MouseButton button, int x, int y) {
    return sendMessage(buttonMessage(button, true), 0, positionParam(x, y));
}

bool releaseButton(MouseButton button, int x, int y) {
    return sendMessage(buttonMessage(button, false), 0, positionParam(x, y));
}

bool turnWheel(int delta) {
    // The delta sits in the high half of wParam as 16 bits, so -120 travels as 0xFF88; the low
    // half stays 0.
    return sendMessage(wmMouseWheel, std::uintptr_t{static_cast<std::uint16_t>(delta)} << 16);
}

void runEdgeFrame() {
    runFrame();
    rememberRightButton();
}

void typeKeyAndCharacter(char c) {
    // Space and Tab are keys of the key map, which gives them no character of their own.
    if (c == ' ' || c == '\t') {
        pressKey(c == ' ' ? vkSpace : vkTab);
        return;
    }
    // toupper is undefined for negative values other than EOF, hence the inner cast.
    const auto letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    // Any character that isn't a letter is pressed as the comma key; the character itself arrives
    // through typeKey.
    pressKey(std::isalpha(letter) ? letterKey(static_cast<char>(letter)) : vkOemComma);
    typeKey(c);
}

void pressEnter() {
    pressKey(vkReturn);
}

void pressBackspace(bool withCtrl) {
    pressKey(vkBack, withCtrl);
}

void pressDelete(bool withCtrl) {
    pressKey(vkDelete, withCtrl);
}

void pressUp() {
    pressKey(vkUp);
}

void pressDown() {
    pressKey(vkDown);
}

void pressLeft() {
    pressKey(vkLeft);
}

void pressRight() {
    pressKey(vkRight);
}

void pasteText(const std::string& text) {
    fakeHost.clipboardText = text;
    pressKey(letterKey('V'), true);
}

void toggleTheme() {
    pressKey(letterKey('T'), true);
}

void toggleColouring() {
    pressKey(letterKey('H'), true);
}

// No release is sent, so the button is still down when the drag step runs.
void leftDragFrame(int x, int y) {
    moveMouse(x, y);
    pressButton(MouseButton::Left, x, y);
    dragCaretToMouse();
}

void rightClickCycle(int x, int y) {
    moveMouse(x, y);
    pressButton(MouseButton::Right, x, y);
    cycleWordUnderMouse(prevRightButton);
    // Remembered once after the press and again after the release, so the next click starts from a
    // button that is up.
    rememberRightButton();
    releaseButton(MouseButton::Right, x, y);
    rememberRightButton();
}
