/*
 * Builds an open-addressing hash table over the words and answers lookups in stages: a flag for
 * the empty text, a bit test on length and first byte, then a probe from the hashed slot. Storing
 * and searching must share hash, mask and step, or stored words would be missed.
 */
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

// The word of lengthAndFirstByte_ and the bit in it for a text.
std::size_t pairWord(std::string_view text) {
    const std::size_t length = text.size() < 63 ? text.size() : 63;
    // Each length has four entries, one per quarter of the byte range: "int" gives 3 * 4 + 105 /
    // 64 = 13, and pairBit picks bit 41. The text must not be empty.
    return length * 4 + static_cast<unsigned char>(text[0]) / 64;
}

std::uint64_t pairBit(std::string_view text) {
    return std::uint64_t{1} << (static_cast<unsigned char>(text[0]) % 64);
}

} // namespace

void WordSet::assign(const std::vector<std::string>& words) {
    // At most half full, so that a search ends soon at a free slot.
    slots_.assign(std::bit_ceil(words.size() * 2 + 2), std::string_view());
    count_ = 0;
    hasEmptyWord_ = false;
    lengthAndFirstByte_ = {};
    // The size is a power of two, so the mask wraps a slot: 3 words give 8 slots and mask 7.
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
        lengthAndFirstByte_[pairWord(word)] |= pairBit(word);
    }
}

bool WordSet::mayContain(std::string_view text) const {
    return (lengthAndFirstByte_[pairWord(text)] & pairBit(text)) != 0;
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
