/*
 * Changes a word's class by editing the lists in languageTables; which erase succeeds picks the
 * step, so no cycle position is stored.
 */
#include "colouring/word_class_cycle.h"

#include "colouring/language_tables.h"

#include <algorithm>
#include <vector>

namespace {

// Removes the first entry equal to word; the others keep their order.
bool eraseFirst(std::vector<std::string>& list, const std::string& word) {
    const auto found = std::find(list.begin(), list.end(), word);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

bool contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

// The word is taken by value, so erasing a list entry cannot invalidate it.
void cycleWordClass(std::string word) {
    std::vector<std::string>& keywords = languageTables.keywords;
    std::vector<std::string>& libraryNames = languageTables.libraryNames;
    if (eraseFirst(libraryNames, word)) {
        if (!contains(keywords, word)) {
            keywords.push_back(std::move(word));
        }
    } else if (!eraseFirst(keywords, word)) {
        // Reached only when neither list held the word; a third call from here erases it again.
        libraryNames.push_back(std::move(word));
    }
}
