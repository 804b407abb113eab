#pragma once

// The caret's moves along its line: Left and Right by one column, and with Ctrl by a word run.
// They change only caretCol and scrollCol: nothing is stored, and the caret never leaves its
// line.

void moveCaretLeft(bool byWord);
void moveCaretRight(bool byWord);
