/*
 * Runs seeded random editing sessions and compares the token tables after each step with tables
 * that referenceColouring builds anew. The fixture writes one random file per extension, then
 * randomStep picks an operation and hands it to step, which notes its name, copies the tables,
 * runs it and calls check. All randomness comes from one generator held by the fixture, so the
 * order of draws decides the whole session. Two further tests cover long editing with colouring
 * off and lines or tables replaced whole.
 */
#include "colouring/colour_pass.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "document/text_file.h"
#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/reference_colouring.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

// Random sessions of every operation that changes the lines, the vocabularies, the extension,
// the theme or the colouring switch. After every colour pass the tables must be exactly those
// of a pass made from scratch; while colouring is off they must not change at all.

namespace {

namespace fs = std::filesystem;

// Quotes, backslashes, comment marks and carriage returns stand alone here as well as inside
// longer pieces, so joined pieces can open a string that never closes or split an escape.
const std::vector<std::string> pieces = {
    "if", "for",   "while",  "vector", "size", "def",  "print", "Math", "String", "MouseListener",
    "x",  "ab",    "42",     "007",    "3.14", " ",    "  ",    "\t",   "\"",     "'",
    "//", "/",     "#",      "\\",     ";",    "=",    "+=",    "(",    ")",      "{",
    "}",  "*",     "%",      ",",      ".",    "a\"b", "'c'",   "\\\"", "\r",     "\r\n",
    "::", "class", "import", "None",   "true", "len",  "this",  "q_1",  "[]",     "!",
};

// An entry with upper-case letters and an empty one are included; the empty one gives the file
// name "file." with nothing after the dot.
const std::vector<std::string> extensions = {"cpp", "js", "py", "java", "txt", "PY", ""};

class ColourPassDifferentialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        folder = makeScratchFolder("tessavon-differential");
        for (const std::string& extension : extensions) {
            const fs::path path = folder / ("file." + extension);
            std::string bytes;
            for (int k = 0; k < 30; ++k) {
                bytes += randomLine() + (k % 3 == 0 ? "\r\n" : "\n");
            }
            writeBytesTo(path, bytes);
            files.push_back(path.string());
        }
        documentState.lines.append(std::string());
    }
    void TearDown() override { fs::remove_all(folder); }

    // The distribution includes both ends, hence count - 1. The count must be above 0: with 0 the
    // subtraction wraps round to the largest std::size_t.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    std::string randomLine() {
        std::string line;
        // Gives 0 to 11 pieces, so an empty line is a possible result.
        const std::size_t count = pick(12);
        for (std::size_t k = 0; k < count; ++k) {
            line += pieces[pick(pieces.size())];
        }
        return line;
    }

    // A word as the right-click cycle would find it: a token of the document, or a listed word.
    std::string randomWord() {
        // The five fixed words keep the list from being empty when there are no tokens or keywords
        // yet. Repeats are not removed, so a token that occurs often in the document is drawn more
        // often.
        std::vector<std::string> candidates = {"if", "x", "42", "vector", "MouseListener"};
        for (const auto& texts : tokenTables.tokenTexts) {
            candidates.insert(candidates.end(), texts.begin(), texts.end());
        }
        candidates.insert(candidates.end(), languageTables.keywords.begin(),
                          languageTables.keywords.end());
        return candidates[pick(candidates.size())];
    }

    // After every message the tables are those of a pass from scratch over the editor as it is
    // now while colouring is on, and as they were while it is off.
    void check(const TokenTables& before) {
        ++checks;
        // Looks at the switch as the action left it. A step that turns colouring on is held
        // against the reference at once; one that turns it off must leave the tables equal to the
        // copy taken before.
        if (viewState.colouringEnabled) {
            const TokenTables expected = referenceColouring();
            ASSERT_EQ(tokenTables.tokenTexts, expected.tokenTexts) << "after " << history;
            ASSERT_EQ(tokenTables.tokenClasses, expected.tokenClasses) << "after " << history;
            ASSERT_EQ(tokenTables.tokenColumns, expected.tokenColumns) << "after " << history;
            ASSERT_EQ(tokenTables.tokenColours, expected.tokenColours) << "after " << history;
            ASSERT_TRUE(tokenTables.pendingToken.empty());
        } else {
            ASSERT_EQ(tokenTables.tokenTexts, before.tokenTexts) << "after " << history;
            ASSERT_EQ(tokenTables.tokenColours, before.tokenColours) << "after " << history;
        }
    }

    template <typename Action> void step(const char* name, Action action) {
        // The name is added before the action runs, so a failure message ends with the step that
        // caused it.
        history += name;
        history += ';';
        const TokenTables before = tokenTables;
        action();
        check(before);
    }

    // Coordinates run from 0 to 319 across and 0 to 239 down, so they stay inside the frame buffer
    // that startEditor makes.
    int randomX() { return static_cast<int>(pick(static_cast<std::size_t>(windowWidth))); }
    int randomY() { return static_cast<int>(pick(static_cast<std::size_t>(windowHeight))); }

    void randomStep() {
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
            // Takes at most three characters and checks after each one. An empty random line gives
            // no step at all.
            for (char c : randomLine().substr(0, 3)) {
                step("type", [&] { typeKeyAndCharacter(c); });
            }
            break;
        case 3:
            step("paste", [&] { pasteText(randomLine() + "\r\n\t" + randomLine()); });
            break;
        case 4:
            step("enter", [] { pressEnter(); });
            break;
        case 5:
            step("backspace", [&] { pressBackspace(pick(2) == 0); });
            break;
        case 6:
            step("delete", [&] { pressDelete(pick(2) == 0); });
            break;
        case 7:
            step("up/down", [&] { pick(2) == 0 ? pressUp() : pressDown(); });
            break;
        case 8:
            step("left/right", [&] { pick(2) == 0 ? pressLeft() : pressRight(); });
            break;
        case 9:
            step("drag", [&] { leftDragFrame(randomX(), randomY()); });
            // Comes after step has checked the drag, so the button is not still held in the next
            // operation. The next copy of the tables is taken after this release.
            releaseButton(MouseButton::Left);
            break;
        case 10:
            step("open", [&] {
                fakeHost.openDialogPath = files[pick(files.size())];
                pressKey(letterKey('O'), true);
            });
            break;
        case 11:
        case 12:
            step("cycle", [&] { rightClickCycle(randomX(), randomY()); });
            break;
        case 13:
            step("duplicate", [&] {
                // The same word goes in twice to put a repeated entry in the vocabulary. The list
                // is changed directly rather than through a key or click, so the pass is called by
                // hand.
                languageTables.libraryNames.push_back(randomWord());
                languageTables.libraryNames.push_back(languageTables.libraryNames.back());
                recolourDocument();
            });
            break;
        case 14:
            step("theme", [] { toggleTheme(); });
            break;
        case 15:
            step("colouring", [] { toggleColouring(); });
            break;
        case 16:
            step("joins", [&] {
                // Six key presses fall between two checks here, so several changes to the lines
                // can add up before the tables are compared.
                for (int k = 0; k < 3; ++k) {
                    pressBackspace(false);
                    pressDelete(false);
                }
            });
            break;
        case 17:
            step("word deletes", [&] {
                pressBackspace(true);
                pressDelete(true);
            });
            break;
        case 18:
            step("home", [&] {
                // Puts the caret at the line start directly, so that Backspace meets that edge;
                // the other steps get there only by chance.
                documentState.caretCol = 0;
                pressBackspace(false);
            });
            break;
        case 19:
            step("frame", [] { runEdgeFrame(); });
            break;
        }
    }

    void startEditor() {
        resetAllRecords();
        setSolidTestFont(8, 8);
        makeFrameBuffer(windowWidth, windowHeight);
        documentState.lines.append(std::string());
        // Must be set before the pass below, because with colouring off the pass leaves the tables
        // as they are.
        viewState.colouringEnabled = true;
        recolourDocument();
    }

    static constexpr int windowWidth = 320;
    static constexpr int windowHeight = 240;
    fs::path folder;
    std::vector<std::string> files;
    // This seed serves SetUp, which writes the same files for each test, and the test of replaced
    // lines. The random sessions seed it again for themselves.
    std::mt19937 random{12};
    int checks = 0;
    std::string history;
};

TEST_F(ColourPassDifferentialTest, RandomSessionsMatchAPassFromScratch) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        random.seed(seed);
        history = "seed " + std::to_string(seed) + ": ";
        startEditor();
        for (int n = 0; n < 300; ++n) {
            randomStep();
            // A failed ASSERT inside check only returns from check, so the loop has to look for it
            // here; otherwise the session would run on and bury the first failure.
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    // Guards against sessions that do almost nothing. Of the 20 cases, 17 make exactly one check,
    // about 3,060 in 3,600 steps, and the three typing cases add up to three each.
    EXPECT_GT(checks, 3000);
}

// Many edits while colouring is off, more than the line log keeps: switching colouring on must
// still give the tables of the current lines.
TEST_F(ColourPassDifferentialTest, EditsBeyondTheLogWhileColouringIsOff) {
    startEditor();
    // The first file has the extension cpp, so the edits start from a document with a known
    // language and many lines.
    fakeHost.openDialogPath = files[0];
    pressKey(letterKey('O'), true);
    toggleColouring();
    ASSERT_FALSE(viewState.colouringEnabled);
    for (int k = 0; k < 5000; ++k) {
        // True for k = 0, 7, 14 up to 4998, which makes 715 line breaks and 4,285 letters. No
        // check runs in this loop; only the switch back on is compared.
        if (k % 7 == 0) {
            pressEnter();
        } else {
            typeKeyAndCharacter('a');
        }
    }
    step("on", [] { toggleColouring(); });
}

// Lines replaced whole by an assignment, however often, and tables replaced by someone else, who
// says so.
TEST_F(ColourPassDifferentialTest, LinesOrTablesReplacedWhole) {
    const auto pass = [&] { step("pass", [] { recolourDocument(); }); };
    viewState.colouringEnabled = true;
    documentState.fileExtension = "cpp";
    // No file is opened in this test, so the extension and the vocabularies are set by hand.
    setLanguage("cpp");
    for (int k = 0; k < 20; ++k) {
        std::vector<std::string> lines(3);
        for (std::string& line : lines) {
            // The text is stored as it is, so a single stored line may contain carriage returns or
            // line feeds.
            line = randomLine();
        }
        documentState.lines = lines;
        pass();
        // The same three texts in reverse order: the line count stays at 3, so a pass that went by
        // the count alone would keep rows in the wrong places.
        documentState.lines = {lines[2], lines[1], lines[0]};
        pass();
        tokenTables = TokenTables{};
        // The tables were emptied behind the pass's back. Without this call it could take them for
        // its own last result and fill in only what it believes has changed.
        forgetColourPassCache();
        pass();
        // Writes the tables outside the colour pass, with no call to forget the cache here; the
        // pass that follows must still match the reference.
        tokenizeDocument();
        pass();
    }
}

} // namespace
