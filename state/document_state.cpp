/*
 * Changes the stored lines by row and leaves caretRow, caretCol and editLine to the caller.
 * Negative rows are refused before the cast to size_t.
 */
#include "state/document_state.h"

DocumentState documentState;

void setLine(int row, std::string text) {
    auto& lines = documentState.lines;
    if (row < 0 || static_cast<std::size_t>(row) > lines.size()) {
        return;
    }
    if (static_cast<std::size_t>(row) == lines.size()) {
        lines.append(std::move(text));
    } else {
        lines.replace(static_cast<std::size_t>(row), std::move(text));
    }
}

bool eraseLine(int row) {
    auto& lines = documentState.lines;
    // Row 0 is refused, so an erase never takes the last remaining line.
    if (row <= 0 || static_cast<std::size_t>(row) >= lines.size()) {
        return false;
    }
    lines.erase(static_cast<std::size_t>(row));
    return true;
}
