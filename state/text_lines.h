#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The text-mode line rules that every text file of the editor is read by, fonts and documents
// alike: the text ends at the first 0x1A; an LF ends a line and a CR right before it belongs to
// that line end, while any other CR is an ordinary character; a line end at the very end of the
// text opens no new line, and text after the last line end is a line of its own.

inline constexpr char endOfText = '\x1a';

inline std::string_view textBeforeEndMark(std::string_view bytes) {
    return bytes.substr(0, bytes.find(endOfText));
}

// Calls take(line) for each line of text, in order, each without its line end. take returns
// false to stop early.
template <typename Take> void forEachTextLine(std::string_view text, Take&& take) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (lineFeed == nullptr) {
            take(std::string_view(at, static_cast<std::size_t>(end - at)));
            return;
        }
        const char* lineEnd = lineFeed > at && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
        if (!take(std::string_view(at, static_cast<std::size_t>(lineEnd - at)))) {
            return;
        }
        at = lineFeed + 1;
    }
}
