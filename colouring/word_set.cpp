#include "colouring/word_set.h"

#include <bit>

namespace {

std::size_t hashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

std::uint64_t lengthBit(std::size_t length) {
    return std::uint64_t{1} << (length < 63 ? length : 63);
}

} // namespace

void WordSet::assign(const std::vector<std::string>& words) {
    // At most half full, so that a search ends soon at a free slot.
    slots_.assign(std::bit_ceil(words.size() * 2 + 2), std::string_view());
    count_ = 0;
    hasEmptyWord_ = false;
    lengths_ = 0;
    firstBytes_ = {};
    const std::size_t mask = slots_.size() - 1;
    for (const std::string& word : words) {
        if (word.empty()) {
            hasEmptyWord_ = true;
            continue;
        }
        std::size_t slot = hashOf(word) & mask;
        while (!slots_[slot].empty() && slots_[slot] != word) {
            slot = (slot + 1) & mask;
        }
        if (slots_[slot].empty()) {
            slots_[slot] = word;
            ++count_;
        }
        lengths_ |= lengthBit(word.size());
        const auto first = static_cast<unsigned char>(word[0]);
        firstBytes_[first / 64] |= std::uint64_t{1} << (first % 64);
    }
}

bool WordSet::mayContain(std::string_view text) const {
    const auto first = static_cast<unsigned char>(text[0]);
    return (lengths_ & lengthBit(text.size())) != 0 &&
           (firstBytes_[first / 64] & (std::uint64_t{1} << (first % 64))) != 0;
}

bool WordSet::contains(std::string_view text) const {
    if (text.empty()) {
        return hasEmptyWord_;
    }
    if (count_ == 0 || !mayContain(text)) {
        return false;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashOf(text) & mask; !slots_[slot].empty(); slot = (slot + 1) & mask) {
        if (slots_[slot] == text) {
            return true;
        }
    }
    return false;
}
