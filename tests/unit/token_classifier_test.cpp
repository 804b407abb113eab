/*
 * Checks how a finished piece of text is classed and recorded by emitToken, along with the digit
 * test isNumber. The class depends on the literal flag and on the word lists in languageTables,
 * and the result goes to the last line entry of the parallel lists in tokenTables. The tests
 * therefore reset the records and open a line before they emit, then read the entries back through
 * listedTokens or directly.
 */
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/token_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TokenClassifierTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAllRecords();
        openLine();
    }

    // emitToken appends to the last entry, so one has to exist in all three lists, and they must
    // grow together to keep the same line index.
    static void openLine() {
        tokenTables.tokenTexts.emplace_back();
        tokenTables.tokenClasses.emplace_back();
        tokenTables.tokenColumns.emplace_back();
    }
};

TEST(IsNumberTest, AcceptsOnlyRunsOfTheTenDigits) {
    struct Case {
        std::string text;
        bool number;
    };
    // Empty text passes because no character fails the test. "/" and ":" are the ASCII neighbours
    // of "0" and "9", and the last case is built with a length so that its NUL is part of the
    // text.
    const Case cases[] = {
        {"", true},           {"0", true},      {"007", true},
        {"0123456789", true}, {"0x1F", false},  {"1e5", false},
        {"12a", false},       {"-1", false},    {"+1", false},
        {"1.5", false},       {"1_000", false}, {"1'000", false},
        {" 1", false},        {"1 ", false},    {"/", false},
        {":", false},         {"\xB2", false},  {std::string("1\0", 2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST_F(TokenClassifierTest, TheFirstMatchingTestDecidesTheClass) {
    struct Case {
        const char* language; // installed with setLanguage; "" keeps the start-up tables
        std::vector<std::string> extraKeywords;
        std::vector<std::string> extraLibraryNames;
        std::string text;
        bool isLiteral;
        int expected;
    };
    // The rows fix the order of the tests: literal flag, operator character, keyword, numeral,
    // library name, then plain. "42" shows the middle of it: listed as a keyword it is a Keyword,
    // listed as a library name it is still a Numeral. Word matches respect case.
    const Case cases[] = {
        {"", {}, {}, "if", true, Literal},
        {"", {}, {}, "=", true, Literal},
        {"", {}, {}, "", true, Literal},
        {"", {}, {}, "=", false, OperatorChar},
        {"", {}, {}, "#", false, OperatorChar},
        {"", {}, {}, "==", false, Plain},
        {"", {"="}, {"="}, "=", false, OperatorChar},
        {"py", {}, {}, "*", false, Plain},
        {"py", {}, {}, "%", false, Plain},
        {"py", {"*"}, {}, "*", false, Keyword},
        {"", {}, {}, "if", false, Keyword},
        {"", {}, {}, "If", false, Plain},
        {"", {}, {}, "FOR", false, Plain},
        {"", {}, {}, "x", false, Plain},
        {"", {"x"}, {}, "x", false, Keyword},
        {"", {}, {"x"}, "x", false, LibraryName},
        {"", {"both"}, {"both"}, "both", false, Keyword},
        {"", {}, {}, "007", false, Numeral},
        {"", {"42"}, {}, "42", false, Keyword},
        {"", {}, {"42"}, "42", false, Numeral},
        {"", {}, {}, "0x1F", false, Plain},
        {"", {}, {}, "1e5", false, Plain},
        {"", {}, {}, "-1", false, Plain},
        {"cpp", {}, {}, "vector", false, LibraryName},
        {"cpp", {}, {}, "Vector", false, Plain},
        {"java", {}, {}, "MouseListener", false, LibraryName},
        {"py", {}, {}, "def", false, Keyword},
        {"py", {}, {}, "if", false, Keyword},
        {"js", {}, {}, "def", false, Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " \"" << c.text << "\"");
        // SetUp has run just once for the whole table, so the records are reset here too;
        // otherwise words and tokens of one case would reach the next.
        resetAllRecords();
        openLine();
        setLanguage(c.language);
        // The extra words go in after setLanguage, so they join the lists that the language has
        // put in place.
        for (const std::string& word : c.extraKeywords) {
            languageTables.keywords.push_back(word);
        }
        for (const std::string& word : c.extraLibraryNames) {
            languageTables.libraryNames.push_back(word);
        }
        // The columns 3 and 4 are arbitrary and need not fit the text's length; they are expected
        // back unchanged.
        emitToken(c.text, 3, 4, c.isLiteral);
        EXPECT_EQ(listedTokens(0), (std::vector<ListedToken>{{c.text, 3, 4, c.expected}}));
    }
}

// The Java list holds this name twice. After one removal the word is still a LibraryName, after
// the second it is Plain, so classing has to follow the list as it stands at the time of the call.
TEST_F(TokenClassifierTest, AWordListedTwiceIsStillFoundAfterOneEntryIsRemoved) {
    setLanguage("java");
    std::vector<std::string>& libraryNames = languageTables.libraryNames;
    const auto removeFirst = [&] {
        const auto entry = std::find(libraryNames.begin(), libraryNames.end(), "MouseListener");
        // A failed assertion returns from the lambda only, which is enough to keep erase from
        // being given end().
        ASSERT_NE(entry, libraryNames.end());
        libraryNames.erase(entry);
    };
    removeFirst();
    emitToken("MouseListener", 0, 12, false);
    removeFirst();
    emitToken("MouseListener", 14, 26, false);
    EXPECT_EQ(listedTokens(0), (std::vector<ListedToken>{{"MouseListener", 0, 12, LibraryName},
                                                         {"MouseListener", 14, 26, Plain}}));
}

TEST_F(TokenClassifierTest, EmptyCodeTextIsDroppedAndTheStartupEmptyLibraryNameMatchesNothing) {
    // The start-up list holds one empty string, which an empty text would equal if it were looked
    // up. This precondition keeps the test meaningful.
    ASSERT_EQ(languageTables.libraryNames, std::vector<std::string>{""});
    tokenTables.pendingToken = "left over";
    // Column -1 as the last one describes an empty span starting at 0. Nothing may be recorded,
    // yet the pending text must still be emptied. Empty text with the literal flag set is
    // different: it is recorded as a Literal.
    emitToken("", 0, -1, false);
    EXPECT_TRUE(tokenTables.tokenTexts[0].empty());
    EXPECT_TRUE(tokenTables.tokenClasses[0].empty());
    EXPECT_TRUE(tokenTables.tokenColumns[0].empty());
    EXPECT_TRUE(tokenTables.pendingToken.empty());
}

TEST_F(TokenClassifierTest, AppendsToTheLastEntryInCallOrderAndEmptiesThePendingText) {
    emitToken("before", 0, 5, false);
    openLine();
    tokenTables.pendingToken = "abc";
    // The pending text itself is the argument here, so emptying it must not lose the text before
    // it is recorded.
    emitToken(tokenTables.pendingToken, 7, 9, false);
    EXPECT_TRUE(tokenTables.pendingToken.empty());
    tokenTables.pendingToken = "xyz";
    // The pending "xyz" differs from the text passed in; it is thrown away and must not appear as
    // a token.
    emitToken("for", 4, 6, false);
    EXPECT_TRUE(tokenTables.pendingToken.empty());
    emitToken("'q'", 1, 3, true);

    EXPECT_EQ(listedTokens(0), (std::vector<ListedToken>{{"before", 0, 5, Plain}}));
    EXPECT_EQ(listedTokens(1),
              (std::vector<ListedToken>{
                  {"abc", 7, 9, Plain}, {"for", 4, 6, Keyword}, {"'q'", 1, 3, Literal}}));
    // Columns lie flat as first and last pairs, two per token. They go down from 9 to 4 and from 6
    // to 1 here, so emitToken keeps call order and does not sort.
    EXPECT_EQ(tokenTables.tokenColumns[1], (std::vector<int>{7, 9, 4, 6, 1, 3}));
    EXPECT_TRUE(tokenTables.tokenColours.empty());
}

} // namespace
