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
    bool empty() const { return count_ == 0 && !hasEmptyWord_; }

  private:
    bool mayContain(std::string_view text) const;

    std::vector<std::string_view> slots_; // an empty view is a free slot
    std::size_t count_ = 0;
    bool hasEmptyWord_ = false;
    // Which lengths (64 and over share the last bit) and which first bytes the words have: most
    // texts fail one of the two, and then no hash is needed.
    std::uint64_t lengths_ = 0;
    std::array<std::uint64_t, 4> firstBytes_{};
};
