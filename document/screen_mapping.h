#pragma once

#include "host/input_messages.h"

// Between window points and the document: where a document cell is drawn, and what lies under
// a point of the window. The two ways back are not the inverse of the way out, nor of each
// other: each keeps the rounding of the step that uses it, and the columns of the right click
// start where the line stripes start, not where the text does.

// The window position where column col and row row are drawn, with the view as it is now.
int screenX(int col);
int screenY(int row);

// Where the line stripes begin: gutterWidth - 6 with line numbers on, 0 with them off.
int stripesLeftEdge();

// A position in document pixels: the view at scroll 0, 0, without the gutter.
struct DocumentPoint {
    int x;
    int y;
};

// The document pixel under point that the left drag places the caret at: columns counted from
// the gutter offset, each coordinate truncated once as a whole.
DocumentPoint documentPointUnder(MousePosition point);

struct DocumentCell {
    int row;
    int col;
};

// The cell under point that the right-click hit test looks in: columns counted from the
// stripes' left edge, so that a press on the right 6 pixels of a glyph picks the next column;
// each coordinate a quotient plus the scroll, then truncated.
DocumentCell hitTestCellUnder(MousePosition point);
