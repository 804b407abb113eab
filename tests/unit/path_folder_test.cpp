#include "document/path_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(PathFolderTest, FolderThatHoldsAPath) {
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

} // namespace
