#include "host/final_path_name.h"

#include <gtest/gtest.h>

namespace {

TEST(FinalPathNameTest, DropsTheLongPathPrefix) {
    struct Case {
        const char* finalName;
        const char* path;
    };
    const Case cases[] = {
        {"\\\\?\\C:\\real\\doc.txt", "C:\\real\\doc.txt"},
        {"\\\\?\\Z:\\", "Z:\\"},
        {"\\\\?\\UNC\\server\\share\\doc.txt", "\\\\server\\share\\doc.txt"},
        {"\\\\?\\UNCLE\\doc.txt", "UNCLE\\doc.txt"}, // a folder whose name begins with UNC
        {"C:\\real\\doc.txt", "C:\\real\\doc.txt"},
        {"\\\\server\\share\\doc.txt", "\\\\server\\share\\doc.txt"},
        {"\\\\?", "\\\\?"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The streamed input tells which row failed.
        EXPECT_EQ(withoutLongPathPrefix(c.finalName), c.path) << c.finalName;
    }
}

} // namespace
