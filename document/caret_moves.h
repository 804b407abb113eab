#pragma once

void moveCaretUp();
void moveCaretDown();

// docX, docY: a position in document pixels (the view at scroll 0, 0, without the gutter).
void moveCaretToPoint(int docX, int docY);
