/*
 * Checks the colour pass on a small fixed document whose tokens and colours are known. Each test
 * sets the switch, theme or lines in the shared editor state, calls recolourDocument and reads the
 * global token tables. Some compare them with a saved copy or with referenceColouring, others with
 * literal colour values. The fixture leaves colouring off, so a test that wants colours must
 * switch it on first.
 */
#include "colouring/colour_pass.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/reference_colouring.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<int>>;

// The middle line is empty on purpose: it must still get a row of its own, so that row numbers
// stay equal to line numbers.
class ColourPassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        // One token of every class, in class order: = if 12 "s" vector x
        documentState.lines = {"= if 12 \"s\" vector x", "", "while (n) n -= 1;"};
        documentState.fileExtension = "cpp";
        setLanguage("cpp");
    }
};

void expectSameTables(const TokenTables& expected) {
    EXPECT_EQ(tokenTables.tokenTexts, expected.tokenTexts);
    EXPECT_EQ(tokenTables.tokenClasses, expected.tokenClasses);
    EXPECT_EQ(tokenTables.tokenColumns, expected.tokenColumns);
    EXPECT_EQ(tokenTables.pendingToken, expected.pendingToken);
    EXPECT_EQ(tokenTables.tokenColours, expected.tokenColours);
}

TEST_F(ColourPassTest, WithColouringOffNothingChanges) {
    recolourDocument();
    expectSameTables(TokenTables{});

    viewState.colouringEnabled = true;
    recolourDocument();
    const TokenTables coloured = tokenTables;
    // Without this, a pass that never coloured anything would leave an empty copy, and the
    // comparison at the end would prove nothing.
    ASSERT_FALSE(coloured.tokenTexts[0].empty());

    viewState.colouringEnabled = false;
    // Theme, lines and vocabulary all change while the switch is off. The document grows from 3
    // lines to 4 and "other" becomes a keyword, so a pass that ran anyway would show in the
    // tables.
    viewState.lightTheme = true;
    documentState.lines = {"entirely", "other", "text", "now"};
    languageTables.keywords.push_back("other");
    recolourDocument();
    expectSameTables(coloured);
}

// The pass takes the tables to be as it left them; each writer beside it says otherwise, and the
// next pass gives the tables of the current lines, not of its own last pass moved along.
TEST_F(ColourPassTest, APassAfterAnotherWriterOfTheTablesStartsOver) {
    struct Case {
        const char* writer;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"tokenizeDocument after a line was inserted",
         [] {
             documentState.lines.insert(1, "int y = 2;");
             tokenizeDocument();
         }},
        {"emitToken into the last line", [] { emitToken("extra", 18, 22, false); }},
        {"a test that empties them",
         [] {
             tokenTables = TokenTables{};
             forgetColourPassCache();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        resetAllRecords();
        // Called by hand because the framework runs it once per test, not once per case. Each
        // writer thus starts from the same three lines.
        SetUp();
        viewState.colouringEnabled = true;
        recolourDocument();
        c.write();
        recolourDocument();
        expectSameTables(referenceColouring());
    }
}

TEST_F(ColourPassTest, EachClassTakesItsColourInBothThemes) {
    struct Case {
        bool lightTheme;
        std::vector<int> colours; // by class, OperatorChar to Plain
    };
    // The two rows differ only in the first and last entries, operators and plain text. Numerals
    // and literals share one colour.
    const Case cases[] = {
        {false, {0x00FFFF, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0xEEEEEE}},
        {true, {0x00BBEE, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0x444444}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lightTheme ? "light" : "dark");
        viewState.colouringEnabled = true;
        viewState.lightTheme = c.lightTheme;
        // The lines stay the same between the two cases, so the second pass must recolour because
        // of the theme alone.
        recolourDocument();
        ASSERT_EQ(tokenTables.tokenClasses[0],
                  (std::vector<int>{OperatorChar, Keyword, Numeral, Literal, LibraryName, Plain}));
        // The first line holds one token of each class in class order, so its row of colours must
        // equal the case's list itself.
        EXPECT_EQ(tokenTables.tokenColours[0], c.colours);
        ASSERT_EQ(tokenTables.tokenColours.size(), tokenTables.tokenClasses.size());
        for (std::size_t k = 0; k < tokenTables.tokenClasses.size(); ++k) {
            // Stops the test before the inner loop could index a row of colours shorter than its
            // row of classes.
            ASSERT_EQ(tokenTables.tokenColours[k].size(), tokenTables.tokenClasses[k].size());
            for (std::size_t j = 0; j < tokenTables.tokenClasses[k].size(); ++j) {
                EXPECT_EQ(tokenTables.tokenColours[k][j],
                          c.colours[tokenTables.tokenClasses[k][j]]);
            }
        }
    }
}

TEST_F(ColourPassTest, ThemeTogglingChangesOnlyOperatorAndPlainColours) {
    viewState.colouringEnabled = true;
    recolourDocument();
    const Table dark = tokenTables.tokenColours;
    viewState.lightTheme = true;
    recolourDocument();
    const Table light = tokenTables.tokenColours;
    // Read after the light pass but used for both tables, which works because the lines do not
    // change between the passes.
    const Table& classes = tokenTables.tokenClasses;

    ASSERT_EQ(dark.size(), classes.size());
    ASSERT_EQ(light.size(), classes.size());
    int operators = 0;
    int plains = 0;
    int others = 0;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        for (std::size_t j = 0; j < classes[k].size(); ++j) {
            if (classes[k][j] == OperatorChar) {
                ++operators;
                EXPECT_EQ(dark[k][j], 0x00FFFF);
                EXPECT_EQ(light[k][j], 0x00BBEE);
            } else if (classes[k][j] == Plain) {
                ++plains;
                EXPECT_EQ(dark[k][j], 0xEEEEEE);
                EXPECT_EQ(light[k][j], 0x444444);
            } else {
                ++others;
                EXPECT_EQ(dark[k][j], light[k][j]);
            }
        }
    }
    // The counts show that each branch was really taken. The first line alone gives one operator,
    // one plain token and four others.
    EXPECT_GT(operators, 0);
    EXPECT_GT(plains, 0);
    EXPECT_GT(others, 0);
}

TEST_F(ColourPassTest, ReadsTheStoredLinesOnlyAndFollowsTheLineCount) {
    viewState.colouringEnabled = true;
    // This text would give three tokens, while the stored first line gives six, so the count of 6
    // below shows which one was read.
    documentState.editLine = "if if if";
    recolourDocument();
    ASSERT_EQ(tokenTables.tokenColours.size(), 3u);
    EXPECT_EQ(tokenTables.tokenTexts[0].size(), 6u);

    documentState.lines = {""};
    recolourDocument();
    // One empty line gives one empty row, unlike a document without lines, which gives no rows at
    // all.
    EXPECT_EQ(tokenTables.tokenColours, Table{{}});
    EXPECT_EQ(tokenTables.tokenClasses, Table{{}});

    documentState.lines = {};
    recolourDocument();
    EXPECT_TRUE(tokenTables.tokenColours.empty());
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
}

} // namespace
