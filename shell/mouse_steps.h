#pragma once

#include <optional>

// The mouse's steps of a frame. The mouse messages only record the position and the buttons;
// what they do to the document happens here, once per frame, after the scroll update. A press
// that was released before the frame counts as held for that one frame, at the point where it
// was made.

// While the left button is held: the caret goes to the cell under the mouse, the blink
// restarts and the document is recoloured, on every frame, moved or not.
void dragCaretToMouse();

struct TokenHit {
    int row;
    int token;
};

// The token of the colour pass in the hit test's cell under the mouse (or under a released
// right press that no frame has seen), if any.
std::optional<TokenHit> tokenUnderMouse();

// On the frame that finds the right button down after one that found it up (prevRightButton,
// the main loop's reading at the end of the last frame), and only while colouring is on: the
// word under the mouse moves one place along its class cycle, and the document is recoloured.
// A press on no token changes nothing.
void cycleWordUnderMouse(bool prevRightButton);

// The end of the frame's mouse steps: the presses made so far have been seen.
void markPressesSeen();
