/*
 * Checks loadFont by writing small font files into a scratch folder, loading them and comparing
 * the shared bitmapFont and the returned reason. A font file has four lines: width, height,
 * characters and glyph bits, where the last needs width times height bits for each character. Good
 * files must replace the font whole, while refused files and paths must give a reason and leave
 * the font as it was. The last test inspects the font.txt of the source tree.
 */
#include "raster/bitmap_font.h"
#include "raster/text_drawing.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string bitsOf(const BitmapFont& font) {
    std::string bits;
    for (bool bit : font.glyphBits) {
        bits += bit ? '1' : '0';
    }
    return bits;
}

// Compares with EXPECT, not ASSERT, so one failure still lets the remaining fields be reported.
void expectSameFont(const BitmapFont& actual, const BitmapFont& expected) {
    EXPECT_EQ(actual.glyphWidth, expected.glyphWidth);
    EXPECT_EQ(actual.glyphHeight, expected.glyphHeight);
    EXPECT_EQ(actual.glyphArea, expected.glyphArea);
    EXPECT_EQ(actual.fontCharset, expected.fontCharset);
    EXPECT_EQ(actual.glyphBits, expected.glyphBits);
}

class LoadFontTest : public ScratchFolderTest {
  protected:
    void SetUp() override {
        // An override replaces the base's SetUp, so it has to be called here.
        ScratchFolderTest::SetUp();
        resetAllRecords();
    }

    // Returns the full path, ready for loadFont. The bytes come as a std::string because a NUL may
    // stand among them.
    std::string writeFontFile(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder / name;
        writeBytesTo(path, bytes);
        return path.string();
    }
};

TEST_F(LoadFontTest, ReadsGoodFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
        std::string charset;
        std::string bits;
    };
    const Case cases[] = {
        {"LF line ends", "2\n3\nab\n101010010101\n", 2, 3, "ab", "101010010101"},
        {"CR LF line ends", "2\r\n3\r\nab\r\n101010010101\r\n", 2, 3, "ab", "101010010101"},
        {"no line end after line 4", "2\n3\nab\n101010010101", 2, 3, "ab", "101010010101"},
        {"blanks before and text after the sizes", "  3px\n\t+2 rows\nx\n1.#0 1\n", 3, 2, "x",
         "100001"},
        {"surplus bits kept", "1\n1\nA\n1011\n", 1, 1, "A", "1011"},
        {"lines after the fourth ignored", "1\n1\nA\n1\n7\n\n0000\n", 1, 1, "A", "1"},
        {"a lone CR stays in the line", "1\n1\nA\rB\n1\r1\n", 1, 1, "A\rB", "101"},
        {"only the CR before LF is a line end", "1\n1\nab\r\r\n111\n", 1, 1, "ab\r", "111"},
        {"blanks and NUL are characters", "1\n1\n a\0\n1111\n"s, 1, 1, " a\0"s, "1111"},
        {"0x1A ends the text",
         "1\n1\nA\n1\x1A"
         "0000\n",
         1, 1, "A", "1"},
        {"a font without characters", "4\n4\n\n\n", 4, 4, "", ""},
        {"the largest size", "256\n1\nA\n" + std::string(256, '1'), 256, 1, "A",
         std::string(256, '1')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        const FontLoadResult result = loadFont(writeFontFile("font.txt", c.bytes));
        EXPECT_TRUE(result.loaded);
        EXPECT_EQ(result.reason, "");
        EXPECT_EQ(bitmapFont.glyphWidth, c.width);
        EXPECT_EQ(bitmapFont.glyphHeight, c.height);
        // The area is per glyph, not per font: 2 x 3 gives 6, though the two characters "ab" take
        // 12 bits.
        EXPECT_EQ(bitmapFont.glyphArea, c.width * c.height);
        EXPECT_EQ(bitmapFont.fontCharset, c.charset);
        EXPECT_EQ(bitsOf(bitmapFont), c.bits);
    }
}

// The second font has fewer characters and bits than the first, 3 bits after 8, so anything left
// over from the first would show in the comparisons.
TEST_F(LoadFontTest, SecondFontReplacesTheFirstWhole) {
    ASSERT_TRUE(loadFont(writeFontFile("first.txt", "2\n2\nab\n11110000\n")).loaded);
    ASSERT_TRUE(loadFont(writeFontFile("second.txt", "1\n3\nc\n101\n")).loaded);

    EXPECT_EQ(bitmapFont.glyphWidth, 1);
    EXPECT_EQ(bitmapFont.glyphHeight, 3);
    EXPECT_EQ(bitmapFont.glyphArea, 3);
    EXPECT_EQ(bitmapFont.fontCharset, "c");
    EXPECT_EQ(bitsOf(bitmapFont), "101");
    // -1 means not found: the old characters are gone, not merged with the new ones.
    EXPECT_EQ(findChar(bitmapFont.fontCharset, 'a'), -1);
}

TEST_F(LoadFontTest, RefusesBadFilesAndKeepsTheFontInUse) {
    struct Case {
        const char* what;
        std::string bytes;
        // Compared as a whole, so the wording counts, down to "1 bit" against "5 bits" and "1
        // character" against "2 characters".
        std::string reason;
    };
    const Case cases[] = {
        {"empty file", "", "line 1 (glyph width) is missing"},
        {"no line 2", "5\n", "line 2 (glyph height) is missing"},
        {"no line 3", "5\n7\n", "line 3 (characters) is missing"},
        {"no line 4", "1\n1\nab\n", "line 4 (glyph bits) is missing"},
        {"0x1A before line 4",
         "1\n1\nA\n\x1A"
         "1\n",
         "line 4 (glyph bits) is missing"},
        {"CR alone ends no line", "1\r1\rA\r1\r", "line 2 (glyph height) is missing"},
        {"empty size line", "\n1\nA\n1\n", "line 1 (glyph width) holds no number"},
        {"blank size line", "1\n  \nA\n1\n", "line 2 (glyph height) holds no number"},
        {"letters before the number", "px5\n1\nA\n1\n", "line 1 (glyph width) holds no number"},
        {"blank between sign and digits", "1\n+ 1\nA\n1\n",
         "line 2 (glyph height) holds no number"},
        {"a lone sign", "-\n1\nA\n1\n", "line 1 (glyph width) holds no number"},
        {"zero width", "0\n1\nA\n1\n", "line 1 (glyph width) is 0; it must be 1 to 256"},
        {"negative height", "1\n-3\nA\n1\n", "line 2 (glyph height) is -3; it must be 1 to 256"},
        {"hexadecimal reads as 0", "0x10\n1\nA\n1\n",
         "line 1 (glyph width) is 0; it must be 1 to 256"},
        {"above the largest size", "257\n1\nA\n1\n",
         "line 1 (glyph width) is 257; it must be 1 to 256"},
        {"smallest int", "1\n-2147483648\nA\n1\n",
         "line 2 (glyph height) is -2147483648; it must be 1 to 256"},
        {"just past the largest int", "2147483648\n1\nA\n1\n",
         "line 1 (glyph width) holds a number that does not fit an int"},
        {"just past the smallest int", "1\n-2147483649\nA\n1\n",
         "line 2 (glyph height) holds a number that does not fit an int"},
        {"far past any int", std::string(40, '9') + "\n1\nA\n1\n",
         "line 1 (glyph width) holds a number that does not fit an int"},
        {"too few bits", "2\n3\nab\n10101\n", "line 4 holds 5 bits; the 2 characters need 12"},
        {"too few bits for one glyph", "5\n7\nA\n101\n",
         "line 4 holds 3 bits; the 1 character needs 35"},
        {"0x1A cuts the bits short",
         "1\n1\nab\n1\x1A"
         "1\n",
         "line 4 holds 1 bit; the 2 characters need 2"},
        {"more bits than an int counts", "256\n256\n" + std::string(32768, 'a') + "\n1\n",
         "the 32768 characters need more bits than an int can count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllRecords();
        // Each case needs a font in use that could be damaged. ASSERT ends the test if it does not
        // load, as the comparison below would then prove nothing.
        ASSERT_TRUE(loadFont(writeFontFile("good.txt", "2\n1\nxy\n1001\n")).loaded);
        // A copy, not a reference, since a reference would follow bitmapFont and match whatever
        // the refused load did to it.
        const BitmapFont before = bitmapFont;

        const FontLoadResult result = loadFont(writeFontFile("bad.txt", c.bytes));

        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(result.reason, c.reason);
        expectSameFont(bitmapFont, before);
    }
}

TEST_F(LoadFontTest, RefusesPathsThatCannotBeRead) {
    ASSERT_TRUE(loadFont(writeFontFile("good.txt", "1\n1\nA\n1\n")).loaded);
    const BitmapFont before = bitmapFont;
    const std::string missing = (folder / "absent.txt").string();
    // A file that does not exist, a folder in place of a file, and an empty path, for which the
    // reason ends right after the blank of "cannot open ".
    const std::string paths[] = {missing, folder.string(), ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const FontLoadResult result = loadFont(path);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(result.reason, "cannot open " + path);
        expectSameFont(bitmapFont, before);
    }
}

TEST_F(LoadFontTest, ShippedFontHoldsEveryPrintableAsciiCharacter) {
    const FontLoadResult result = loadFont(TESSAVON_SOURCE_DIR "/font.txt");
    ASSERT_TRUE(result.loaded) << result.reason;
    EXPECT_EQ(bitmapFont.glyphWidth, 6);
    EXPECT_EQ(bitmapFont.glyphHeight, 13);
    // The loop ends with c at 0x7F, which still fits a signed char.
    for (char c = 0x20; c <= 0x7E; ++c) {
        const int glyph = findChar(bitmapFont.fontCharset, c);
        // Must stop the test: a glyph of -1, cast to std::size_t below, would index far outside
        // glyphBits.
        ASSERT_GE(glyph, 0) << "no glyph for '" << c << "'";
        int inked = 0;
        for (int i = 0; i < bitmapFont.glyphArea; ++i) {
            // Glyphs lie one after another in charset order, glyphArea bits each. At 6 x 13 that
            // is 78 bits, so glyph 2 starts at bit 156.
            inked +=
                bitmapFont.glyphBits[static_cast<std::size_t>(glyph) * bitmapFont.glyphArea + i];
        }
        // The space must have a glyph as well, but one without ink.
        if (c == ' ') {
            EXPECT_EQ(inked, 0);
        } else {
            EXPECT_GT(inked, 0) << "the glyph of '" << c << "' is blank";
        }
    }
}

} // namespace
