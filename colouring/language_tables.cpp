#include "colouring/language_tables.h"

namespace {

// The 27 characters in the order the C++ table lists them.
constexpr char cppOperatorChars[] = {'!', '%', '^', '&', '*', '(', ')', '-', '+',
                                     '=', '{', '}', '|', '~', '[', ']', ';', '\'',
                                     ':', '"', '<', '>', '?', ',', '.', '/', '#'};

} // namespace

LanguageTables languageTables = startupLanguageTables();

LanguageTables startupLanguageTables() {
    return LanguageTables{
        std::vector<char>(std::begin(cppOperatorChars), std::end(cppOperatorChars)),
        {"if", "else", "while", "for"},
        {""},
    };
}
