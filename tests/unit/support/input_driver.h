#pragma once

#include "colouring/colour_pass_cache.h"
#include "colouring/token_tables.h"
#include "host/host.h"
#include "host/input_messages.h"
#include "shell/mouse_messages.h"
#include "state/document_state.h"

#include <cstdint>
#include <string>

// Input handed to the main loop's real message handler and frame steps as the Win32 edge hands
// it over: the one way the unit tests, the benchmarks, the fuzz target and the soak drive the
// editor. Every message goes to drivenWindow. The functions that give a bool give true when the
// edge must translate and dispatch the message.

inline WindowHandle const drivenWindow = reinterpret_cast<WindowHandle>(0x4b4d);

// Called after every message that the driver sends, when set: the fuzz target and the soak
// check the editor's rules there.
inline void (*afterEachMessage)(unsigned message) = nullptr;

bool sendMessage(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

// WM_KEYDOWN with Ctrl held or not; Ctrl is up again afterwards.
bool pressKey(unsigned key, bool ctrl = false);
bool releaseKey(unsigned key);
// WM_CHAR, as TranslateMessage posts it.
bool typeKey(char c);

bool moveMouse(int x, int y);
bool pressButton(MouseButton button, int x = 0, int y = 0);
bool releaseButton(MouseButton button, int x = 0, int y = 0);
// One WM_MOUSEWHEEL of this delta.
bool turnWheel(int delta);

// A frame as the edge runs it, less the blit: the frame's steps, then the right button's state
// kept for the next frame.
void runEdgeFrame();

// What a user does, in the messages the edge would hand over.

// A character key: its key press, which falls through to a colour pass, then its WM_CHAR;
// Space and Tab: their keys.
void typeKeyAndCharacter(char c);

void pressEnter();
void pressBackspace(bool withCtrl);
void pressDelete(bool withCtrl);
void pressUp();
void pressDown();
void pressLeft();
void pressRight();

// Ctrl+V with text on the clipboard; no store follows.
void pasteText(const std::string& text);

void toggleTheme();     // Ctrl+T
void toggleColouring(); // Ctrl+H

// One frame's mouse steps with the left button held at window position (x, y): the drag and
// its colour pass.
void leftDragFrame(int x, int y);

// A right press at window position (x, y), the frame step that cycles the word under it, and
// the release.
void rightClickCycle(int x, int y);

// Colour passes are seen through the token tables: forget them, send a message with colouring
// on, and a pass has run when every stored line has its entry again.
inline void forgetColourPass() {
    tokenTables = TokenTables{};
    forgetColourPassCache();
}

inline bool colourPassRan() {
    return !tokenTables.tokenTexts.empty() &&
           tokenTables.tokenTexts.size() == documentState.lines.size();
}
