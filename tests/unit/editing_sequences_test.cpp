// Long random sequences of caret moves and editing keys, the keys pressed through the key map
// and the caret placed the way the left-drag step places it, on random documents and views. After
// every step the document must still be well formed, and the deletions must account for every
// character they remove.
#include "document/caret_moves.h"
#include "host/input_messages.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "raster/text_drawing.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Draws the random documents and views and counts their characters. The draws share one generator,
// so their order matters: adding or removing a call changes everything drawn after it.
class EditingSequenceTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }

    // The fixed seed repeats the same steps on each run with the same standard library, so the
    // document and step in a failure message can be found again.
    std::mt19937 random{20261221};

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::string randomText(int maxLength) {
        // The blank stands twice, so about two characters in five are blanks and runs of them turn
        // up. The index range below must match the five entries.
        static const char alphabet[] = {' ', ' ', 'a', 'b', '\t'};
        std::string text;
        for (int k = between(0, maxLength); k > 0; --k) {
            text += alphabet[between(0, 4)];
        }
        return text;
    }

    void randomDocumentAndView() {
        std::vector<std::string> lines;
        // At least one line, because with none the row would be drawn from 0 to -1, a range the
        // distribution does not accept.
        for (int k = between(1, 6); k > 0; --k) {
            lines.push_back(randomText(10));
        }
        const int row = between(0, static_cast<int>(lines.size()) - 1);
        // The length itself is allowed, as the caret may stand after the last character.
        const int col = between(0, static_cast<int>(lines[static_cast<std::size_t>(row)].size()));
        setDocument(lines, row, col);
        if (between(0, 4) == 0) {
            bitmapFont = BitmapFont{};
        } else {
            setSolidTestFont(between(1, 6), between(1, 9));
        }
        viewState.pixelScale = between(1, 3);
        // Half rows from -2 to 8, so the view may start above row 0 or past the last of at most
        // six lines.
        viewState.scrollRow = static_cast<float>(between(-4, 16)) / 2;
        viewState.scrollCol = between(0, 6);
        viewState.showLineNumbers = between(0, 1) == 1;
        viewState.gutterWidth = between(0, 40);
        viewState.particlesEnabled = between(0, 1) == 1;
        frameBuffer.clientWidth = between(0, 120);
        frameBuffer.clientHeight = between(0, 120);
    }

    // Counts the edit line in place of the stored caret row, which can be out of date after a
    // paste. Line breaks are not counted, so a join leaves the total unchanged.
    static std::size_t characterCount() {
        std::size_t count = documentState.editLine.size();
        for (std::size_t r = 0; r < documentState.lines.size(); ++r) {
            if (static_cast<int>(r) != documentState.caretRow) {
                count += documentState.lines[r].size();
            }
        }
        return count;
    }
};

TEST_F(EditingSequenceTest, DocumentStaysWellFormedThroughLongRandomSequences) {
    for (int document = 0; document < 300; ++document) {
        randomDocumentAndView();
        bool pastePending = false;
        for (int step = 0; step < 200; ++step) {
            const std::size_t charactersBefore = characterCount();
            const std::size_t particlesBefore = particles.particleText.size();
            const int op = between(0, 10);
            const bool byWord = between(0, 1) == 1;
            std::size_t expectedRemoved = 0; // checked for the deletions only
            bool isDeletion = false;
            bool storesNothing = op >= 8;
            switch (op) {
            case 0:
                pressKey(vkUp, byWord);
                break;
            case 1:
                pressKey(vkDown, byWord);
                break;
            case 2:
                moveCaretToPoint(between(-100, 300), between(-100, 300));
                break;
            case 3:
            case 4:
                isDeletion = true;
                pressKey(op == 3 ? vkBack : vkDelete, byWord);
                break;
            case 5:
                pressKey(vkReturn, byWord);
                // Enter adds just the indent to the total and puts the caret right behind it, so
                // the caret column is the number of added blanks.
                EXPECT_EQ(characterCount(),
                          charactersBefore + static_cast<std::size_t>(documentState.caretCol));
                break;
            case 6: { // typing: the key press, then its character; a font may lack it
                const char typed = "z \t"[between(0, 2)];
                if (typed == 'z') {
                    // If the font has no z, the typed letter brings no store, and an earlier paste
                    // stays pending.
                    storesNothing = findChar(bitmapFont.fontCharset, 'z') < 0;
                    pressKey(letterKey('Z'));
                    typeKey('z');
                } else {
                    pressKey(typed == ' ' ? vkSpace : vkTab, byWord);
                }
                break;
            }
            case 7: // paste: no store until the next storing key
                fakeHost.clipboardText = randomText(4) + "\n" + randomText(3);
                pressKey(letterKey('V'), true);
                break;
            case 8: // Left and Right, by word with Ctrl, change the column only
                pressKey(between(0, 1) == 1 ? vkLeft : vkRight, byWord);
                break;
            case 9: // the wheel
                viewState.scrollRow += static_cast<float>(between(-1, 1));
                break;
            default:
                updateParticles();
                break;
            }
            // The flag lasts until a step that stores: after Ctrl+V, Left keeps it and Up clears
            // it.
            pastePending = op == 7 || (pastePending && storesNothing);

            // Fatal, because the steps that follow would build on a broken document.
            ASSERT_TRUE(documentInvariantsHold())
                << "document " << document << ", step " << step << ", operation " << op;
            ASSERT_GE(viewState.scrollCol, 0);
            if (!pastePending) {
                ASSERT_EQ(documentState.lines[static_cast<std::size_t>(documentState.caretRow)],
                          documentState.editLine)
                    << "document " << document << ", step " << step << ", operation " << op;
            }
            ASSERT_EQ(particles.particleX.size(), particles.particleText.size());
            ASSERT_EQ(particles.particleBounces.size(), particles.particleText.size());
            // With particles off nothing tells how much text was removed, so the sum is checked
            // only with them on.
            if (isDeletion && viewState.particlesEnabled) {
                // No new particle means a join or a press with nothing to remove, and the total
                // must stay the same. Otherwise the newest text is what was removed:
                // Ctrl+Backspace at the end of "ab   " goes from 5 characters to 2 and throws out
                // 3.
                if (particles.particleText.size() > particlesBefore) {
                    expectedRemoved = particles.particleText.back().size();
                }
                ASSERT_EQ(characterCount() + expectedRemoved, charactersBefore)
                    << "document " << document << ", step " << step;
            }
        }
    }
}

} // namespace
