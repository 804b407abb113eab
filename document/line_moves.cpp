// A word move steps over exactly the run that Ctrl+Backspace or Ctrl+Delete would remove at
// the caret, through the same scans. Each move keeps the caret in view by a rule of its own
// (scroll_rules.h).
#include "document/line_moves.h"

#include "document/scroll_rules.h"
#include "document/word_runs.h"
#include "state/document_state.h"

namespace {

int editLineLength() {
    return static_cast<int>(documentState.editLine.size());
}

// Columns 0 and 1 give column 0 without reading the line.
int wordStartLeftOfCaret() {
    const int col = documentState.caretCol;
    return col <= 1 ? 0 : backwardRunStart(documentState.editLine, col);
}

// The end of the line counts as non-blank, so from there the run is empty.
int wordEndRightOfCaret() {
    const int col = documentState.caretCol;
    return col >= editLineLength() ? editLineLength() : forwardRunEnd(documentState.editLine, col);
}

} // namespace

void moveCaretLeft(bool byWord) {
    if (byWord) {
        documentState.caretCol = wordStartLeftOfCaret();
        bringCaretColumnIntoView();
        return;
    }
    if (documentState.caretCol > 0) {
        --documentState.caretCol;
    }
    scrollLeftOneStep();
}

void moveCaretRight(bool byWord) {
    if (byWord) {
        documentState.caretCol = wordEndRightOfCaret();
        scrollRightToCaretLeftEdge();
        return;
    }
    if (documentState.caretCol < editLineLength()) {
        ++documentState.caretCol;
    }
    scrollRightOneStep();
}
