/*
 * Supplies the texts and files the benchmarks work on. The text comes from the installed libstdc++
 * headers, or from a repeated pattern when those can't be found or are too short, and is kept for
 * the life of the process. Smaller documents and the files on disk are derived from that one text,
 * so they share its content. Files are written on first request into a scratch folder that is
 * deleted at exit.
 */
#include "bench/workloads.h"

#include "document/text_format.h"
#include "tests/unit/support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The compiler's own list of system include folders; libstdc++'s is the first that ends in
// c++/<version>.
fs::path libstdcxxFolder() {
    // Preprocesses empty input just to make the compiler print its search list. The list goes to
    // standard error, hence the redirection into the pipe.
    const std::string command =
        std::string("'") + TESSAVON_CXX_COMPILER + "' -xc++ -E -v - </dev/null 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return {};
    }
    std::string output;
    char chunk[4096];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe.get())) {
        output.append(chunk, got);
    }
    std::istringstream listing(output);
    std::string line;
    bool inList = false;
    while (std::getline(listing, line)) {
        if (line.find("#include <...> search starts here:") != std::string::npos) {
            inList = true;
        } else if (line.find("End of search list.") != std::string::npos) {
            break;
        } else if (inList) {
            // Entries are indented by a space, which is cut off. "/usr/include/c++/12" matches, as
            // its last part is a version and its parent is "c++"; "/usr/include/c++/12/backward"
            // does not.
            const fs::path folder(line.substr(line.find_first_not_of(' ')));
            const std::string version = folder.filename().string();
            if (folder.parent_path().filename() == "c++" && !version.empty() &&
                std::all_of(version.begin(), version.end(),
                            [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
                fs::is_directory(folder)) {
                return folder;
            }
        }
    }
    return {};
}

// Returns true only if the folder yields exactly lineCount lines. On false, text may be partly
// filled and the caller has to discard it. A folder that can't be opened gives no files and ends
// the same way.
bool readHeaders(const fs::path& folder, std::size_t lineCount, SourceText& text) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the same installation give the same
    // document in every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (text.lines.size() >= lineCount) {
            break;
        }
        const std::string bytes = readBytesOf(file);
        // The whole file is added even when its lines are cut off below, so bytes can run past the
        // last entry of lines.
        text.bytes += bytes;
        for (std::string& line : linesFromBytes(bytes)) {
            if (text.lines.size() < lineCount) {
                text.lines.push_back(std::move(line));
            }
        }
    }
    text.origin = "the first " + std::to_string(text.lines.size()) + " lines of " +
                  std::to_string(files.size()) + " files under " + folder.string();
    return text.lines.size() == lineCount;
}

// About the token mix of the headers: comments, preprocessor lines, declarations with
// templates and qualified names, string literals, numbers and blank lines.
void generateText(std::size_t lineCount, SourceText& text) {
    static const char* const pattern[] = {
        "// Sums the values of one row of the grid, skipping the masked cells.",
        "#include <vector>",
        "  template<typename _Tp, typename _Alloc = std::allocator<_Tp> >",
        "    class vector : protected _Vector_base<_Tp, _Alloc>",
        "    {",
        "      typedef typename _Alloc::value_type\t\t_Alloc_value_type;",
        "      static_assert(is_same<typename remove_cv<_Tp>::type, _Tp>::value,",
        "\t  \"std::vector must have a non-const, non-volatile value_type\");",
        "      size_type __n = std::distance(__first, __last) + 42;",
        "      if (__n > capacity() - size()) // grow by at least one element",
        "\t_M_range_insert(end(), __first, __last, std::__iterator_category(__first));",
        "      return *(this->_M_impl._M_start + __n) == '\\0';",
        "",
        "    }",
    };
    std::string bytes;
    for (std::size_t k = 0; k < lineCount; ++k) {
        bytes += pattern[k % std::size(pattern)];
        if (k % 7 == 3) {
            bytes += " x" + std::to_string(k);
        }
        bytes += '\n';
    }
    text.bytes = bytes;
    text.lines = linesFromBytes(bytes);
    text.origin = "a generated document of " + std::to_string(lineCount) + " lines";
}

fs::path scratchFolder() {
    // Created by the first call and shared by later ones; the destructor of the static removes the
    // folder with its files when the program exits.
    static const struct Folder {
        fs::path path = makeScratchFolder("tessavon-bench");
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

} // namespace

// A request for no more lines than are held gets the held text, which may be longer than asked
// for. A larger request rebuilds it in place, so references into the earlier lines or bytes do not
// survive that call.
const SourceText& headerText(std::size_t lineCount) {
    static SourceText text;
    if (text.lines.size() < lineCount) {
        text = SourceText{};
        const fs::path folder = libstdcxxFolder();
        if (folder.empty() || !readHeaders(folder, lineCount, text)) {
            // Drops whatever readHeaders had gathered, so that header text and generated text
            // never mix.
            text = SourceText{};
            generateText(lineCount, text);
        }
    }
    return text;
}

std::vector<std::string> headerLines(std::size_t count) {
    // Asks for the large text whatever the count, so a 1,000-line document is the beginning of the
    // 100,000-line one and the static is not rebuilt between sizes.
    const std::vector<std::string>& all = headerText(largeDocumentLines).lines;
    return std::vector<std::string>(
        all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
}

bool isSmokeRun() {
    // Being set is enough: an empty value or "0" also makes a smoke run.
    return std::getenv("TESSAVON_BENCH_SMOKE") != nullptr;
}

std::size_t largeFileBytes() {
    return isSmokeRun() ? std::size_t{4} << 20 : std::size_t{100} << 20;
}

fs::path largeTextFile(std::size_t byteCount) {
    // The size is part of the name, so files of different sizes do not stand in for each other.
    const fs::path path = scratchFolder() / ("large-" + std::to_string(byteCount) + ".cpp");
    if (!fs::exists(path)) {
        const std::string& source = headerText(largeDocumentLines).bytes;
        std::string bytes;
        bytes.reserve(byteCount + source.size());
        while (bytes.size() < byteCount) {
            // The last piece is cut to hit byteCount exactly, possibly in mid-line: a 4-byte
            // source and a target of 10 give pieces of 4, 4 and 2.
            bytes.append(source, 0, std::min(source.size(), byteCount - bytes.size()));
        }
        writeBytesTo(path, bytes);
    }
    return path;
}

fs::path headerDocumentFile() {
    const fs::path path = scratchFolder() / "headers.cpp";
    if (!fs::exists(path)) {
        std::string bytes;
        // Built from lines and not from bytes, which may hold the rest of the last header beyond
        // the final line.
        for (const std::string& line : headerText(largeDocumentLines).lines) {
            bytes += line;
            bytes += '\n';
        }
        writeBytesTo(path, bytes);
    }
    return path;
}
