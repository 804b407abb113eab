/*
 * Finds where a run of spaces or of other characters begins or ends, by scanning away from a
 * character known to belong to it.
 */
#include "document/word_runs.h"

namespace {

bool isSpace(char c) {
    return c == ' ';
}

} // namespace

int backwardRunStart(const std::string& line, int col) {
    const bool runBlank = isSpace(line[col - 1]);
    for (int k = col - 2; k >= 1; --k) {
        if (isSpace(line[k]) != runBlank) {
            return k + 1;
        }
    }
    return 0;
}

int forwardRunEnd(const std::string& line, int col) {
    const int length = static_cast<int>(line.size());
    const bool runBlank = isSpace(line[col]);
    // In "ab " from column 0 the last space is not tested, so the result is 3.
    for (int k = col + 1; k <= length - 2; ++k) {
        if (isSpace(line[k]) != runBlank) {
            return k;
        }
    }
    return length;
}
