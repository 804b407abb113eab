#pragma once

#include <string>

// Input as the user gives it, each with the colour passes the editor runs for it. The tests and
// the benchmarks drive the editor through these.

// A character key: the key press that falls through (one colour pass), then the character.
void typeCharacter(char c);

void pressEnter();
void pressBackspace(bool withCtrl);
void pressDelete(bool withCtrl);
void pressUp();
void pressDown();

// Ctrl+V with text on the clipboard; no store follows.
void pasteText(const std::string& text);

void toggleTheme();     // Ctrl+T
void toggleColouring(); // Ctrl+H

// A frame's left-drag step with the button held at window position (x, y).
void leftDragStep(int x, int y);

// The right-click cycle of the word at window position (x, y).
void rightClickCycle(int x, int y);
