#include "document/text_file.h"
#include "state/document_state.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t documentBytes = 10 * 1024 * 1024;

// About 10 MB of source-like text: indented lines of mixed lengths, CR LF and LF line ends.
std::string sourceText() {
    std::string text;
    text.reserve(documentBytes + 128);
    for (int n = 0; text.size() < documentBytes; ++n) {
        text.append(static_cast<std::size_t>(n % 4), '\t');
        text += "int value" + std::to_string(n) + " = compute(a, b) + 42; // step " +
                std::string(static_cast<std::size_t>(n % 37), 'x');
        text += n % 3 == 0 ? "\n" : "\r\n";
    }
    return text;
}

class DocumentFolder {
  public:
    DocumentFolder() { path = makeScratchFolder("tessavon-bench"); }
    ~DocumentFolder() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }

  private:
    fs::path path;
};

int windowToken;

void BM_LoadFile(benchmark::State& state) {
    resetAllRecords();
    const DocumentFolder folder;
    const std::string path = folder.file("load.cpp");
    const std::string text = sourceText();
    writeBytesTo(path, text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadFile(&windowToken, path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["lines"] = static_cast<double>(documentState.lines.size());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state) {
    resetAllRecords();
    const DocumentFolder folder;
    const std::string source = folder.file("source.cpp");
    writeBytesTo(source, sourceText());
    loadFile(&windowToken, source);
    const std::string path = folder.file("saved.cpp");
    for (auto _ : state) {
        saveFile(&windowToken, path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

} // namespace
