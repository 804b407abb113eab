#pragma once

#include <string>

// Input as the user gives it, handed to the main loop's real message handler and frame steps
// as the Win32 edge hands it over. The differential test and the benchmarks drive the editor
// through these.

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
