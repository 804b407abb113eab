#include "document/line_reader.h"
#include "document/text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// The lines of bytes handed over in pieces of the sizes given, the last size repeating.
LineReader readInPieces(const std::string& bytes, const std::vector<std::size_t>& sizes,
                        LineLimits limits = unlimitedLines, bool keepsText = true) {
    LineReader reader;
    reader.limits = limits;
    reader.keepsText = keepsText;
    std::size_t at = 0;
    for (std::size_t k = 0; at < bytes.size(); ++k) {
        const std::size_t size = sizes[std::min(k, sizes.size() - 1)];
        const bool wantsMore = takeFileBytes(reader, std::string_view(bytes).substr(at, size));
        at += size;
        if (!wantsMore) {
            break;
        }
    }
    finishLines(reader);
    return reader;
}

const std::string splitInputs[] = {
    "a\r\nb"s,     "a\r\r\nb\r"s, "\r\r\n\n"s,       "x\r"s,        "\r"s,
    "a\r\x1a\nb"s, "\r\x1a"s,     "\t\r\n\t\r\n\r"s, "ab\ncd\r\n"s, "\x1a\r\n"s,
};

// Where the pieces break must not matter: a CR at the end of one piece is a line end's only when
// the next piece starts with LF, and text after a 0x1A in a later piece is no part of the text.
TEST(LineReaderTest, PiecesGiveTheLinesOfTheWhole) {
    for (const std::string& bytes : splitInputs) {
        const Lines whole = linesFromBytes(bytes);
        for (std::size_t first = 1; first < bytes.size(); ++first) {
            EXPECT_EQ(readInPieces(bytes, {first, bytes.size()}).lines, whole)
                << testing::PrintToString(bytes) << " split at " << first;
        }
        EXPECT_EQ(readInPieces(bytes, {1}).lines, whole) << testing::PrintToString(bytes);
    }
}

TEST(LineReaderTest, TextPastTheLimitsIsTooLarge) {
    struct Case {
        std::string bytes;
        LineLimits limits;
        bool tooLarge;
    };
    const Case cases[] = {
        {"abc\nde", {3, 2}, false},
        {"abcd\nde", {3, 2}, true},
        {"abc\nde\n", {3, 2}, false},
        {"abc\nde\nf", {3, 2}, true},
        {"abc\nde\n\n", {3, 2}, true},
        {"\t", {4, 1}, false},
        {"\t", {3, 1}, true},
        {"ab\r\n", {2, 1}, false},
        {"ab\r", {2, 1}, true},
        {"ab\rc", {4, 1}, false},
        {"ab\rc", {3, 1}, true},
        {"", {0, 1}, false},
        {"", {0, 0}, true},
        {"\n\n\n", {0, 3}, false},
        {"\n\n\n\n", {0, 3}, true},
        {"abc\x1a"
         "defgh\n\n\n",
         {3, 1},
         false},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, c.bytes.size() + 1}) {
            for (bool keepsText : {true, false}) {
                const LineReader reader = readInPieces(c.bytes, {piece}, c.limits, keepsText);
                EXPECT_EQ(reader.tooLarge, c.tooLarge)
                    << testing::PrintToString(c.bytes) << " in pieces of " << piece
                    << (keepsText ? "" : ", measured");
                if (!c.tooLarge && keepsText) {
                    EXPECT_EQ(reader.lines, linesFromBytes(c.bytes));
                }
                if (!keepsText) {
                    EXPECT_TRUE(reader.lines.empty());
                    EXPECT_TRUE(reader.line.empty());
                }
            }
        }
    }
}

// Once past a limit, no more is wanted and nothing more is kept.
TEST(LineReaderTest, ReadingStopsAsSoonAsALimitIsPassed) {
    LineReader reader;
    reader.limits = {5, 100};
    EXPECT_TRUE(takeFileBytes(reader, "abc"));
    EXPECT_FALSE(takeFileBytes(reader, "def\nshort\n"));
    EXPECT_TRUE(reader.tooLarge);
    EXPECT_FALSE(takeFileBytes(reader, "more\n"));
    EXPECT_TRUE(reader.lines.empty());
    EXPECT_EQ(reader.line, "abc");

    LineReader lines;
    lines.limits = {100, 2};
    EXPECT_FALSE(takeFileBytes(lines, "a\nb\nc\nd\n"));
    EXPECT_EQ(lines.lines, (Lines{"a", "b"}));
}

TEST(LineReaderTest, EndMarkWantsNoMore) {
    LineReader reader;
    EXPECT_TRUE(takeFileBytes(reader, "ab\n"));
    EXPECT_FALSE(takeFileBytes(reader, "c\x1a"
                                       "d\n"));
    EXPECT_FALSE(takeFileBytes(reader, "e\n"));
    finishLines(reader);
    EXPECT_EQ(reader.lines, (Lines{"ab", "c"}));
}

} // namespace
