#pragma once

#include <string>

// Runs of one class (blank: the space character only; everything else is non-blank) that
// Ctrl+Backspace and Ctrl+Delete remove and the word moves step over. Each scan tests a fixed
// range of columns and never the character at the line's edge: a run that reaches the range's
// end takes that character too, whatever its class.

// The first column of the run that ends at column col - 1; needs 1 <= col <= line's length.
// Tests columns col - 2 down to 1.
int backwardRunStart(const std::string& line, int col);

// The column just after the run that starts at column col; needs 0 <= col < line's length (m).
// Tests columns col + 1 up to m - 2.
int forwardRunEnd(const std::string& line, int col);
