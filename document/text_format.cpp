#include "document/text_format.h"

#include "document/line_reader.h"

#include <cstring>

std::vector<std::string> linesFromBytes(std::string_view bytes) {
    LineReader reader;
    takeFileBytes(reader, bytes);
    finishLines(reader);
    return std::move(reader.lines);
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
