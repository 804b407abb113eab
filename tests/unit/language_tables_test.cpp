/*
 * Checks what setLanguage puts into the shared languageTables record: operator characters,
 * keywords and library names for the keys cpp, js, py and java. One table of expected counts and
 * sampled positions drives the tests that visit every language, while the rest exercise sequences
 * of calls: unknown keys, edits followed by a reinstall, and switches between languages. Since the
 * record is global and setLanguage changes it in place, results depend on call order, so the
 * fixture resets it before each test and some loops reset it again per case.
 */
#include "colouring/language_tables.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// The two operator sets by character code, in their own orders.
const std::vector<int> operatorCodes27 = {0x21, 0x25, 0x5E, 0x26, 0x2A, 0x28, 0x29, 0x2D, 0x2B,
                                          0x3D, 0x7B, 0x7D, 0x7C, 0x7E, 0x5B, 0x5D, 0x3B, 0x27,
                                          0x3A, 0x22, 0x3C, 0x3E, 0x3F, 0x2C, 0x2E, 0x2F, 0x23};
// Each code here also occurs in operatorCodes27, but the tests compare whole sequences, so a
// changed order fails just as a missing code does.
const std::vector<int> operatorCodes18 = {0x3D, 0x28, 0x29, 0x7B, 0x7D, 0x2B, 0x2D, 0x21, 0x3F,
                                          0x3C, 0x3E, 0x3B, 0x3A, 0x2C, 0x2E, 0x5B, 0x5D, 0x26};

// The cast to unsigned char keeps a code above 0x7F from turning negative where char is signed,
// and integers print readably when a comparison fails.
std::vector<int> operatorCodes() {
    std::vector<int> codes;
    for (char c : languageTables.operatorChars) {
        codes.push_back(static_cast<unsigned char>(c));
    }
    return codes;
}

class LanguageTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

TEST_F(LanguageTablesTest, StartupContents) {
    EXPECT_EQ(operatorCodes(), operatorCodes27);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "while", "for"}));
    EXPECT_EQ(languageTables.libraryNames, Words{""});
}

// Positions are 1-based, as the vocabulary lists are numbered.
struct Entry {
    std::size_t position;
    const char* word;
};

// The counts pin each list's length and the entries sample its words, so inserting a word in the
// middle shifts later positions and means updating both.
struct VocabularyCase {
    const char* extension;
    const std::vector<int>* operators;
    std::size_t keywordCount;
    std::vector<Entry> keywordEntries;
    std::size_t libraryCount;
    std::vector<Entry> libraryEntries;
};

const VocabularyCase vocabularyCases[] = {
    {"cpp",
     &operatorCodes27,
     63,
     {{1, "asm"}, {22, "false"}, {27, "reinterpret_cast"}, {32, "union"}, {63, "template"}},
     27,
     {{1, "begin"}, {10, "resize"}, {14, "at"}, {19, "pop_back"}, {27, "to_string"}}},
    {"js",
     &operatorCodes18,
     46,
     {{1, "await"}, {16, "false"}, {24, "instanceof"}, {31, "protected"}, {46, "yield"}},
     17,
     {{1, "Math"}, {6, "String"}, {9, "window"}, {12, "event"}, {17, "ctx"}}},
    {"py",
     &operatorCodes18,
     35,
     {{1, "False"}, {12, "def"}, {18, "for"}, {24, "is"}, {35, "yield"}},
     67,
     {{1, "abs"}, {23, "format"}, {34, "isinstance"}, {45, "object"}, {67, "zip"}}},
    {"java",
     &operatorCodes18,
     50,
     {{1, "abstract"},
      {17, "final"},
      {26, "interface"},
      {34, "return"},
      {49, "true"},
      {50, "false"}},
     278,
     {// The first and last entry of each of the five runs.
      {1, "java"},
      {23, "color"},
      {24, "Object"},
      {122, "Pattern"},
      {123, "JFrame"},
      {187, "SimpleAttributeSet"},
      {188, "Frame"},
      {249, "TextLayout"},
      {250, "add"},
      {278, "setText"},
      // The three words that stand twice.
      {155, "ActionListener"},
      {216, "ActionListener"},
      {158, "MouseListener"},
      {223, "MouseListener"},
      {159, "MouseMotionListener"},
      {224, "MouseMotionListener"}}},
};

// Position 63 of a 63-word list reads index 62. Positions must start at 1, because 0 would wrap to
// a huge index. The ASSERT stops a read past the end, but it leaves only this helper, so the
// calling test carries on.
void expectEntries(const Words& list, const std::vector<Entry>& entries, const char* what) {
    for (const Entry& entry : entries) {
        ASSERT_LE(entry.position, list.size()) << what;
        EXPECT_EQ(list[entry.position - 1], entry.word) << what << " entry " << entry.position;
    }
}

TEST_F(LanguageTablesTest, EachKeyInstallsItsListsInOrder) {
    for (const VocabularyCase& c : vocabularyCases) {
        SCOPED_TRACE(c.extension);
        // Without this reset, a key that installed nothing would be compared with the previous
        // case's lists instead of the startup ones.
        resetAllRecords();
        setLanguage(c.extension);
        EXPECT_EQ(operatorCodes(), *c.operators);
        ASSERT_EQ(languageTables.keywords.size(), c.keywordCount);
        ASSERT_EQ(languageTables.libraryNames.size(), c.libraryCount);
        expectEntries(languageTables.keywords, c.keywordEntries, "keyword");
        expectEntries(languageTables.libraryNames, c.libraryEntries, "library name");
    }
}

// Accepts ASCII letters, digits and underscores, but not digits alone: "to_string" passes, "42"
// and "a b" fail.
bool isWordOfCode(const std::string& word) {
    const auto wordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !word.empty() && std::all_of(word.begin(), word.end(), wordChar) &&
           !std::all_of(word.begin(), word.end(), digit);
}

TEST_F(LanguageTablesTest, ListsAreWordsOfCodeAndOnlyJavaRepeatsAny) {
    for (const VocabularyCase& c : vocabularyCases) {
        SCOPED_TRACE(c.extension);
        setLanguage(c.extension);
        // These references follow the global record, so they show this case's lists only until the
        // next setLanguage call.
        const Words& keywords = languageTables.keywords;
        const Words& libraryNames = languageTables.libraryNames;
        for (const Words* list : {&keywords, &libraryNames}) {
            for (const std::string& word : *list) {
                EXPECT_TRUE(isWordOfCode(word)) << word;
            }
        }
        const std::set<std::string> distinctKeywords(keywords.begin(), keywords.end());
        const std::set<std::string> distinctLibraryNames(libraryNames.begin(), libraryNames.end());
        EXPECT_EQ(distinctKeywords.size(), keywords.size());
        // Java's 278 library names hold three words twice, leaving 275 distinct. The std::string
        // is needed because == on two char pointers would compare addresses.
        const std::size_t repeats = std::string(c.extension) == "java" ? 3 : 0;
        EXPECT_EQ(distinctLibraryNames.size(), libraryNames.size() - repeats);
        for (const std::string& word : distinctKeywords) {
            EXPECT_EQ(distinctLibraryNames.count(word), 0u) << word << " is in both lists";
        }
    }
}

TEST_F(LanguageTablesTest, OnlyAWholeCaseSensitiveKeyChangesTheTables) {
    // The explicit length 3 keeps the trailing NUL in the key; without it the string would end
    // there and become the real key "js".
    const std::string nearKeys[] = {"CPP", "Py",  "JAVA", "Js",   "cc",  "hpp",
                                    "jsx", "pyw", "",     "cpp ", " py", std::string("js\0", 3),
                                    "jav", "txt"};
    for (const std::string& extension : nearKeys) {
        SCOPED_TRACE(extension);
        resetAllRecords();
        setLanguage(extension);
        // The startup operators equal the cpp set, so a wrongly accepted "CPP" would show only in
        // the two lists below.
        EXPECT_EQ(operatorCodes(), operatorCodes27);
        EXPECT_EQ(languageTables.keywords, (Words{"if", "else", "while", "for"}));
        EXPECT_EQ(languageTables.libraryNames, Words{""});
    }
}

TEST_F(LanguageTablesTest, AnotherExtensionKeepsTheLanguageInstalledLast) {
    setLanguage("py");
    // The added word makes 36 keywords out of 35, so a silent reinstall of py would be noticed as
    // well as a return to the startup tables.
    languageTables.keywords.push_back("appended");
    const LanguageTables edited = languageTables;
    setLanguage("txt");
    EXPECT_EQ(operatorCodes(), operatorCodes18);
    EXPECT_EQ(languageTables.keywords, edited.keywords);
    EXPECT_EQ(languageTables.libraryNames, edited.libraryNames);
}

TEST_F(LanguageTablesTest, InstallingAgainUndoesEditsToTheLists) {
    setLanguage("cpp");
    const LanguageTables installed = languageTables;
    // Removing one keyword and adding another leaves the count at 63, so only comparing the whole
    // list reveals the edit.
    languageTables.keywords.erase(languageTables.keywords.begin());
    languageTables.keywords.push_back("appended");
    languageTables.libraryNames.push_back("appended");
    setLanguage("cpp");
    EXPECT_EQ(languageTables.keywords, installed.keywords);
    EXPECT_EQ(languageTables.libraryNames, installed.libraryNames);
    EXPECT_EQ(languageTables.operatorChars, installed.operatorChars);
}

// If installing appended instead of replacing, cpp after java would show 50 + 63 = 113 keywords
// and 278 + 27 = 305 library names. The later step to js covers lists that shrink and the return
// to the shorter operator set.
TEST_F(LanguageTablesTest, SwitchingLanguagesReplacesEveryTableWhole) {
    setLanguage("java");
    setLanguage("cpp");
    EXPECT_EQ(operatorCodes(), operatorCodes27);
    EXPECT_EQ(languageTables.keywords.size(), 63u);
    EXPECT_EQ(languageTables.libraryNames.size(), 27u);
    setLanguage("js");
    EXPECT_EQ(operatorCodes(), operatorCodes18);
    EXPECT_EQ(languageTables.keywords.size(), 46u);
    EXPECT_EQ(languageTables.libraryNames.size(), 17u);
}

} // namespace
