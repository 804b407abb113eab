#include "document/text_format.h"

#include "raster/text_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view tabAsSpaces = "    ";

std::string expandTabs(std::string_view text) {
    const auto tabs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
    if (tabs == 0) {
        return std::string(text);
    }
    std::string line;
    line.reserve(text.size() + tabs * (tabAsSpaces.size() - 1));
    for (char c : text) {
        if (c == '\t') {
            line += tabAsSpaces;
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace

std::vector<std::string> linesFromBytes(std::string_view bytes) {
    const std::string_view text = textBeforeEndMark(bytes);
    std::vector<std::string> lines;
    // One line per line end, and one more for text after the last.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachTextLine(text, [&](std::string_view line) {
        lines.push_back(expandTabs(line));
        return true;
    });
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

std::string bytesFromLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size +=
            line.size() + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\n')) + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        // Runs without an LF go over whole; each LF inside a line is written as CR LF.
        std::string_view rest = line;
        for (std::size_t lineFeed = rest.find('\n'); lineFeed != std::string_view::npos;
             lineFeed = rest.find('\n')) {
            bytes.append(rest.substr(0, lineFeed));
            bytes += "\r\n";
            rest.remove_prefix(lineFeed + 1);
        }
        bytes.append(rest);
        bytes += "\r\n";
    }
    return bytes;
}
