/*
 * Holds the word and operator lists that decide how tokens are classed. They start from a small
 * built-in set, and setLanguage overwrites them in place without telling anyone; users such as
 * classifierForLanguageTables notice by comparing.
 */
#include "colouring/language_tables.h"
#include "colouring/vocabularies.h"

namespace {

constexpr std::string_view startupKeywords[] = {"if", "else", "while", "for"};

// An empty word never reaches the library-name test, so this entry matches nothing.
constexpr std::string_view startupLibraryNames[] = {""};

} // namespace

LanguageTables languageTables = startupLanguageTables();

LanguageTables startupLanguageTables() {
    return LanguageTables{
        std::vector<char>(operatorSet27.begin(), operatorSet27.end()),
        std::vector<std::string>(std::begin(startupKeywords), std::end(startupKeywords)),
        std::vector<std::string>(std::begin(startupLibraryNames), std::end(startupLibraryNames)),
    };
}

// The match is exact, so "cpp" is found but ".cpp" or "CPP" is not. Without a match, the previous
// language's lists stay in force.
void setLanguage(std::string extension) {
    for (const Vocabulary& vocabulary : builtInVocabularies) {
        if (extension == vocabulary.extension) {
            languageTables.operatorChars.assign(vocabulary.operatorChars.begin(),
                                                vocabulary.operatorChars.end());
            languageTables.keywords.assign(vocabulary.keywords.begin(), vocabulary.keywords.end());
            languageTables.libraryNames.assign(vocabulary.libraryNames.begin(),
                                               vocabulary.libraryNames.end());
            return;
        }
    }
}
