/*
 * Cuts one path out of the raw command line by looking only at its first non-blank character.
 */
#include "shell/command_line.h"

std::string commandLinePath(const char* lpCmdLine) {
    if (lpCmdLine == nullptr) {
        return {};
    }
    const std::string text(lpCmdLine);
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return {};
    }
    if (text[start] == '"') {
        const std::size_t closing = text.find('"', start + 1);
        if (closing != std::string::npos) {
            return text.substr(start + 1, closing - start - 1);
        }
    }
    // An opening quote without a closing one also ends here and stays in the result.
    return text.substr(start);
}
