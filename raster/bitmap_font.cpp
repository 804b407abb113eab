#include "raster/bitmap_font.h"

#include "state/path_status.h"
#include "state/text_lines.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

// A font file is four text lines: glyph width, glyph height, the characters, and one character
// per glyph bit. The file is read in binary and the text-mode rules of state/text_lines.h are
// applied to it, so every platform reads a font file alike, and as it reads a document. The whole
// font is built aside and installed only when it is good, so a refused file leaves the font in use
// untouched.

BitmapFont bitmapFont;

namespace {

constexpr int fontLineCount = 4;

// Up to count lines of the file, fewer when the text ends first; nullopt when it cannot be read.
// Only as much of the file is read as those lines need.
std::optional<std::vector<std::string>> readTextLines(const std::string& path, int count) {
    if (isDirectory(path)) {
        return std::nullopt; // some runtimes open a directory as an empty file
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::ptrdiff_t lineEnds = 0;
    bool textEnded = false;
    char chunk[1 << 16];
    while (lineEnds < count && !textEnded &&
           (file.read(chunk, sizeof chunk) || file.gcount() > 0)) {
        const std::string_view read(chunk, static_cast<std::size_t>(file.gcount()));
        bytes += read;
        lineEnds += std::count(read.begin(), read.end(), '\n');
        textEnded = read.find(endOfText) != std::string_view::npos;
    }
    if (file.bad()) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    forEachTextLine(textBeforeEndMark(bytes), [&](std::string_view line) {
        lines.emplace_back(line);
        return static_cast<int>(lines.size()) < count;
    });
    return lines;
}

// "1 bit", "12 bits".
std::string counted(long long count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

bool isWhiteSpaceBeforeNumber(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a glyph size the way std::stol does: leading white space, an optional sign, decimal
// digits, and anything after them ignored. Gives the reason on failure.
std::optional<int> readGlyphSize(const std::string& line, int lineNumber, const char* name,
                                 std::string& reason) {
    const std::string where = "line " + std::to_string(lineNumber) + " (" + name + ")";
    std::size_t at = 0;
    while (at < line.size() && isWhiteSpaceBeforeNumber(line[at])) {
        ++at;
    }
    const bool negative = at < line.size() && line[at] == '-';
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) {
        ++at;
    }
    if (at == line.size() || line[at] < '0' || line[at] > '9') {
        reason = where + " holds no number";
        return std::nullopt;
    }
    long long value = 0;
    bool fitsInt = true;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        value = value * 10 + (line[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            fitsInt = false;
            value = static_cast<long long>(INT_MAX) + 1; // keeps the sum from growing
        }
    }
    if (negative) {
        value = -value;
    }
    if (!fitsInt || value > INT_MAX) {
        reason = where + " holds a number that does not fit an int";
        return std::nullopt;
    }
    if (value < 1 || value > maxGlyphSize) {
        reason = where + " is " + std::to_string(value) + "; it must be 1 to " +
                 std::to_string(maxGlyphSize);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Builds the font of the four lines into font, or gives the reason the lines are refused.
std::string parseFont(const std::vector<std::string>& lines, BitmapFont& font) {
    static const char* const lineNames[fontLineCount] = {"glyph width", "glyph height",
                                                         "characters", "glyph bits"};
    if (lines.size() < fontLineCount) {
        const std::size_t missing = lines.size();
        return "line " + std::to_string(missing + 1) + " (" + lineNames[missing] + ") is missing";
    }
    std::string reason;
    const std::optional<int> width = readGlyphSize(lines[0], 1, lineNames[0], reason);
    if (!width) {
        return reason;
    }
    const std::optional<int> height = readGlyphSize(lines[1], 2, lineNames[1], reason);
    if (!height) {
        return reason;
    }
    const std::string& charset = lines[2];
    const std::string& bitText = lines[3];
    const long long area = static_cast<long long>(*width) * *height;
    // Drawing numbers the bits with int arithmetic, so every glyph's last bit must fit an int.
    const long long needed = charset.size() > static_cast<std::size_t>(INT_MAX)
                                 ? LLONG_MAX
                                 : static_cast<long long>(charset.size()) * area;
    if (needed > INT_MAX) {
        return "the " + counted(static_cast<long long>(charset.size()), "character") +
               " need more bits than an int can count";
    }
    if (static_cast<long long>(bitText.size()) < needed) {
        return "line 4 holds " + counted(static_cast<long long>(bitText.size()), "bit") + "; the " +
               counted(static_cast<long long>(charset.size()), "character") +
               (charset.size() == 1 ? " needs " : " need ") + std::to_string(needed);
    }
    font.glyphWidth = *width;
    font.glyphHeight = *height;
    font.glyphArea = static_cast<int>(area);
    font.fontCharset = charset;
    font.glyphBits.reserve(bitText.size());
    for (char bit : bitText) {
        font.glyphBits.push_back(bit == '1');
    }
    return {};
}

} // namespace

FontLoadResult loadFont(const std::string& path) {
    const std::optional<std::vector<std::string>> lines = readTextLines(path, fontLineCount);
    if (!lines) {
        return {false, "cannot open " + path};
    }
    BitmapFont font;
    std::string reason = parseFont(*lines, font);
    if (!reason.empty()) {
        return {false, std::move(reason)};
    }
    bitmapFont = std::move(font);
    return {true, {}};
}
