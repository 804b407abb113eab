#include "bench/console_colour.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isColourTerminal() {
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term != nullptr && *term != '\0' &&
           std::string_view(term) != "dumb";
}

// The library's reading of a flag's value: anything but a "no" is a yes.
bool isTruthy(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower != "0" && lower != "f" && lower != "n" && lower != "false" && lower != "no" &&
           lower != "off";
}

} // namespace

bool benchmarkColourWanted(int argc, char** argv) {
    constexpr std::string_view flag = "--benchmark_color=";
    std::string_view value = "auto";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, flag.size()) == flag) {
            value = argument.substr(flag.size()); // the last one counts, as for the library
        }
    }
    return value == "auto" ? isColourTerminal() : isTruthy(value);
}
