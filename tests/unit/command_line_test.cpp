#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, PathOfTheCommandLine) {
    struct Case {
        const char* commandLine;
        const char* path;
    };
    const Case cases[] = {
        {nullptr, ""},
        {"", ""},
        {" \t ", ""},
        {"notes.txt", "notes.txt"},
        {"a b.txt", "a b.txt"},               // one path, blank inside
        {"  \tnotes.txt", "notes.txt"},       // leading blanks dropped
        {"notes.txt  ", "notes.txt  "},       // trailing blanks kept
        {"\"C:\\x y.cpp\"", "C:\\x y.cpp"},   // as Explorer passes it
        {"  \"C:\\x y.cpp\"", "C:\\x y.cpp"}, // quoted after blanks
        {"\"a.txt\"  ", "a.txt"},             // the quotes end the path
        {"\"a.txt\" \"b.txt\"", "a.txt"},     // the first quoted path
        {"\"\"", ""},                         // nothing between the quotes
        {"\"C:\\x y.cpp", "\"C:\\x y.cpp"},   // unmatched: taken as it stands
        {"x \"y\".txt", "x \"y\".txt"},       // a quote later on stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLinePath(c.commandLine), c.path)
            << "command line [" << (c.commandLine ? c.commandLine : "null") << "]";
    }
}

} // namespace
