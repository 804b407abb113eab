#pragma once

#include "host/host.h"

#include <cstdint>
#include <ctime>

// The main loop's decisions, which the Win32 edge runs: how a message taken from the queue is
// handled, when a frame is due, and the frame's steps. The edge drains the queue, calls these,
// and copies the finished frame to the window.

// True for the messages that the loop handles itself; every other message is translated and
// dispatched to the window procedure untouched.
bool loopHandles(unsigned message);

// Handles a message that the loop took from the queue; true when the edge must translate it
// and dispatch it to the window procedure.
bool handleLoopMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                       std::intptr_t lParam);

// The pacing test: more than frameInterval milliseconds since the last frame started, or a
// clock reading that cannot follow the last one (the clock wrapped or failed).
bool frameIsDue(std::clock_t now);

// Every step of one frame up to the blit, in order: the counters and the clock, the gutter
// width, the scroll update, the left drag, the right-click word cycle, the composition, and
// the particles' step and drawing. The edge then blits. The mouse steps see every press made
// since the last frame, released or not.
void runFrame();

// rightButtonDown as the previous frame left it, which runFrame hands to the right-click step
// to find the frame on which the button went down. The start-up sets it, and the Win32 edge
// after each blit, so it is a record of the loop's module rather than a local of the entry
// point.
extern bool prevRightButton;

// The end of every frame, and the start-up, take the button state for the next frame.
void rememberRightButton();
