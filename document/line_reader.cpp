/*
 * Turns file bytes into lines, with all progress kept in the LineReader so that a line may span
 * pieces. takeFileBytes cuts each piece at its line feeds, sends the text between them through
 * extendLine and closes lines with endLine; finishLines, called once after the last piece, settles
 * a held CR and the last line. Once tooLarge is set, nothing more is added.
 */
#include "document/line_reader.h"

#include "state/text_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view tabAsSpaces = "    ";

// Adds text, which holds no line end, to the line under way.
void extendLine(LineReader& reader, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const bool hasTab = std::memchr(text.data(), '\t', text.size()) != nullptr;
    const std::size_t tabs =
        hasTab ? static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')) : 0;
    const std::size_t added = text.size() + tabs * (tabAsSpaces.size() - 1);
    // lineLength never exceeds its limit, so the subtraction cannot wrap, while a sum could under
    // unlimitedLines. "a\tb" adds 3 + 1 * 3 = 6.
    if (added > reader.limits.lineLength - reader.lineLength) {
        reader.tooLarge = true;
        return;
    }
    reader.lineLength += added;
    if (!reader.keepsText) {
        return;
    }
    if (!hasTab) {
        reader.line.append(text);
        return;
    }
    reader.line.reserve(reader.line.size() + added);
    for (char c : text) {
        if (c == '\t') {
            reader.line += tabAsSpaces;
        } else {
            reader.line += c;
        }
    }
}

void endLine(LineReader& reader) {
    if (reader.linesEnded == reader.limits.lineCount) {
        reader.tooLarge = true;
        return;
    }
    ++reader.linesEnded;
    reader.lineLength = 0;
    if (reader.keepsText) {
        reader.lines.push_back(std::move(reader.line));
        // A moved-from string has no specified content, so the next line starts from a fresh one.
        reader.line = std::string();
    }
}

} // namespace

bool takeFileBytes(LineReader& reader, std::string_view piece) {
    if (reader.textEnded || reader.tooLarge) {
        return false;
    }
    const std::string_view text = textBeforeEndMark(piece);
    reader.textEnded = text.size() < piece.size();
    std::size_t at = 0;
    // An empty text leaves the CR pending, for the next piece or finishLines to settle.
    if (reader.carriageReturnPending && !text.empty()) {
        reader.carriageReturnPending = false;
        if (text[0] == '\n') {
            endLine(reader);
            at = 1;
        } else {
            extendLine(reader, "\r");
        }
    }
    while (at < text.size() && !reader.tooLarge) {
        const auto* start = text.data() + at;
        const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', text.size() - at));
        if (lineFeed == nullptr) {
            // Before the end mark a CR is ordinary text, as no LF can follow it.
            std::string_view rest = text.substr(at);
            // Whether a CR at the end of the piece is a line end's shows only in the next one.
            if (!reader.textEnded && rest.back() == '\r') {
                reader.carriageReturnPending = true;
                rest.remove_suffix(1);
            }
            extendLine(reader, rest);
            break;
        }
        const auto* lineEnd = lineFeed > start && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
        extendLine(reader, std::string_view(start, static_cast<std::size_t>(lineEnd - start)));
        if (!reader.tooLarge) {
            endLine(reader);
        }
        at = static_cast<std::size_t>(lineFeed - text.data()) + 1;
    }
    return !reader.textEnded && !reader.tooLarge;
}

void finishLines(LineReader& reader) {
    if (reader.tooLarge) {
        return;
    }
    if (reader.carriageReturnPending) {
        reader.carriageReturnPending = false;
        extendLine(reader, "\r");
    }
    // "a\n" leaves length 0 after one ended line, so no line is added; an empty file still gets
    // one.
    if (!reader.tooLarge && (reader.lineLength > 0 || reader.linesEnded == 0)) {
        endLine(reader);
    }
}
