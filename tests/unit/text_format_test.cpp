/*
 * Pins the text-mode rules with hand-written tables, one for bytes read as lines and one for lines
 * written as bytes. A last test chains the two functions and shows that a round trip need not
 * return the lines it was given.
 */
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
    // No lines at all write nothing, while one empty line writes a CR LF.
    const Case cases[] = {
        {{"a", ""}, "a\r\n\r\n"},
        {{""}, "\r\n"},
        {{"p\r\nq"}, "p\r\r\nq\r\n"},
        {{"a\nb", "c"}, "a\r\nb\r\nc\r\n"},
        {{"\r", "\t\x1a\0\xff"s}, "\r\r\n\t\x1a\0\xff\r\n"s},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesFromLines(c.lines), c.bytes) << ::testing::PrintToString(c.lines);
    }
}

TEST_F(TextFormatTest, WrittenLinesReadBackAsTheirLineEndsSplitThem) {
    // The bytes between are "p\r\r\nq\r\nr\r\ns\r\nt\r\r\n". Only the CR next to each LF is
    // dropped, so three lines come back as five, and the "p" and "t" lines end in CR.
    EXPECT_EQ(linesFromBytes(bytesFromLines({"p\r\nq", "r\ns", "t\r"})),
              (Lines{"p\r", "q", "r", "s", "t\r"}));
}

} // namespace
