/*
 * Gives a test a private folder to run in, and moves raw bytes to and from files. SetUp keeps the
 * old current directory so that TearDown can return to it.
 */
#include "tests/unit/support/scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>

std::filesystem::path makeScratchFolder(const std::string& prefix) {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

void ScratchFolderTest::SetUp() {
    folder = makeScratchFolder(
        std::string("tessavon-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
}

void ScratchFolderTest::TearDown() {
    // Leave the folder first: Windows does not remove a directory that is a process's current one.
    std::filesystem::current_path(previousFolder);
    std::error_code ignored;
    // With an error_code a failed removal does not throw, so it fails no test.
    std::filesystem::remove_all(folder, ignored);
}

void writeBytesTo(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
