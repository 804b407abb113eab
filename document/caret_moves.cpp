// Each move keeps the edit-line rule: it stores the line the caret leaves, takes the line it
// enters, clamps the column to that line and stores again. There is no remembered column: a
// column clamped on a short line stays clamped on the next, longer one. The view follows only
// to the left, and Up and Down move it by at most one row per call.
#include "document/caret_moves.h"

#include "document/scroll_rules.h"
#include "state/document_state.h"

namespace {

void storeCaretLine() {
    setLine(documentState.caretRow, documentState.editLine);
}

void takeCaretLine() {
    documentState.editLine = documentState.lines[static_cast<std::size_t>(documentState.caretRow)];
}

void clampCaretColumnToLine() {
    const int length = static_cast<int>(documentState.editLine.size());
    if (documentState.caretCol > length) {
        documentState.caretCol = length;
    }
    if (documentState.caretCol < 0) {
        documentState.caretCol = 0;
    }
}

int lineCount() {
    return static_cast<int>(documentState.lines.size());
}

void enterRow(int row) {
    documentState.caretRow = row;
    takeCaretLine();
    clampCaretColumnToLine();
    bringCaretColumnIntoView();
}

} // namespace

void moveCaretUp() {
    if (documentState.caretRow > 0) {
        storeCaretLine();
        enterRow(documentState.caretRow - 1);
    }
    if (caretRowAboveView()) {
        stepScrollRow(-1);
    }
    storeCaretLine();
}

void moveCaretDown() {
    if (documentState.caretRow < lineCount() - 1) {
        storeCaretLine();
        enterRow(documentState.caretRow + 1);
    }
    if (caretRowBelowView()) {
        stepScrollRow(+1);
    }
    storeCaretLine();
}

void moveCaretToPoint(int docX, int docY) {
    storeCaretLine();
    documentState.caretCol = docX / cellWidth();
    int row = docY / cellHeight();
    if (row >= lineCount()) {
        row = lineCount() - 1;
    }
    if (row < 0) {
        row = 0;
    }
    enterRow(row);
    storeCaretLine();
}
