#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Membership of a list of words, answered by hashing instead of a search of the list. It holds
// views of the list's strings, so the list must stay as it is while the set is in use; moving
// the vector that holds the list keeps them valid.
class WordSet {
  public:
    void assign(const std::vector<std::string>& words);
    bool contains(std::string_view text) const;

  private:
    bool mayContain(std::string_view text) const;

    std::vector<std::string_view> slots_; // an empty view is a free slot
    std::size_t count_ = 0;
    bool hasEmptyWord_ = false;
    // Which pairs of length (63 and over as one) and first byte the words have: most texts
    // have a pair that no word has, and then no hash is needed.
    std::array<std::uint64_t, 64 * 4> lengthAndFirstByte_{};
};
