#pragma once

#include "state/document_lines.h"

#include <string>

// The one open document. The caret line is edited in editLine; lines[caretRow] is its stored
// copy, brought up to date by a store: setLine(caretRow, editLine).
struct DocumentState {
    DocumentLines lines;
    std::string editLine;
    int caretRow = 0;
    int caretCol = 0;
    std::string filePath;
    std::string fileExtension;
};

extern DocumentState documentState;

// Stores text as line row: replaces an existing line, or appends at row == lines.size().
// Any other row is ignored.
void setLine(int row, std::string text);

// Removes line row when 0 < row < lines.size(); true when a line was removed.
bool eraseLine(int row);
