#include "state/path_status.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using PathStatusTest = ScratchFolderTest;

// Both loaders refuse what this calls a folder before they open it, and open all else.
TEST_F(PathStatusTest, OnlyAnExistingFolderIsADirectory) {
    std::filesystem::create_directory("sub");
    writeBytesTo("file.txt", "text");
    std::filesystem::create_symlink("sub", "link to sub");
    struct Case {
        std::string path;
        bool directory;
    };
    const Case cases[] = {
        {"sub", true},         {"sub/", true},
        {".", true},           {"link to sub", true}, // the folder behind a link
        {"file.txt", false},   {"absent", false},
        {"sub/absent", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDirectory(c.path), c.directory) << c.path;
    }
}

} // namespace
