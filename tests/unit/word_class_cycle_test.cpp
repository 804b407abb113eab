/*
 * Checks how repeated calls of cycleWordClass move a word from plain text to the library names, on
 * to the keywords and back out. The word's class is not stored anywhere but in the two lists of
 * languageTables, so each call decides by looking there, library names first. Added words go to
 * the end of a list and removed ones leave the order of the rest unchanged.
 */
#include "colouring/language_tables.h"
#include "colouring/word_class_cycle.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

class WordClassCycleTest : public ::testing::Test {
  protected:
    // Short lists let the tests compare whole contents, order included.
    void SetUp() override {
        resetAllRecords();
        languageTables.keywords = {"if", "else"};
        languageTables.libraryNames = {"size", "end"};
    }
};

TEST_F(WordClassCycleTest, AWordInNeitherListGoesToLibraryNamesThenKeywordsThenOut) {
    cycleWordClass("foo");
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else"}));
    EXPECT_EQ(languageTables.libraryNames, (Words{"size", "end", "foo"}));
    cycleWordClass("foo");
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "foo"}));
    EXPECT_EQ(languageTables.libraryNames, (Words{"size", "end"}));
    cycleWordClass("foo");
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else"}));
    EXPECT_EQ(languageTables.libraryNames, (Words{"size", "end"}));
}

TEST_F(WordClassCycleTest, BuiltInWordsLeaveTheirListAndTheOthersKeepTheirOrder) {
    cycleWordClass("size"); // a library name becomes a keyword
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "size"}));
    EXPECT_EQ(languageTables.libraryNames, Words{"end"});
    cycleWordClass("if"); // a keyword becomes plain text
    EXPECT_EQ(languageTables.keywords, (Words{"else", "size"}));
    EXPECT_EQ(languageTables.libraryNames, Words{"end"});
}

// The library names are looked at first, so "else" leaves that list. As it is a keyword already,
// it is neither added again nor moved to the end.
TEST_F(WordClassCycleTest, AWordInBothListsLosesOnlyItsLibraryEntry) {
    languageTables.libraryNames = {"size", "else"};
    cycleWordClass("else");
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else"}));
    EXPECT_EQ(languageTables.libraryNames, Words{"size"});
}

TEST_F(WordClassCycleTest, AWordListedTwiceNeedsOnePressMoreToLeave) {
    // Replaces the short lists from SetUp with the tables for Java, whose library names hold this
    // word twice.
    setLanguage("java");
    const auto count = [](const Words& list) {
        return std::count(list.begin(), list.end(), std::string("MouseListener"));
    };
    const std::size_t keywordCount = languageTables.keywords.size();
    ASSERT_EQ(count(languageTables.libraryNames), 2);

    // One call removes one entry, so the word is now in both lists and the next call still finds
    // it among the library names.
    cycleWordClass("MouseListener");
    EXPECT_EQ(count(languageTables.libraryNames), 1);
    EXPECT_EQ(languageTables.keywords.size(), keywordCount + 1);
    EXPECT_EQ(languageTables.keywords.back(), "MouseListener");

    cycleWordClass("MouseListener"); // the keyword stands already: nothing else changes
    EXPECT_EQ(count(languageTables.libraryNames), 0);
    EXPECT_EQ(count(languageTables.keywords), 1);

    cycleWordClass("MouseListener");
    EXPECT_EQ(count(languageTables.keywords), 0);
    EXPECT_EQ(languageTables.keywords.size(), keywordCount);
    // Two calls took one entry each and none was added, so the list had 278 entries before.
    EXPECT_EQ(languageTables.libraryNames.size(), 276u);
}

// "If" differs from "if" by case and "siz" is only the start of "size", so both count as unknown
// words and join the library names.
TEST_F(WordClassCycleTest, WordsAreComparedWholeAndByCase) {
    cycleWordClass("If");
    cycleWordClass("siz");
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else"}));
    EXPECT_EQ(languageTables.libraryNames, (Words{"size", "end", "If", "siz"}));
}

} // namespace
