/*
 * Gives the fuzz targets a temporary working folder, an abort that names the broken rule, and a
 * reader that hands out input bytes without passing their end.
 */
#include "tests/fuzz/fuzz_support.h"

#include "tests/unit/support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path privateFolder;

void removePrivateFolder() {
    std::error_code ignored;
    // Leaves the folder first, since some systems refuse to remove a current directory.
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(privateFolder, ignored);
}

} // namespace

void enterPrivateFolder(const std::string& prefix) {
    privateFolder = makeScratchFolder(prefix);
    std::filesystem::current_path(privateFolder);
    std::atexit(removePrivateFolder);
}

std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void fuzzFailure(const std::string& rule, const std::string& fault) {
    std::fprintf(stderr, "\nBROKEN RULE: %s: %s\n", rule.c_str(), fault.c_str());
    // abort runs no atexit handlers, so the private folder stays behind.
    std::abort();
}

std::string InputReader::bytes(std::size_t count) {
    const std::size_t start = std::min(at_, size_);
    // With size_ 5, at_ 3 and count 9, taken is 2 and at_ becomes 5.
    const std::size_t taken = std::min(count, size_ - start);
    at_ = start + taken;
    return std::string(reinterpret_cast<const char*>(data_ + start), taken);
}
