#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// A document's lines built from its file bytes as they come in, a piece at a time, by the file
// rules: the text ends at the first 0x1A; CR LF and LF end a line, any other CR is an ordinary
// character (also one that ends a piece: the next piece tells); a line end at the very end opens
// no new line; every tab becomes four spaces. A text without lines gives one empty line.

// The most a document may hold: the longest line, in characters after the tabs are spaced out,
// and the most lines. Past either, reading stops and the text counts as too large.
struct LineLimits {
    std::size_t lineLength;
    std::size_t lineCount;
};

inline constexpr LineLimits unlimitedLines{std::numeric_limits<std::size_t>::max(),
                                           std::numeric_limits<std::size_t>::max()};

struct LineReader {
    LineLimits limits = unlimitedLines;
    bool keepsText = true; // false: the lines are only counted and measured, nothing is kept
    std::vector<std::string> lines;
    std::string line;                   // the line under way, when the text is kept
    std::size_t lineLength = 0;         // its length, kept or not
    std::size_t linesEnded = 0;         // lines before it
    bool carriageReturnPending = false; // the last piece ended in a CR
    bool textEnded = false;             // a 0x1A came
    bool tooLarge = false;
};

// Takes the next piece of the file; false once no more is wanted: the text ended or is too large.
bool takeFileBytes(LineReader& reader, std::string_view piece);

// After the last piece: the line under way ends, and a text without lines becomes one empty line.
void finishLines(LineReader& reader);
