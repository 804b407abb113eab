/*
 * Runs the whole colour pass and checks properties that must hold for its result whatever the
 * text, instead of listing expected tokens. Lines come from fixture sources or a seeded generator;
 * colourAs puts them in the document record and recolours, and expectInvariants then compares the
 * token tables with the same lines. Because the checks need no knowledge of the language, one set
 * of lines can be run under several extensions.
 */
#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TokenInvariantsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

// Opens in binary mode so that CR LF looks the same on all platforms, then strips one CR per line
// itself. An unreadable file is reported and yields no lines, which the caller's size check then
// stops on.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool isTokenSeparator(char c) {
    return std::find(blankChars.begin(), blankChars.end(), c) != blankChars.end();
}

// Checks what every colour pass must leave, line by line, against the text it was given.
void expectInvariants(const std::vector<std::string>& lines) {
    // These sizes are asserted, not just expected, because the loop below indexes all four tables
    // by line number.
    ASSERT_EQ(tokenTables.tokenTexts.size(), lines.size());
    ASSERT_EQ(tokenTables.tokenClasses.size(), lines.size());
    ASSERT_EQ(tokenTables.tokenColumns.size(), lines.size());
    ASSERT_EQ(tokenTables.tokenColours.size(), lines.size());
    EXPECT_TRUE(tokenTables.pendingToken.empty());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "line " << k + 1 << ": " << lines[k]);
        const std::string& line = lines[k];
        const std::vector<std::string>& texts = tokenTables.tokenTexts[k];
        const std::vector<int>& classes = tokenTables.tokenClasses[k];
        const std::vector<int>& columns = tokenTables.tokenColumns[k];
        ASSERT_EQ(classes.size(), texts.size());
        ASSERT_EQ(tokenTables.tokenColours[k].size(), texts.size());
        // Token j owns the entries 2j and 2j + 1, its first and last column, both inclusive.
        ASSERT_EQ(columns.size(), 2 * texts.size());

        const int length = static_cast<int>(line.size());
        std::vector<bool> covered(line.size(), false);
        // Starting at -1 allows the first token to begin in column 0.
        int previousLast = -1;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const int first = columns[2 * j];
            const int last = columns[2 * j + 1];
            // The three assertions make tokens ascend without overlap, cover at least one column
            // and end inside the line. They also keep the substr call and the covered index below
            // in range.
            ASSERT_GT(first, previousLast) << "token " << j;
            ASSERT_LE(first, last) << "token " << j;
            ASSERT_LT(last, length) << "token " << j;
            previousLast = last;
            // The range check relies on OperatorChar being the lowest class value and Plain the
            // highest.
            EXPECT_GE(classes[j], OperatorChar);
            EXPECT_LE(classes[j], Plain);

            const std::string span = line.substr(first, last - first + 1);
            const bool trailingBackslash = classes[j] == Literal && last == length - 1 &&
                                           line.back() == '\\' &&
                                           texts[j] == span.substr(0, span.size() - 1);
            EXPECT_TRUE(texts[j] == span || trailingBackslash)
                << "token " << j << " \"" << texts[j] << "\" over \"" << span << "\"";
            for (int column = first; column <= last; ++column) {
                covered[column] = true;
            }
        }
        // A column outside all tokens must hold a blank, so no visible character goes uncoloured.
        // The reverse is not required, since blanks inside a literal or comment are covered.
        for (int column = 0; column < length; ++column) {
            EXPECT_TRUE(covered[column] || isTokenSeparator(line[column])) << "column " << column;
        }
    }
}

// The document, the language tables and the colouring switch must all be in place before
// recolourDocument runs.
void colourAs(const std::vector<std::string>& lines, const std::string& extension) {
    documentState.lines = lines;
    documentState.fileExtension = extension;
    setLanguage(extension);
    viewState.colouringEnabled = true;
    recolourDocument();
}

TEST_F(TokenInvariantsTest, HoldOnSourceFiles) {
    struct Source {
        std::string path;
        std::string extension;
    };
    const std::string fixtures = std::string(TESSAVON_FIXTURE_DIR) + "/colouring/";
    const Source files[] = {
        {fixtures + "nturl2path.py", "py"},
        {fixtures + "imghdr.py", "py"},
        {fixtures + "ring_buffer.cpp", "cpp"},
        {fixtures + "event_log.js", "js"},
        {fixtures + "LineCounter.java", "java"},
        {fixtures + "quoted_cases.cpp", "cpp"},
        {fixtures + "word_lists.cpp", "cpp"},
        // Another extension keeps the tables in place but applies both comment forms.
        {fixtures + "ring_buffer.cpp", "h"},
        {fixtures + "imghdr.py", "txt"},
    };
    for (const Source& source : files) {
        SCOPED_TRACE(source.path + " as " + source.extension);
        const std::vector<std::string> lines = readLines(source.path);
        // Guards against a missing or cut-down fixture, on which the invariants would hold with
        // little or nothing to check.
        ASSERT_GT(lines.size(), 20u);
        colourAs(lines, source.extension);
        expectInvariants(lines);
    }
}

TEST_F(TokenInvariantsTest, HoldOnLinesOfAnyBytes) {
    // Weighted towards the characters that change the scan state.
    const std::string tricky = "\"'\\/#  \t\t=+*%;.:abcXYZ_019";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> lengths(0, 40);
    // There are 26 listed characters and 16 further values, so 26 of 42 picks on average take a
    // listed character and the rest take any byte, LF and NUL included. Such an LF stays inside
    // its line.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(tricky.size()) + 15);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::vector<std::string> lines;
    for (int k = 0; k < 400; ++k) {
        std::string line;
        for (int n = lengths(random); n > 0; --n) {
            const int p = pick(random);
            line += p < static_cast<int>(tricky.size()) ? tricky[p]
                                                        : static_cast<char>(anyByte(random));
        }
        lines.push_back(line);
    }
    // The records are not reset between extensions, so each pass also has to replace the tables
    // that the previous one left.
    for (const char* extension : {"cpp", "js", "py", "java", "txt", ""}) {
        SCOPED_TRACE(extension);
        colourAs(lines, extension);
        expectInvariants(lines);
    }
}

} // namespace
