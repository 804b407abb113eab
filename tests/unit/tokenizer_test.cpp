#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "state/document_state.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/token_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<ListedToken>;

class TokenizerTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

// Tokenizes a document as loading a file of that extension would leave it: lines stored, the
// extension set and its language installed.
void tokenizeAs(std::vector<std::string> lines, const std::string& extension) {
    documentState.lines = std::move(lines);
    documentState.fileExtension = extension;
    setLanguage(extension);
    tokenizeDocument();
}

struct LineCase {
    std::string line;
    std::string extension;
    Tokens tokens;
};

void expectLines(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "\"" << c.line << "\" in a \"" << c.extension << "\" file");
        resetAllRecords();
        tokenizeAs({c.line}, c.extension);
        ASSERT_EQ(tokenTables.tokenTexts.size(), 1u);
        EXPECT_EQ(listedTokens(0), c.tokens);
    }
}

TEST_F(TokenizerTest, WorkedLines) {
    expectLines({
        {"x=a//b",
         "cpp",
         {{"x", 0, 0, Plain},
          {"=", 1, 1, OperatorChar},
          {"a", 2, 2, Plain},
          {"//b", 3, 5, Literal}}},
        {"x=a//b", "py", {{"x", 0, 0, Plain}, {"=", 1, 1, OperatorChar}, {"a//b", 2, 5, Plain}}},
        {"#x 12", "js", {{"#x", 0, 1, Plain}, {"12", 3, 4, Numeral}}},
        {"#x 12", "cpp", {{"#x 12", 0, 4, Literal}}},
        {"q=\"a\\\"b\";",
         "cpp",
         {{"q", 0, 0, Plain},
          {"=", 1, 1, OperatorChar},
          {"\"a\\\"b\"", 2, 7, Literal},
          {";", 8, 8, OperatorChar}}},
        {"'ab", "cpp", {{"'ab", 0, 2, Literal}}},
        {"\tfor", "cpp", {{"for", 1, 3, Keyword}}},
        {"//a\\", "cpp", {{"//a", 0, 3, Literal}}},
        {"3.14", "cpp", {{"3", 0, 0, Numeral}, {".", 1, 1, OperatorChar}, {"14", 2, 3, Numeral}}},
    });
}

TEST_F(TokenizerTest, LiteralsEscapesAndSeparators) {
    expectLines({
        // Unterminated literals run to the line's end.
        {"x = \"abc",
         "cpp",
         {{"x", 0, 0, Plain}, {"=", 2, 2, OperatorChar}, {"\"abc", 4, 7, Literal}}},
        {"'", "cpp", {{"'", 0, 0, Literal}}},
        {"\"ab\\", "cpp", {{"\"ab", 0, 3, Literal}}},
        {"'\\", "js", {{"'", 0, 1, Literal}}},
        {"\"\\\\", "cpp", {{"\"\\\\", 0, 2, Literal}}},
        // Escapes take the next character, so only an unescaped quote closes.
        {"\"a\\\\\"b", "cpp", {{"\"a\\\\\"", 0, 4, Literal}, {"b", 5, 5, Plain}}},
        {"'it\\'s'", "py", {{"'it\\'s'", 0, 6, Literal}}},
        {"\"\\n\"x", "cpp", {{"\"\\n\"", 0, 3, Literal}, {"x", 4, 4, Plain}}},
        // The other quote, slashes and hashes are content inside a literal or comment.
        {"\"it's // #\"", "cpp", {{"\"it's // #\"", 0, 10, Literal}}},
        {"'say \"hi\"'", "js", {{"'say \"hi\"'", 0, 9, Literal}}},
        {"# \"open 'x", "py", {{"# \"open 'x", 0, 9, Literal}}},
        {"a // b \\\" c", "cpp", {{"a", 0, 0, Plain}, {"// b \\\" c", 2, 10, Literal}}},
        // A backslash in code is a word character and escapes nothing.
        {"a\\\"b\"", "cpp", {{"a\\", 0, 1, Plain}, {"\"b\"", 2, 4, Literal}}},
        {"\\", "cpp", {{"\\", 0, 0, Plain}}},
        // A word directly before a literal ends one column before the quote.
        {"abc'x'd", "cpp", {{"abc", 0, 2, Plain}, {"'x'", 3, 5, Literal}, {"d", 6, 6, Plain}}},
        {"\"\"''", "cpp", {{"\"\"", 0, 1, Literal}, {"''", 2, 3, Literal}}},
        // Two operator characters give two tokens; trailing separators record nothing.
        {"+=", "cpp", {{"+", 0, 0, OperatorChar}, {"=", 1, 1, OperatorChar}}},
        {"a; \t", "cpp", {{"a", 0, 0, Plain}, {";", 1, 1, OperatorChar}}},
        {" \t  ", "cpp", {}},
        {"if\t(x)",
         "cpp",
         {{"if", 0, 1, Keyword},
          {"(", 3, 3, OperatorChar},
          {"x", 4, 4, Plain},
          {")", 5, 5, OperatorChar}}},
        // A final slash opens no comment; it is an operator only where the set holds it.
        {"a/", "cpp", {{"a", 0, 0, Plain}, {"/", 1, 1, OperatorChar}}},
        {"a/", "js", {{"a/", 0, 1, Plain}}},
        {"/", "js", {{"/", 0, 0, Plain}}},
        {"a/b", "cpp", {{"a", 0, 0, Plain}, {"/", 1, 1, OperatorChar}, {"b", 2, 2, Plain}}},
        // The 18-character set leaves these to words.
        {"a*b a%b a+b",
         "py",
         {{"a*b", 0, 2, Plain},
          {"a%b", 4, 6, Plain},
          {"a", 8, 8, Plain},
          {"+", 9, 9, OperatorChar},
          {"b", 10, 10, Plain}}},
        {"a*b", "cpp", {{"a", 0, 0, Plain}, {"*", 1, 1, OperatorChar}, {"b", 2, 2, Plain}}},
        // Control characters and other bytes are word characters.
        {"\x01\xFF\x7F", "cpp", {{"\x01\xFF\x7F", 0, 2, Plain}}},
    });
}

TEST_F(TokenizerTest, CommentRulesFollowTheExtensionItself) {
    // Line 0 tries two slashes, line 1 a hash.
    struct Case {
        const char* installed; // the language whose tables are in place
        const char* extension; // fileExtension during the pass
        Tokens slashLine;
        Tokens hashLine;
    };
    const Tokens slashComment = {{"x", 0, 0, Plain}, {"//y", 1, 3, Literal}};
    const Tokens hashComment = {{"u", 0, 0, Plain}, {"#v", 1, 2, Literal}};
    const Case cases[] = {
        {"cpp", "cpp", slashComment, hashComment},
        {"java", "java", slashComment, hashComment},
        {"py", "py", {{"x//y", 0, 3, Plain}}, hashComment},
        {"js", "js", slashComment, {{"u#v", 0, 2, Plain}}},
        {"", "", slashComment, hashComment},
        {"", "txt", slashComment, hashComment},
        {"py", "PY", slashComment, hashComment},
        {"js", "JS", slashComment, hashComment},
        {"py", "pyw", slashComment, hashComment},
        // With the 27-character set in place, the character that opens no comment is an operator.
        {"",
         "py",
         {{"x", 0, 0, Plain},
          {"/", 1, 1, OperatorChar},
          {"/", 2, 2, OperatorChar},
          {"y", 3, 3, Plain}},
         hashComment},
        {"",
         "js",
         slashComment,
         {{"u", 0, 0, Plain}, {"#", 1, 1, OperatorChar}, {"v", 2, 2, Plain}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tables of \"" << c.installed << "\", extension \"" << c.extension << "\"");
        resetAllRecords();
        setLanguage(c.installed);
        documentState.lines = {"x//y", "u#v"};
        documentState.fileExtension = c.extension;
        tokenizeDocument();
        ASSERT_EQ(tokenTables.tokenTexts.size(), 2u);
        EXPECT_EQ(listedTokens(0), c.slashLine);
        EXPECT_EQ(listedTokens(1), c.hashLine);
    }
}

// Nothing installs an empty operator set, but the lookup must stay defined if one is in place.
TEST_F(TokenizerTest, AnEmptyOperatorSetLeavesOnlyBlanksAsSeparators) {
    documentState.lines = {"a+b c;"};
    documentState.fileExtension = "cpp";
    languageTables.operatorChars.clear();
    languageTables.operatorChars.shrink_to_fit();
    tokenizeDocument();
    EXPECT_EQ(listedTokens(0), (Tokens{{"a+b", 0, 2, Plain}, {"c;", 4, 5, Plain}}));
}

TEST_F(TokenizerTest, OneEntryPerLineAndNothingLeftPending) {
    tokenTables.tokenColours = {{1, 2}, {3}};
    tokenizeAs({"int a;", "", "   ", "'open"}, "cpp");
    ASSERT_EQ(tokenTables.tokenTexts.size(), 4u);
    ASSERT_EQ(tokenTables.tokenClasses.size(), 4u);
    ASSERT_EQ(tokenTables.tokenColumns.size(), 4u);
    EXPECT_EQ(listedTokens(0),
              (Tokens{{"int", 0, 2, Keyword}, {"a", 4, 4, Plain}, {";", 5, 5, OperatorChar}}));
    EXPECT_EQ(listedTokens(1), Tokens{});
    EXPECT_EQ(listedTokens(2), Tokens{});
    EXPECT_EQ(listedTokens(3), (Tokens{{"'open", 0, 4, Literal}}));
    EXPECT_TRUE(tokenTables.pendingToken.empty());
    EXPECT_EQ(tokenTables.tokenColours, (std::vector<std::vector<int>>{{1, 2}, {3}}));

    tokenizeAs({}, "cpp");
    EXPECT_TRUE(tokenTables.tokenTexts.empty());
    EXPECT_TRUE(tokenTables.tokenClasses.empty());
    EXPECT_TRUE(tokenTables.tokenColumns.empty());

    tokenizeAs({""}, "cpp");
    EXPECT_EQ(tokenTables.tokenTexts, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(tokenTables.tokenClasses, std::vector<std::vector<int>>{{}});
    EXPECT_EQ(tokenTables.tokenColumns, std::vector<std::vector<int>>{{}});
}

TEST_F(TokenizerTest, APassKeepsNothingOfTheDocumentBefore) {
    const std::vector<std::string> small = {"b = 2;", "// c"};
    tokenizeAs(small, "cpp");
    const TokenTables alone = tokenTables;

    std::vector<std::string> large;
    for (int i = 0; i < 50; ++i) {
        large.push_back("for (int i = 0; i < n; ++i) { total += values[i]; } // sum " +
                        std::to_string(i));
    }
    tokenizeAs(large, "cpp");
    tokenizeAs(small, "cpp");
    EXPECT_EQ(tokenTables.tokenTexts, alone.tokenTexts);
    EXPECT_EQ(tokenTables.tokenClasses, alone.tokenClasses);
    EXPECT_EQ(tokenTables.tokenColumns, alone.tokenColumns);
}

} // namespace
