#include "document/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PathTextTest, FolderThatHoldsAPath) {
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"notes.txt", "."},
        {"", "."},
        {"src/notes.txt", "src"},
        {"src\\notes.txt", "src"},
        {"C:\\work\\src\\notes.txt", "C:\\work\\src"},
        {"C:\\work/src\\notes.txt", "C:\\work/src"}, // both separators count
        {"C:\\notes.txt", "C:\\"},                   // the root itself
        {"\\notes.txt", "\\"},
        {"/notes.txt", "/"},
        {"C:notes.txt", "C:"}, // the current folder of drive C
        {"\\\\server\\share\\notes.txt", "\\\\server\\share"},
        {"src.old\\notes", "src.old"},
        {"src\\", "src"}, // a name that ends in a separator names the folder itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
    }
}

TEST(PathTextTest, EmptyNamesAndNamesWithANulAreRejected) {
    using namespace std::string_literals;
    struct Case {
        std::string path;
        bool rejected;
    };
    const Case cases[] = {
        {"", true},    {"notes.txt\0.bak"s, true}, // the system would open notes.txt
        {"\0"s, true}, {"notes.txt", false},       {" ", false}, {"C:\\work\\notes.txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRejectedName(c.path), c.rejected) << c.path;
    }
}

} // namespace
