#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/invariants.h"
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
        ASSERT_GT(lines.size(), 20u);
        colourAs(lines, source.extension);
        EXPECT_EQ(tokenTableFault(lines), "");
    }
}

TEST_F(TokenInvariantsTest, HoldOnLinesOfAnyBytes) {
    // Weighted towards the characters that change the scan state.
    const std::string tricky = "\"'\\/#  \t\t=+*%;.:abcXYZ_019";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> lengths(0, 40);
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
    for (const char* extension : {"cpp", "js", "py", "java", "txt", ""}) {
        SCOPED_TRACE(extension);
        colourAs(lines, extension);
        EXPECT_EQ(tokenTableFault(lines), "");
    }
}

} // namespace
