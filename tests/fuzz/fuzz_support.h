#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: a private working folder, the input as bytes, and the checks
// that turn a broken rule into a crash that libFuzzer reports and keeps.

// Makes a fresh folder under the temp folder and makes it the current directory, so that the
// files a target writes never meet another run's. Call it from LLVMFuzzerInitialize.
void enterPrivateFolder(const std::string& prefix);

std::string bytesOf(const std::uint8_t* data, std::size_t size);

// Prints what broke, with the rule's name, and aborts.
[[noreturn]] void fuzzFailure(const std::string& rule, const std::string& fault);

// fault is a check's answer: "" when the rule holds.
inline void fuzzRequire(const std::string& rule, const std::string& fault) {
    if (!fault.empty()) {
        fuzzFailure(rule, fault);
    }
}

inline void fuzzRequire(const std::string& rule, bool holds) {
    if (!holds) {
        fuzzFailure(rule, "it does not hold");
    }
}

// Takes bytes from the front of a fuzz input, giving zeros once it is used up, so that every
// input decodes to something.
class InputReader {
  public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    // Up to count bytes, fewer at the end of the input.
    std::string bytes(std::size_t count);
    std::string rest() { return bytes(size_ - std::min(at_, size_)); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
