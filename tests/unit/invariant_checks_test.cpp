#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "raster/bitmap_font.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <functional>

// The fuzz targets and the soak trust these checks to notice broken records, so each breakage
// they name is made here once and must be reported.

namespace {

class InvariantChecksTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

TEST_F(InvariantChecksTest, DocumentFaults) {
    const std::function<void()> breakages[] = {
        [] { documentState.lines = std::vector<std::string>{}; },
        [] { documentState.caretRow = 2; },
        [] { documentState.caretRow = -1; },
        [] { documentState.caretCol = 4; },
        [] { documentState.caretCol = -1; },
    };
    for (const auto& breakIt : breakages) {
        resetAllRecords();
        documentState.lines = {"abc", "de"};
        documentState.editLine = "abc";
        ASSERT_EQ(documentFault(), "");
        breakIt();
        EXPECT_NE(documentFault(), "");
        EXPECT_NE(documentFault(false), "");
    }
    resetAllRecords(); // an edit line not yet stored, as after a paste
    documentState.lines = {"abc"};
    documentState.editLine = "abcd";
    EXPECT_NE(documentFault(), "");
    EXPECT_EQ(documentFault(false), "");
}

TEST_F(InvariantChecksTest, FontFaults) {
    EXPECT_NE(fontFault(), ""); // the empty record of the start
    const std::function<void()> breakages[] = {
        [] { bitmapFont.glyphWidth = 0; },
        [] { bitmapFont.glyphHeight = maxGlyphSize + 1; },
        [] { bitmapFont.glyphArea = 5; },
        [] { bitmapFont.glyphBits.pop_back(); },
    };
    for (const auto& breakIt : breakages) {
        setTestFont(2, 3, "ab", std::string(12, '1'));
        ASSERT_EQ(fontFault(), "");
        breakIt();
        EXPECT_NE(fontFault(), "");
    }
}

TEST_F(InvariantChecksTest, TokenTableFaults) {
    const std::vector<std::string> lines = {"int x = 1; // a\\", "", "  \"s\" y"};
    const std::function<void()> breakages[] = {
        [] { tokenTables.tokenColours.pop_back(); },
        [] { tokenTables.tokenTexts[0].pop_back(); },
        [] { tokenTables.tokenColumns[2].push_back(9); },
        [] { tokenTables.tokenClasses[0][1] = 6; },
        [] { tokenTables.tokenColumns[0][2] = 0; }, // overlaps the token before
        [] { tokenTables.tokenColumns[2][3] = 9; }, // beyond the line's end
        [] { tokenTables.tokenTexts[2][1].back() = 'z'; }, // text of other characters
        [] { tokenTables.tokenColumns[0][2] += 1; }, // a character in no token
        [] { tokenTables.pendingToken.push_back('x'); },
    };
    for (const auto& breakIt : breakages) {
        resetAllRecords();
        documentState.lines = lines;
        documentState.fileExtension = "cpp";
        setLanguage("cpp");
        viewState.colouringEnabled = true;
        recolourDocument();
        ASSERT_EQ(tokenTableFault(lines), "");
        breakIt();
        EXPECT_NE(tokenTableFault(lines), "");
    }
}

TEST_F(InvariantChecksTest, TokenTableShapeFaultsLeaveTheTextAside) {
    documentState.lines = {"int x = 1;", "y"};
    documentState.fileExtension = "cpp";
    setLanguage("cpp");
    viewState.colouringEnabled = true;
    recolourDocument();
    ASSERT_EQ(tokenTableShapeFault(2), "");
    EXPECT_NE(tokenTableShapeFault(3), "");

    tokenTables.tokenTexts[1][0] = "longer than the line"; // the text is not part of the shape
    EXPECT_EQ(tokenTableShapeFault(2), "");
    tokenTables.tokenColumns[0][3] = 0; // a token that ends before it starts
    EXPECT_NE(tokenTableShapeFault(2), "");
}

} // namespace
