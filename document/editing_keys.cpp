// Backspace, Delete and Enter on the caret line held in editLine. A deletion hands the text
// it removes to the falling-text particles at the place where that text was drawn, so the
// position is taken with the view as it stood on entry, before the text or the view changes.
// The deletions do not store editLine; the key handling that calls them stores right after.
#include "document/editing_keys.h"

#include "document/screen_mapping.h"
#include "document/scroll_rules.h"
#include "document/word_runs.h"
#include "raster/particles.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <string>

namespace {

constexpr int backspaceDrift = +1;
constexpr int deleteDrift = -1;

void deleteBeforeCaret(bool byWord) {
    std::string& line = documentState.editLine;
    const int col = documentState.caretCol;
    const int start = byWord ? backwardRunStart(line, col) : col - 1;
    const std::string removed =
        line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(col - start));
    spawnParticle(removed, screenX(start), screenY(documentState.caretRow), backspaceDrift);
    line.erase(static_cast<std::size_t>(start), removed.size());
    documentState.caretCol = start;
    if (byWord) {
        bringCaretColumnIntoView();
    } else {
        scrollLeftOneStep();
    }
}

// Joins the caret line onto the line above. Its stored entry is the one removed, so a stale
// copy left by a paste is dropped and the live text in editLine is kept.
void joinWithLineAbove() {
    if (!eraseLine(documentState.caretRow)) {
        return;
    }
    const std::size_t oldLength = documentState.editLine.size();
    --documentState.caretRow;
    const auto above = static_cast<std::size_t>(documentState.caretRow);
    documentState.editLine = documentState.lines[above] + documentState.editLine;
    documentState.lines.replace(above, std::string());
    documentState.caretCol = static_cast<int>(documentState.editLine.size() - oldLength);
    bringCaretColumnIntoView();
    applyFillRule();
}

void deleteAtCaret(bool byWord) {
    std::string& line = documentState.editLine;
    const int col = documentState.caretCol;
    const int end = byWord ? forwardRunEnd(line, col) : col + 1;
    const std::string removed =
        line.substr(static_cast<std::size_t>(col), static_cast<std::size_t>(end - col));
    spawnParticle(removed, screenX(col), screenY(documentState.caretRow), deleteDrift);
    line.erase(static_cast<std::size_t>(col), removed.size());
}

// Appends the next line to the caret line. Unlike the Backspace join, the view stays put.
void joinWithLineBelow() {
    const int next = documentState.caretRow + 1;
    if (next < static_cast<int>(documentState.lines.size())) {
        documentState.editLine += documentState.lines[static_cast<std::size_t>(next)];
        eraseLine(next);
    }
}

} // namespace

void deleteBackward(bool byWord) {
    if (documentState.caretCol >= 1) {
        deleteBeforeCaret(byWord);
    } else {
        joinWithLineAbove();
    }
    if (caretRowAboveView()) {
        stepScrollRow(-1);
    }
}

void deleteForward(bool byWord) {
    if (documentState.caretCol < static_cast<int>(documentState.editLine.size())) {
        deleteAtCaret(byWord);
    } else {
        joinWithLineBelow();
    }
}

void insertNewline() {
    const std::string oldLine = documentState.editLine;
    const std::size_t col = static_cast<std::size_t>(documentState.caretCol);
    // Only spaces indent; a tab ends the indent like any other character.
    const std::string indent = oldLine.substr(0, oldLine.find_first_not_of(' '));
    setLine(documentState.caretRow, oldLine.substr(0, col));
    ++documentState.caretRow;
    documentState.editLine = indent + oldLine.substr(col);
    documentState.caretCol = static_cast<int>(indent.size());
    viewState.scrollCol = 0;
    documentState.lines.insert(static_cast<std::size_t>(documentState.caretRow),
                               documentState.editLine);
    if (caretRowBelowView()) {
        stepScrollRow(+1);
    }
}
