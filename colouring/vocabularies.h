#pragma once

#include <array>
#include <span>
#include <string_view>

// One built-in language: the extension that selects it and the three lists that setLanguage
// installs from it.
struct Vocabulary {
    std::string_view extension;
    std::span<const char> operatorChars;
    std::span<const std::string_view> keywords;
    std::span<const std::string_view> libraryNames;
};

// The 27-character operator set, in force at start-up and for "cpp".
extern const std::span<const char> operatorSet27;

// The 18-character operator set of "js", "py" and "java".
extern const std::span<const char> operatorSet18;

// The four languages in the order setLanguage compares their extensions.
extern const std::array<Vocabulary, 4> builtInVocabularies;
