/*
 * Splits a fixed sentence at blanks, keeps each word with its length, then prints the count, 8
 * here, and the words of five or more letters.
 */
#include <iostream>
#include <string>
#include <vector>

// Counts the words of a sentence and prints the long ones.
struct Word {
    std::string text;
    int length;
};

int main() {
    const std::string sentence = "small tools make light work of heavy files";
    std::vector<Word> words;
    std::string current;
    // The added blank ends the last word, which would otherwise stay in current uncounted.
    for (char c : sentence + " ") {
        if (c == ' ') {
            words.push_back({current, static_cast<int>(current.size())});
            current.clear();
        } else {
            current += c;
        }
    }

    std::cout << "words: " << words.size() << '\n';
    for (const Word& word : words) {
        if (word.length >= 5) {
            std::cout << word.text << " has " << word.length << " letters\n";
        }
    }
    return 0;
}
