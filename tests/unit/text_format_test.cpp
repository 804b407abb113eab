#include "document/text_format.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

class TextFormatTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

TEST_F(TextFormatTest, BytesReadAsLines) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // Literals are split after \x1a where an a or b follows, since that letter would otherwise be
    // taken as a further hex digit.
    const Case cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb", {"a\rb"}},
        {"a\r", {"a\r"}},
        {"a\r\r\nb\r\n", {"a\r", "b"}},
        {"\n", {""}},
        {"", {""}},
        {"\x1a"
         "a\nb",
         {""}},
        {"a\x1a"
         "b",
         {"a"}},
        {"a\nb\n\x1a\nc", {"a", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"x\ty", {"x    y"}},
        {"\t\tz\t\n\t", {"        z    ", "    "}},
        {"n\0n\x80\xff\x7f\x01"s, {"n\0n\x80\xff\x7f\x01"s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesFromBytes(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
    }
}

TEST_F(TextFormatTest, LinesWrittenAsBytes) {
    struct Case {
        Lines lines;
        std::string bytes;
    };
    const Case cases[] = {
        {{"a", ""}, "a\r\n\r\n"},
        {{""}, "\r\n"},
        {{"a\nb", "c"}, "a\r\nb\r\nc\r\n"},
        {{"\r", "\t\x1a\0\xff"s}, "\r\r\n\t\x1a\0\xff\r\n"s},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesFromLines(c.lines), c.bytes) << ::testing::PrintToString(c.lines);
    }
}

// A CR LF inside a line (a paste keeps the clipboard's) goes out as it stands; only a lone LF
// gains a CR, and a CR is never doubled, also not one that ends a line before its line end.
TEST_F(TextFormatTest, CrLfInsideALineIsWrittenAsItStands) {
    struct Case {
        Lines lines;
        std::string bytes;
    };
    const Case cases[] = {
        {{"p\r\nq"}, "p\r\nq\r\n"},
        {{"\r\n"}, "\r\n\r\n"},
        {{"\r\r\n"}, "\r\r\n\r\n"},
        {{"\r\n\r\n"}, "\r\n\r\n\r\n"},
        {{"a\r\nb\nc\rd"}, "a\r\nb\r\nc\rd\r\n"},
        {{"\n\r"}, "\r\n\r\r\n"},
        {{"\r\n\n"}, "\r\n\r\n\r\n"},
        {{"x\r", "\ny"}, "x\r\r\n\r\ny\r\n"},
        {{"x\r", "y"}, "x\r\r\ny\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesFromLines(c.lines), c.bytes) << ::testing::PrintToString(c.lines);
    }
}

// The save hands the bytes over a piece at a time; where a piece ends must not change a byte, also
// when a CR ends one piece and an LF starts the next.
TEST_F(TextFormatTest, BytesInPiecesAreTheBytesInOne) {
    const Lines lines = {"x\r", "\ny\r\n", "\r", "\n", "", "z\r\n\r\n"};
    const std::string whole = bytesFromLines(lines);
    for (std::size_t limit = 1; limit <= whole.size(); ++limit) {
        std::string pieces;
        std::size_t next = 0;
        while (next < lines.size()) {
            std::string piece;
            next = appendFileBytes(lines, next, piece, limit);
            pieces += piece;
        }
        EXPECT_EQ(pieces, whole) << limit;
    }
}

TEST_F(TextFormatTest, WrittenLinesReadBackAsTheirLineEndsSplitThem) {
    EXPECT_EQ(linesFromBytes(bytesFromLines({"p\r\nq", "r\ns", "t\r", "\r\r\nu"})),
              (Lines{"p", "q", "r", "s", "t\r", "\r", "u"}));
}

} // namespace
