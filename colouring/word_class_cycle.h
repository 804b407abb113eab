#pragma once

#include <string>

// Moves a word one place along the cycle plain text, library name, keyword, plain text by
// editing the vocabulary in place: the first entry of libraryNames equal to the word goes, and
// the word joins keywords unless it stands there already; else the first equal keyword goes;
// else the word joins libraryNames. This is the one place that edits keywords and
// libraryNames between two installs of a language.
void cycleWordClass(std::string word);
