#include "document/text_format.h"

#include <algorithm>

namespace {

constexpr char endOfText = '\x1a';
constexpr std::string_view tabAsSpaces = "    ";

std::string expandTabs(std::string_view text) {
    std::string line;
    line.reserve(text.size());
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
    const std::string_view text = bytes.substr(0, bytes.find(endOfText));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lineFeed = text.find('\n', start);
        if (lineFeed == std::string_view::npos) {
            lines.push_back(expandTabs(text.substr(start)));
            break;
        }
        const bool crBeforeLineFeed = lineFeed > start && text[lineFeed - 1] == '\r';
        const std::size_t end = crBeforeLineFeed ? lineFeed - 1 : lineFeed;
        lines.push_back(expandTabs(text.substr(start, end - start)));
        start = lineFeed + 1;
    }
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
        for (char c : line) {
            if (c == '\n') {
                bytes += '\r';
            }
            bytes += c;
        }
        bytes += "\r\n";
    }
    return bytes;
}
