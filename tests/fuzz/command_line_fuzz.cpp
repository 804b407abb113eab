// Command-line text -> the path the start-up opens. The text is copied into a block of exactly
// its length and its NUL, so that AddressSanitizer sees any read past the text; the path is a
// piece of the text, with the leading blanks gone, and unquoted text is kept whole.

#include "shell/command_line.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The system's command line ends at its first NUL.
    std::string text = bytesOf(data, size);
    text.resize(std::min(text.size(), text.find('\0')));
    const auto block = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(block.get(), text.c_str(), text.size() + 1);

    const std::string path = commandLinePath(block.get());

    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        fuzzRequire("blank text opens nothing", path.empty());
        return 0;
    }
    const std::string rest = text.substr(start);
    if (rest[0] == '"' && rest.find('"', 1) != std::string::npos) {
        fuzzRequire("a quoted path is the text between the quotes",
                    path == rest.substr(1, rest.find('"', 1) - 1));
    } else {
        fuzzRequire("any other text is one path as it stands", path == rest);
    }
    return 0;
}
