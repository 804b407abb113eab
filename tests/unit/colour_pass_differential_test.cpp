#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "document/caret_moves.h"
#include "document/editing_keys.h"
#include "document/text_file.h"
#include "state/document_state.h"
#include "state/program_state.h"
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

const std::vector<std::string> pieces = {
    "if", "for",   "while",  "vector", "size", "def",  "print", "Math", "String", "MouseListener",
    "x",  "ab",    "42",     "007",    "3.14", " ",    "  ",    "\t",   "\"",     "'",
    "//", "/",     "#",      "\\",     ";",    "=",    "+=",    "(",    ")",      "{",
    "}",  "*",     "%",      ",",      ".",    "a\"b", "'c'",   "\\\"", "\r",     "\r\n",
    "::", "class", "import", "None",   "true", "len",  "this",  "q_1",  "[]",     "!",
};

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

    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    std::string randomLine() {
        std::string line;
        const std::size_t count = pick(12);
        for (std::size_t k = 0; k < count; ++k) {
            line += pieces[pick(pieces.size())];
        }
        return line;
    }

    // A word as the right-click cycle would find it: a token of the document, or a listed word.
    std::string randomWord() {
        std::vector<std::string> candidates = {"if", "x", "42", "vector", "MouseListener"};
        for (const auto& texts : tokenTables.tokenTexts) {
            candidates.insert(candidates.end(), texts.begin(), texts.end());
        }
        candidates.insert(candidates.end(), languageTables.keywords.begin(),
                          languageTables.keywords.end());
        return candidates[pick(candidates.size())];
    }

    void store() { setLine(documentState.caretRow, documentState.editLine); }

    void pass() {
        const TokenTables before = tokenTables;
        recolourDocument();
        ++passes;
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

    void typeText(const std::string& text) {
        for (char c : text) {
            pass(); // the key press that turns into a character
            documentState.editLine.insert(static_cast<std::size_t>(documentState.caretCol), 1, c);
            ++documentState.caretCol;
            store();
            pass();
        }
    }

    void paste(const std::string& text) {
        documentState.editLine.insert(static_cast<std::size_t>(documentState.caretCol), text);
        documentState.caretCol += static_cast<int>(text.size());
    }

    // The right-click cycle: plain, library name, keyword, plain.
    void cycleWord(const std::string& word) {
        auto& keywords = languageTables.keywords;
        auto& libraryNames = languageTables.libraryNames;
        const auto inLibrary = std::find(libraryNames.begin(), libraryNames.end(), word);
        if (inLibrary != libraryNames.end()) {
            libraryNames.erase(inLibrary);
            if (std::find(keywords.begin(), keywords.end(), word) == keywords.end()) {
                keywords.push_back(word);
            }
        } else if (const auto inKeywords = std::find(keywords.begin(), keywords.end(), word);
                   inKeywords != keywords.end()) {
            keywords.erase(inKeywords);
        } else {
            libraryNames.push_back(word);
        }
    }

    void randomStep() {
        const std::size_t lines = documentState.lines.size();
        switch (pick(17)) {
        case 0:
        case 1:
            history += "type;";
            typeText(randomLine().substr(0, 3));
            break;
        case 2:
            history += "paste;";
            paste(randomLine() + "\r\n\t" + randomLine());
            break;
        case 3:
            history += "enter;";
            insertNewline();
            pass();
            break;
        case 4:
            history += "backspace;";
            deleteBackward(pick(2) == 0);
            store();
            pass();
            break;
        case 5:
            history += "delete;";
            deleteForward(pick(2) == 0);
            store();
            pass();
            break;
        case 6:
            history += "up/down;";
            pick(2) == 0 ? moveCaretUp() : moveCaretDown();
            pass();
            break;
        case 7:
            history += "click;";
            moveCaretToPoint(static_cast<int>(pick(20)), static_cast<int>(pick(lines + 2)));
            pass();
            break;
        case 8:
            history += "load;";
            loadFile(&window, files[pick(files.size())]);
            pass();
            break;
        case 9:
        case 10:
            history += "cycle;";
            cycleWord(randomWord());
            pass();
            break;
        case 11:
            history += "duplicate;";
            languageTables.libraryNames.push_back(randomWord());
            languageTables.libraryNames.push_back(languageTables.libraryNames.back());
            pass();
            break;
        case 12:
            history += "setLanguage;";
            setLanguage(extensions[pick(extensions.size())]);
            pass();
            break;
        case 13:
            history += "theme;";
            viewState.lightTheme = !viewState.lightTheme;
            pass();
            break;
        case 14:
            history += "colouring;";
            viewState.colouringEnabled = !viewState.colouringEnabled;
            if (viewState.colouringEnabled) {
                pass();
            }
            break;
        case 15:
            history += "left/right;";
            documentState.caretCol = static_cast<int>(pick(documentState.editLine.size() + 1));
            break;
        case 16:
            history += "joins;";
            for (int k = 0; k < 3; ++k) {
                documentState.caretCol = 0;
                deleteBackward(false);
                store();
                documentState.caretCol = static_cast<int>(documentState.editLine.size());
                deleteForward(false);
                store();
            }
            pass();
            break;
        }
    }

    fs::path folder;
    std::vector<std::string> files;
    std::mt19937 random{12};
    int window = 0;
    int passes = 0;
    std::string history;
};

TEST_F(ColourPassDifferentialTest, RandomSessionsMatchAPassFromScratch) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        random.seed(seed);
        history = "seed " + std::to_string(seed) + ": ";
        resetAllRecords();
        documentState.lines.append(std::string());
        viewState.colouringEnabled = true;
        for (int step = 0; step < 300; ++step) {
            randomStep();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    EXPECT_GT(passes, 3000);
}

// Many edits while colouring is off, more than the line log keeps: switching colouring on must
// still give the tables of the current lines.
TEST_F(ColourPassDifferentialTest, EditsBeyondTheLogWhileColouringIsOff) {
    loadFile(&window, files[0]);
    pass();
    viewState.colouringEnabled = false;
    for (int k = 0; k < 5000; ++k) {
        documentState.caretRow = static_cast<int>(pick(documentState.lines.size()));
        documentState.editLine = randomLine();
        documentState.caretCol = 0;
        store();
        if (k % 7 == 0) {
            insertNewline();
        }
    }
    viewState.colouringEnabled = true;
    pass();
}

// Lines replaced whole by an assignment, however often, and tables replaced by someone else.
TEST_F(ColourPassDifferentialTest, LinesOrTablesReplacedWhole) {
    viewState.colouringEnabled = true;
    documentState.fileExtension = "cpp";
    setLanguage("cpp");
    for (int k = 0; k < 20; ++k) {
        std::vector<std::string> lines(3);
        for (std::string& line : lines) {
            line = randomLine();
        }
        documentState.lines = lines;
        pass();
        documentState.lines = {lines[2], lines[1], lines[0]};
        pass();
        tokenTables = TokenTables{};
        pass();
        tokenizeDocument();
        pass();
    }
}

} // namespace
