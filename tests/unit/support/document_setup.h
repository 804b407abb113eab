#pragma once

#include "state/document_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Makes the document these lines with the caret at (row, col) and line row taken as the edit
// line, as after a store.
inline void setDocument(std::vector<std::string> lines, int row = 0, int col = 0) {
    documentState.lines = std::move(lines);
    documentState.caretRow = row;
    documentState.caretCol = col;
    documentState.editLine = documentState.lines[static_cast<std::size_t>(row)];
}

// A document of count lines, each of length characters.
inline std::vector<std::string> linesOfLength(int count, int length) {
    return std::vector<std::string>(static_cast<std::size_t>(count),
                                    std::string(static_cast<std::size_t>(length), 'x'));
}

// At least one line, the caret row inside the document, the caret column inside editLine.
inline ::testing::AssertionResult documentInvariantsHold() {
    const DocumentState& d = documentState;
    if (d.lines.empty()) {
        return ::testing::AssertionFailure() << "no lines";
    }
    if (d.caretRow < 0 || d.caretRow >= static_cast<int>(d.lines.size())) {
        return ::testing::AssertionFailure()
               << "caretRow " << d.caretRow << " of " << d.lines.size() << " lines";
    }
    if (d.caretCol < 0 || d.caretCol > static_cast<int>(d.editLine.size())) {
        return ::testing::AssertionFailure()
               << "caretCol " << d.caretCol << " in an edit line of " << d.editLine.size();
    }
    return ::testing::AssertionSuccess();
}
