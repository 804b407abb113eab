#pragma once

// The two frame steps that draw: the gutter width, and the composition of the whole picture.
//
// Every element is drawn at its computed position through fillRect and drawText, which clip
// to the client area; only the stripes skip the rows that cannot reach into the window. The
// order of the composition is the order in which elements cover each other:
//   background and the stripes behind the document rows (as one layer), the caret block, the
//   edit line, the rows of the visible range, the line-number gutter. The particles come after
//   it, as a step of the frame of their own.
// The gutter comes after the rows so that it hides what horizontal scrolling puts left of the
// text area.

// Rows first .. end - 1 lie in the window (and at most one more, wholly below it). Empty
// when the view starts above the first row or beyond the last.
struct RowRange {
    int first;
    int end;
};

// gutterWidth for this frame: one cell per digit of the line count and 18 pixels, or 0 with
// line numbers off.
void computeGutterWidth();

// The picture of this frame, all but the particles.
void composeFrame();

// One document row, token by token in the token colours while colouring is on.
void drawLine(int row);

RowRange visibleRowRange();

// What the wave effect adds to every stripe colour on this frame; 0 with the wave off.
int stripePulse();
