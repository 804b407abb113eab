/*
 * Compares linesFromBytes, LineReader, bytesFromLines, loadFile, saveFile and loadFont with two
 * simple functions written out here, which serve as the statement of the line rules. Hand-picked
 * and random inputs go through both ways, first in memory, then cut into pieces, then through
 * files on disk. A change to the rules has to be made in these two functions as well, or the
 * comparisons fail.
 */
#include "document/line_reader.h"
#include "document/text_file.h"
#include "document/text_format.h"
#include "raster/bitmap_font.h"
#include "state/document_state.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

// Loading and saving, held byte for byte against the plain way of applying the text-mode rules:
// one character at a time, the line built up as it goes.

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

int windowToken;

// Text ends at the first 0x1a. A CR is dropped only directly before an LF, so "a\r\r\nb\r" gives
// "a\r" and "b\r".
Lines plainLinesFromBytes(const std::string& bytes) {
    Lines lines;
    std::string line;
    // True while characters have come since the last line end. Thus "a\n" gives one line and not a
    // second empty one, while the "b" of "a\nb" is still added after the loop.
    bool open = false;
    for (std::size_t k = 0; k < bytes.size() && bytes[k] != '\x1a'; ++k) {
        const char c = bytes[k];
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
        } else if (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') {
            // The CR of a CR LF line end.
        } else {
            line += c == '\t' ? "    "s : std::string(1, c);
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    // Input without any line, such as no bytes or a leading 0x1a, still gives one empty line.
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

// An LF inside a line gains a CR unless one already stands before it, and each line then gets its
// own CR LF. The line "\n\n" comes out as three CR LF pairs.
std::string plainBytesFromLines(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        for (std::size_t k = 0; k < line.size(); ++k) {
            const bool loneLineFeed = line[k] == '\n' && (k == 0 || line[k - 1] != '\r');
            bytes += loneLineFeed ? "\r\n"s : std::string(1, line[k]);
        }
        bytes += "\r\n";
    }
    return bytes;
}

const std::string trickyInputs[] = {
    ""s,
    "a"s,
    "\n"s,
    "\r\n"s,
    "\r"s,
    "a\rb"s,
    "a\r\r\nb\r"s,
    "\r\r\n\n"s,
    "a\nb\n"s,
    "a\nb"s,
    "a\n\n"s,
    "\x1a"s,
    "a\x1a\nb"s,
    "a\r\x1a"s,
    "\tx\ty\t"s,
    "\t\r\n\t"s,
    "nul\0inside\nline\r\n"s,
    "\xff\x80\x7f\r\n\x01"s,
    "no final newline\r\nlast"s,
    std::string(100000, 'x') + "\r\n" + std::string(3, '\t'),
};

// Inputs made of the bytes the rules treat apart, at random.
std::vector<std::string> randomInputs() {
    // The generator is made anew with the same seed, so each call returns the same 400 inputs, of
    // 0 to 39 bytes.
    std::mt19937 random(7);
    const std::string alphabet = "ab \t\r\n\x1a\0\xff"s;
    std::vector<std::string> inputs;
    for (int n = 0; n < 400; ++n) {
        std::string bytes;
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) {
            bytes += alphabet[random() % alphabet.size()];
        }
        inputs.push_back(bytes);
    }
    return inputs;
}

TEST(TextFormatReferenceTest, LinesFromBytesMatchThePlainWay) {
    for (const std::string& bytes : trickyInputs) {
        EXPECT_EQ(linesFromBytes(bytes), plainLinesFromBytes(bytes))
            << testing::PrintToString(bytes);
    }
    for (const std::string& bytes : randomInputs()) {
        EXPECT_EQ(linesFromBytes(bytes), plainLinesFromBytes(bytes))
            << testing::PrintToString(bytes);
    }
}

// The load reads a file a piece at a time; cut anywhere, the pieces give the plain way's lines.
TEST(TextFormatReferenceTest, LinesFromPiecesMatchThePlainWay) {
    for (const std::string& bytes : randomInputs()) {
        // Size 1 puts the CR and LF of a line end in different pieces, so the reader has to
        // remember the CR between calls. The loop ends early when takeFileBytes returns false;
        // finishLines is called either way, to complete the last line.
        for (std::size_t size = 1; size <= bytes.size(); ++size) {
            LineReader reader;
            for (std::size_t at = 0;
                 at < bytes.size() &&
                 takeFileBytes(reader, std::string_view(bytes).substr(at, size));
                 at += size) {
            }
            finishLines(reader);
            ASSERT_EQ(reader.lines, plainLinesFromBytes(bytes))
                << testing::PrintToString(bytes) << " in pieces of " << size;
        }
    }
}

TEST(TextFormatReferenceTest, BytesFromLinesMatchThePlainWay) {
    for (const std::string& bytes : randomInputs()) {
        // Lines as a paste leaves them: every byte, line ends included.
        const Lines lines = {bytes, "", bytes + "\n", "\n\n"};
        EXPECT_EQ(bytesFromLines(lines), plainBytesFromLines(lines))
            << testing::PrintToString(bytes);
    }
}

TEST(TextFormatReferenceTest, FilesLoadAndSaveAsThePlainWayReadsAndWrites) {
    resetAllRecords();
    const fs::path folder = makeScratchFolder("tessavon-format");
    std::vector<std::string> inputs(std::begin(trickyInputs), std::end(trickyInputs));
    for (const std::string& bytes : randomInputs()) {
        // The 20 hand-picked inputs leave room for the first 100 random ones, which limits the
        // work on disk.
        if (inputs.size() < 120) {
            inputs.push_back(bytes);
        }
    }
    for (const std::string& bytes : inputs) {
        const fs::path path = folder / "file.txt";
        writeBytesTo(path, bytes);
        ASSERT_TRUE(loadFile(&windowToken, path.string()));
        EXPECT_EQ(documentState.lines, plainLinesFromBytes(bytes)) << testing::PrintToString(bytes);
        const fs::path saved = folder / "saved.txt";
        saveFile(&windowToken, saved.string());
        // The expected bytes come from the loaded lines, not from the input: tabs and whatever
        // follows a 0x1a do not survive the load.
        EXPECT_EQ(readBytesOf(saved), plainBytesFromLines(plainLinesFromBytes(bytes)))
            << testing::PrintToString(bytes);
    }
    fs::remove_all(folder);
}

// The font file is read by the same line rules: its four lines are the first four lines a
// document of the same bytes would have, tabs aside.
TEST(TextFormatReferenceTest, FontLinesFollowTheSameRules) {
    resetAllRecords();
    const fs::path folder = makeScratchFolder("tessavon-font-lines");
    // Twelve bits: two characters of 2 by 3 cells each.
    const std::string bits(2 * 3 * 2, '1');
    const std::string variants[] = {
        "2\n3\nab\n" + bits + "\n",     "2\r\n3\r\nab\r\n" + bits,   "2\n3\nab\n" + bits + "\x1a",
        "2\n3\nab\n" + bits + "\r\x1a", "2\n3\na\rb\n" + bits + "0", "2\n3\nab\x1a\n" + bits,
    };
    for (const std::string& bytes : variants) {
        const fs::path path = folder / "font.txt";
        writeBytesTo(path, bytes);
        const Lines lines = plainLinesFromBytes(bytes);
        const bool fourLines = lines.size() >= 4;
        const FontLoadResult result = loadFont(path.string());
        // Six bits are needed for each character of the third line. The CR in "a\rb" counts as a
        // character, so 18 are needed and 13 are there: refused. A 0x1a after "ab" leaves only
        // three lines: refused too.
        EXPECT_EQ(result.loaded, fourLines && lines[3].size() >= lines[2].size() * 6)
            << testing::PrintToString(bytes) << " " << result.reason;
        if (result.loaded) {
            EXPECT_EQ(bitmapFont.fontCharset, lines[2]) << testing::PrintToString(bytes);
            // Extra characters on the fourth line are kept: with a CR before the 0x1a it has 13,
            // and still loads.
            EXPECT_EQ(bitmapFont.glyphBits.size(), lines[3].size());
        }
    }
    fs::remove_all(folder);
}

} // namespace
