#pragma once

#include <string>
#include <vector>

struct LanguageTables {
    std::vector<char> operatorChars;
    std::vector<std::string> keywords;
    std::vector<std::string> libraryNames;
};

extern LanguageTables languageTables;

// The tables as they stand before any file is loaded.
LanguageTables startupLanguageTables();

// Installs the vocabulary of "cpp", "js", "py" or "java"; any other extension changes nothing.
void setLanguage(std::string extension);
