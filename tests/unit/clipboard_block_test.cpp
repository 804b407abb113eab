/*
 * Checks that a raw clipboard block becomes text up to its first NUL or its given size, whichever
 * comes first, with the other bytes unchanged, and that null data gives an empty string.
 */
#include "host/clipboard_block.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace std::string_literals;

class ClipboardBlockTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

TEST_F(ClipboardBlockTest, CopiesUpToTheFirstNulAndNeverPastTheBlock) {
    struct Case {
        std::string block;
        std::size_t size;
        std::string text;
    };
    // The s suffix keeps embedded NULs in the string: "\0abc"s has 4 bytes, where a plain literal
    // would end at once.
    const Case cases[] = {
        {"a\r\nb\0c\0"s, 7, "a\r\nb"},
        {"\0abc"s, 4, ""},
        {"\t\x01\x80\xff\r"s, 5, "\t\x01\x80\xff\r"},
        {"abcdef", 3, "abc"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        // An exact-size heap copy, so that a read past the block is caught by the sanitizers.
        const std::unique_ptr<char[]> block(new char[c.size]);
        std::copy_n(c.block.data(), c.size, block.get());
        EXPECT_EQ(textOfClipboardBlock(block.get(), c.size), c.text)
            << ::testing::PrintToString(c.block);
    }
}

TEST_F(ClipboardBlockTest, NullDataGivesTheEmptyString) {
    EXPECT_EQ(textOfClipboardBlock(nullptr, 0), "");
    // A null pointer must be noticed even when the size claims 16 bytes.
    EXPECT_EQ(textOfClipboardBlock(nullptr, 16), "");
}

} // namespace
