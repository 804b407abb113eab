#include "document/text_format.h"

#include "raster/text_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view tabAsSpaces = "    ";

// A reused string keeps its storage only where that is not much more than the line needs, so
// that a long line of the old document does not hold memory for a short one.
void assignExpandingTabs(std::string& line, std::string_view text) {
    if (line.capacity() > 2 * text.size() + 64) {
        std::string().swap(line);
    }
    if (text.empty() || std::memchr(text.data(), '\t', text.size()) == nullptr) {
        line.assign(text);
        return;
    }
    const auto tabs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
    line.clear();
    line.reserve(text.size() + tabs * (tabAsSpaces.size() - 1));
    for (char c : text) {
        if (c == '\t') {
            line += tabAsSpaces;
        } else {
            line += c;
        }
    }
}

} // namespace

std::vector<std::string> linesFromBytes(std::string_view bytes) {
    std::vector<std::string> lines;
    linesFromBytesInto(bytes, lines);
    return lines;
}

void linesFromBytesInto(std::string_view bytes, std::vector<std::string>& lines) {
    const std::string_view text = textBeforeEndMark(bytes);
    std::size_t count = 0;
    // One line per line end, and one more for text after the last.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachTextLine(text, [&](std::string_view line) {
        if (count == lines.size()) {
            lines.emplace_back();
        }
        assignExpandingTabs(lines[count++], line);
        return true;
    });
    lines.resize(std::max<std::size_t>(count, 1));
    if (count == 0) {
        lines[0].clear();
    }
}

std::string bytesFromLines(const std::vector<std::string>& lines) {
    // Sized for lines without an LF inside; a lone LF inside a line takes one byte more, as CR LF.
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    appendFileBytes(lines, 0, bytes, std::string::npos);
    return bytes;
}

std::size_t appendFileBytes(const std::vector<std::string>& lines, std::size_t first,
                            std::string& bytes, std::size_t limit) {
    std::size_t k = first;
    for (; k < lines.size() && bytes.size() < limit; ++k) {
        const std::string& line = lines[k];
        const char* const start = line.data();
        const char* at = start;
        const char* const end = at + line.size();
        while (
            const auto* lineFeed = static_cast<const char*>(
                at == end ? nullptr : std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            // An LF that a CR of the same line already leads is a CR LF in place: no second CR.
            const bool ledByCarriageReturn = lineFeed > start && lineFeed[-1] == '\r';
            bytes.append(at, lineFeed);
            bytes += ledByCarriageReturn ? "\n" : "\r\n";
            at = lineFeed + 1;
        }
        bytes.append(at, end);
        bytes += "\r\n";
    }
    return k;
}
