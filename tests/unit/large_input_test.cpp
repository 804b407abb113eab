#include "colouring/colour_pass.h"
#include "colouring/token_tables.h"
#include "document/editing_keys.h"
#include "document/scroll_rules.h"
#include "document/text_file.h"
#include "host/input_messages.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/view_colours.h"
#include "shell/window_procedure.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

// Very large and odd inputs through the real operations and frames: each must finish, keep
// every rule and give exact results. They take seconds natively; see the sanitize preset for
// the ones it leaves out.

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const ViewColours& dark = viewColours[0];

class LargeInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        documentState.lines = {""};
        folder = makeScratchFolder("tessavon-large-input");
    }

    void TearDown() override {
        resetAllRecords(); // releases the frame buffer
        fs::remove_all(folder);
    }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    static void loadShippedFont() {
        ASSERT_TRUE(loadFont(std::string(TESSAVON_SOURCE_DIR) + "/font.txt").loaded);
    }

    fs::path folder;
};

// The frame's picture and the rules between messages, after a frame.
void runCheckedFrame() {
    runEdgeFrame();
    ASSERT_EQ(documentFault(), "");
    ASSERT_EQ(fontFault(), "");
    if (viewState.colouringEnabled) {
        ASSERT_EQ(tokenTableFault(documentState.lines), "");
    }
}

// A key pressed and released, with Ctrl held or not.
void strokeKey(unsigned key, bool ctrl = false) {
    pressKey(key, ctrl);
    releaseKey(key);
    ASSERT_EQ(documentFault(), "");
}

// A character key: its press falls through the key map, and its character is typed.
void typeLetter(char c) {
    ASSERT_TRUE(pressKey(static_cast<unsigned char>(c)));
    typeKey(c);
    ASSERT_EQ(documentFault(), "");
}

// The left button pressed at window position x, y for one frame.
void clickAt(int x, int y) {
    moveMouse(x, y);
    pressButton(MouseButton::Left);
    runCheckedFrame();
    releaseButton(MouseButton::Left);
}

TEST_F(LargeInputTest, HundredMegabyteDocumentLoadsTakesAnEditAndSavesExactly) {
    // 1,600,000 lines of 64 bytes with CR LF, 102.4 MB.
    const std::size_t lineCount = 1'600'000;
    std::string bytes;
    bytes.reserve(lineCount * 64);
    for (std::size_t k = 0; k < lineCount; ++k) {
        std::string line = "line " + std::to_string(k) + " of the big document: ";
        line.resize(62, static_cast<char>('a' + k % 26));
        bytes += line;
        bytes += "\r\n";
    }
    const std::string path = pathOf("big.txt");
    writeBytesTo(path, bytes);
    loadShippedFont();
    handleSize(720, 960);

    ASSERT_TRUE(loadFile(drivenWindow, path));
    ASSERT_EQ(documentState.lines.size(), lineCount);
    recolourDocument();
    runCheckedFrame();

    // A click on column 10 of line 800,000, scrolled into view with the wheel rule's row, and
    // Enter there.
    const int row = 800'000;
    viewState.scrollRow = static_cast<float>(row);
    clickAt(10 * cellWidth() + 1, 1);
    ASSERT_EQ(documentState.caretRow, row);
    ASSERT_EQ(documentState.caretCol, 10);
    strokeKey(vkReturn);
    runCheckedFrame();
    strokeKey('S', true);

    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    std::string expected = bytes;
    expected.insert(static_cast<std::size_t>(row) * 64 + 10, "\r\n");
    const std::string saved = readBytesOf(path);
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected);
}

TEST_F(LargeInputTest, TenMillionCharacterLineTypesDeletesByWordAndDraws) {
    loadShippedFont();
    handleSize(720, 960);
    viewState.particlesEnabled = true;
    documentState.fileExtension = "cpp";
    // Words of seven letters and a blank, then one run of 2,000,000 letters at the end.
    std::string line;
    for (int k = 0; k < 1'000'000; ++k) {
        line += "abcdefg ";
    }
    line += std::string(2'000'000, 'z');
    ASSERT_EQ(line.size(), 10'000'000u);
    documentState.lines = {"before", line, "after"};
    documentState.editLine = "before";
    strokeKey(vkDown);
    // To the end of the line: the mouse rule clamps a column beyond it.
    clickAt(frameBuffer.clientWidth - 1, cellHeight() + 1);
    viewState.scrollCol = 10'000'000;
    clickAt(frameBuffer.clientWidth - 1, cellHeight() + 1);
    ASSERT_EQ(documentState.caretRow, 1);
    ASSERT_EQ(documentState.caretCol, 10'000'000);

    for (char c : std::string("typed")) {
        typeLetter(c);
    }
    strokeKey(vkSpace);
    strokeKey(vkTab);
    EXPECT_EQ(documentState.editLine.size(), 10'000'000u + 10);
    EXPECT_EQ(documentState.editLine.substr(9'999'998), "zztyped     ");
    runCheckedFrame();

    // Ctrl+Backspace twice: the blanks, then "typed" and the run of letters before it.
    strokeKey(vkBack, true);
    strokeKey(vkBack, true);
    EXPECT_EQ(documentState.editLine.size(), 8'000'000u);
    EXPECT_EQ(documentState.caretCol, 8'000'000);
    ASSERT_EQ(particles.particleText.size(), 2u);
    EXPECT_EQ(particles.particleText[1].size(), 2'000'005u);
    runCheckedFrame();

    // Ctrl+Backspace from the middle, right after a word, takes that word.
    documentState.caretCol = 3'999'999;
    strokeKey(vkBack, true);
    EXPECT_EQ(documentState.editLine.size(), 8'000'000u - 7);
    EXPECT_EQ(documentState.caretCol, 3'999'992);
    runCheckedFrame();

    // Ctrl+Delete there takes the blank, and then the next word.
    for (std::size_t removed : {1u, 7u}) {
        const std::size_t before = documentState.editLine.size();
        strokeKey(vkDelete, true);
        EXPECT_EQ(documentState.editLine.size(), before - removed);
        runCheckedFrame();
    }
    EXPECT_EQ(documentState.editLine.substr(3'999'984, 16), "abcdefg  abcdefg");
    EXPECT_EQ(documentState.lines, (Lines{"before", documentState.editLine, "after"}));

    // Colouring on, coloured frames of the line.
    strokeKey('H', true);
    ASSERT_TRUE(viewState.colouringEnabled);
    runCheckedFrame();
    EXPECT_EQ(tokenTables.tokenTexts[1].size(), 1'000'000u - 2);
}

TEST_F(LargeInputTest, EveryByteValueRoundTripsByTheFileRules) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    // 0x1A ends the text, so a second file holds it last, after every other value.
    std::string allBut1A;
    for (int b = 0; b < 256; ++b) {
        if (b != 0x1A) {
            allBut1A += static_cast<char>(b);
        }
    }
    allBut1A += '\x1A';
    const auto bytes = [](int from, int to) {
        std::string text;
        for (int b = from; b <= to; ++b) {
            text += static_cast<char>(b);
        }
        return text;
    };
    // LF (10) ends the first line; the tab (9) is four spaces; the CR (13) is followed by 14,
    // so it stays in its line.
    const std::string first = bytes(0, 8) + "    ";
    const struct {
        std::string name;
        std::string fileBytes;
        Lines lines;
    } cases[] = {
        {"every-byte.txt", everyByte, {first, bytes(11, 25)}},
        {"all-but-1a.txt", allBut1A, {first, bytes(11, 25) + bytes(27, 255)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = pathOf(c.name);
        writeBytesTo(path, c.fileBytes);
        ASSERT_TRUE(loadFile(drivenWindow, path));
        EXPECT_EQ(documentState.lines, c.lines);

        saveFile(drivenWindow, path);
        EXPECT_EQ(readBytesOf(path), c.lines[0] + "\r\n" + c.lines[1] + "\r\n");
        documentState = DocumentState{};
        ASSERT_TRUE(loadFile(drivenWindow, path));
        EXPECT_EQ(documentState.lines, c.lines);
    }
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

TEST_F(LargeInputTest, LargestAndSmallestFontsLoadAndDraw) {
    std::string charset;
    for (char c = 0x21; c <= 0x7E; ++c) {
        charset += c;
    }
    // Glyph k of the big font is solid in its top-left quarter only.
    std::string bigBits;
    for (std::size_t k = 0; k < charset.size(); ++k) {
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                bigBits += (x < 128 && y < 128) ? '1' : '0';
            }
        }
    }
    const struct {
        std::string name;
        std::string fileBytes;
        int size;
    } fonts[] = {
        {"big-font.txt", "256\n256\n" + charset + "\n" + bigBits + "\n", 256},
        {"tiny-font.txt", "1\n1\n" + charset + "\n" + std::string(charset.size(), '1') + "\n", 1},
    };
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.name);
        resetAllRecords();
        documentState.lines = {"x = 1;", "yz"};
        documentState.editLine = "x = 1;";
        const std::string path = pathOf(font.name);
        writeBytesTo(path, font.fileBytes);
        ASSERT_TRUE(loadFont(path).loaded);
        ASSERT_EQ(bitmapFont.glyphWidth, font.size);
        ASSERT_EQ(bitmapFont.glyphHeight, font.size);
        handleSize(720, 960);
        viewState.pixelScale = 1;
        viewState.blinkCounter = 60; // the caret block hidden

        runCheckedFrame();

        const int cell = font.size;
        // Row 1, column 1 ('z'): its glyph's inked top-left corner, in the plain row colour.
        EXPECT_EQ(pixelAt(cell, cell), static_cast<std::uint32_t>(dark.plainRow));
        // The caret row's '=' at column 2, where the stored line is drawn over the edit line.
        EXPECT_EQ(pixelAt(2 * cell, 0), static_cast<std::uint32_t>(dark.plainRow));
        if (cell == 256) {
            // Outside the inked quarter of 'z' the row's stripe shows.
            EXPECT_EQ(pixelAt(cell + 200, cell + 200),
                      static_cast<std::uint32_t>(dark.otherRowStripe));
        }
        EXPECT_EQ(pixelAt(719, 959), static_cast<std::uint32_t>(dark.background));
    }
}

TEST_F(LargeInputTest, ClientAreasFromNothingToEightThousandSquare) {
    loadShippedFont();
    documentState.lines = {"int x = 42; // answer", "", "return x;"};
    documentState.editLine = documentState.lines[0];
    documentState.fileExtension = "cpp";
    viewState.colouringEnabled = true;
    viewState.showLineNumbers = true;
    viewState.particlesEnabled = true;
    viewState.waveEffect = true;
    recolourDocument();
    const int sizes[][2] = {{0, 0}, {1, 1}, {0, 500}, {500, 0}, {8000, 8000}, {1, 1}, {0, 0}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
        handleSize(size[0], size[1]);
        EXPECT_EQ(frameBuffer.clientWidth, size[0]);
        EXPECT_EQ(frameBuffer.clientHeight, size[1]);
        documentState.caretCol = 4;
        deleteBackward(false); // a particle in flight
        setLine(documentState.caretRow, documentState.editLine);
        recolourDocument();
        for (int frame = 0; frame < 3; ++frame) {
            runCheckedFrame();
        }
        if (size[0] == 8000) {
            EXPECT_EQ(pixelAt(7999, 7999), static_cast<std::uint32_t>(dark.background));
            // The gutter of one digit at the start scale of 2: 12 + 18 pixels.
            EXPECT_EQ(viewState.gutterWidth, 30);
        }
    }
    EXPECT_EQ(fakeHost.livePixelBlocks.size(), 0u);
}

TEST_F(LargeInputTest, TenThousandParticlesInFlight) {
    loadShippedFont();
    handleSize(720, 960);
    viewState.particlesEnabled = true;
    for (int k = 0; k < 10'000; ++k) {
        // Appended, not "p" + ...: GCC 12 warns falsely (-Wrestrict) on that insert in Release.
        spawnParticle(std::string("p") += std::to_string(k), k % 720, k % 960, k % 5 - 2);
    }
    ASSERT_EQ(particles.particleText.size(), 10'000u);
    int frames = 0;
    while (!particles.particleText.empty() && frames < 2000) {
        runCheckedFrame();
        ++frames;
    }
    // Each falls to the bottom edge, bounces at most three times and is gone.
    EXPECT_TRUE(particles.particleText.empty()) << particles.particleText.size() << " left";
    EXPECT_GT(frames, 10);
}

TEST_F(LargeInputTest, ZoomTenWithLineNumbersOnAHundredThousandLines) {
    loadShippedFont();
    handleSize(720, 960);
    Lines lines;
    for (int k = 0; k < 100'000; ++k) {
        lines.push_back("int value" + std::to_string(k) + " = " + std::to_string(k) + "; // k");
    }
    documentState.lines = lines;
    documentState.fileExtension = "cpp";
    viewState.colouringEnabled = true;
    viewState.showLineNumbers = true;
    viewState.pixelScale = maxPixelScale;
    documentState.caretRow = 99'999;
    documentState.editLine = lines.back();
    viewState.scrollRow = 99'995.0f;
    recolourDocument();

    runCheckedFrame();

    // Six digits of 60 pixels and 18: the gutter.
    EXPECT_EQ(viewState.gutterWidth, 6 * 60 + 18);
    // The caret row's stripe right of the gutter, the gutter fill left of it.
    const int caretTop = (99'999 - 99'995) * 130;
    EXPECT_EQ(pixelAt(719, caretTop), static_cast<std::uint32_t>(dark.caretRowStripe));
    EXPECT_EQ(pixelAt(0, caretTop), static_cast<std::uint32_t>(dark.gutterFill));
}

} // namespace
