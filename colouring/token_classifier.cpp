/*
 * Turns the language tables into quick lookups and decides the class of a single token text. Each
 * classifier keeps a copy of the lists it was built from, which lets the colour pass compare two
 * of them and reclass only the words that differ.
 */
#include "colouring/token_classifier.h"

#include <algorithm>

// True for an empty text as well, so callers must rule that out.
bool isDigitString(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TokenClassifier::build(const LanguageTables& tables) {
    source_ = tables;
    operatorTable_.fill(false);
    for (char c : source_.operatorChars) {
        // The cast keeps characters above 127 from becoming negative indexes.
        operatorTable_[static_cast<unsigned char>(c)] = true;
    }
    keywordSet_.assign(source_.keywords);
    libraryNameSet_.assign(source_.libraryNames);
}

// Order and repeats count here, so a reordered list reads as different and merely causes a
// rebuild.
bool TokenClassifier::builtFrom(const LanguageTables& tables) const {
    return source_.operatorChars == tables.operatorChars && source_.keywords == tables.keywords &&
           source_.libraryNames == tables.libraryNames;
}

bool TokenClassifier::sameOperatorChars(const TokenClassifier& other) const {
    return source_.operatorChars == other.source_.operatorChars;
}

bool TokenClassifier::sameWords(const TokenClassifier& other) const {
    return source_.keywords == other.source_.keywords &&
           source_.libraryNames == other.source_.libraryNames;
}

// The order of the tests settles overlaps: an operator character beats every list, a keyword
// beats a numeral, and a numeral beats a library name.
TokenClass TokenClassifier::classOf(std::string_view text) const {
    if (text.size() == 1 && isOperatorChar(text[0])) {
        return OperatorChar;
    }
    if (keywordSet_.contains(text)) {
        return Keyword;
    }
    if (isDigitString(text)) {
        return Numeral;
    }
    if (libraryNameSet_.contains(text)) {
        return LibraryName;
    }
    return Plain;
}

// All four lists are searched, since a word may have been added, dropped or moved. A "for" that
// was a keyword only in other is returned; a library name "42" is a Numeral in both and is not.
std::vector<std::string>
TokenClassifier::wordsClassedOtherwiseThan(const TokenClassifier& other) const {
    std::vector<std::string> changed;
    const auto consider = [&](const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            if (!word.empty() && classOf(word) != other.classOf(word) &&
                std::find(changed.begin(), changed.end(), word) == changed.end()) {
                changed.push_back(word);
            }
        }
    };
    consider(source_.keywords);
    consider(source_.libraryNames);
    consider(other.source_.keywords);
    consider(other.source_.libraryNames);
    return changed;
}

// The reference stays valid, but a later call may rebuild the object behind it.
const TokenClassifier& classifierForLanguageTables() {
    static TokenClassifier classifier;
    if (!classifier.builtFrom(languageTables)) {
        classifier.build(languageTables);
    }
    return classifier;
}
