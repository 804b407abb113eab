/*
 * Compares loadFile and saveFile with plain stream reads and writes of equal content, and a
 * process's peak memory with the size of the file it loads. The time figures go through
 * timeIteration, while the memory figure travels in a counter named "bytes" that two benchmarks
 * fill. The working files are written beside the large text file and removed after use. The
 * registrations at the end pair the benchmarks by name for the closing table.
 */
#include "bench/bench_support.h"
#include "bench/figures.h"
#include "bench/memory_probe.h"
#include "bench/workloads.h"
#include "document/text_file.h"
#include "state/document_state.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <filesystem>
#include <fstream>

// Loading and saving the large file, each held against a plain read of its bytes into one
// string and a plain write and flush of the same bytes; and the peak memory of a process that
// loads and colours the 100,000-line document, held against that file's size.

namespace {

namespace fs = std::filesystem;

// Passed by address as the window that loadFile and saveFile expect.
int windowToken;

std::string plainRead(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Sized in advance, so the bytes arrive in one read without regrowing. Allocating and zeroing
    // the string are part of the baseline's time.
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void BM_PlainRead(benchmark::State& state) {
    const fs::path path = largeTextFile(largeFileBytes());
    for (auto _ : state) {
        std::string bytes;
        timeIteration(state, [&] { bytes = plainRead(path); });
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_PlainRead)->UseManualTime()->Unit(benchmark::kMillisecond);

// The old document goes as the new one comes in, as it does in the editor.
void BM_LoadFile(benchmark::State& state) {
    resetAllRecords();
    const fs::path path = largeTextFile(largeFileBytes());
    // An untimed first load, so that the first timed one already has an old document to replace,
    // like those after it.
    loadFile(&windowToken, path.string());
    for (auto _ : state) {
        timeIteration(state, [&] { benchmark::DoNotOptimize(loadFile(&windowToken, path)); });
    }
    // The size of the file times the iterations gives the library a rate in bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    state.counters["lines"] = static_cast<double>(documentState.lines.size());
}
BENCHMARK(BM_LoadFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bytes the save of the loaded large file writes.
std::string savedBytes() {
    resetAllRecords();
    const fs::path path = largeTextFile(largeFileBytes());
    loadFile(&windowToken, path.string());
    const fs::path target = path.parent_path() / "saved-once.cpp";
    saveFile(&windowToken, target.string());
    // The baseline writes what saveFile produced and not the source file's bytes, so the two write
    // benchmarks stay comparable even if saving changes the content, for example its line endings.
    std::string bytes = readBytesOf(target);
    fs::remove(target);
    return bytes;
}

void BM_PlainWrite(benchmark::State& state) {
    const std::string bytes = savedBytes();
    const fs::path path = largeTextFile(largeFileBytes()).parent_path() / "plain-write.cpp";
    for (auto _ : state) {
        timeIteration(state, [&] {
            // Opened inside the timed part, so truncating the file counts, and so does closing it
            // when the stream goes out of scope at the end of the lambda.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.flush();
        });
    }
    fs::remove(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state) {
    resetAllRecords();
    const fs::path source = largeTextFile(largeFileBytes());
    loadFile(&windowToken, source.string());
    const fs::path path = source.parent_path() / "saved.cpp";
    for (auto _ : state) {
        timeIteration(state, [&] { saveFile(&windowToken, path.string()); });
    }
    // The size is read from the saved file, so this has to come before the removal.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_SaveFile)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state) {
    const fs::path path = headerDocumentFile();
    long long peak = 0;
    for (auto _ : state) {
        peak = peakMemoryOfLoadingAndColouring(path);
    }
    // A negative peak means the child process gave no number. Marking the run as failed makes the
    // reporter in main.cpp skip it, and the figure then drops out of the table.
    if (peak < 0) {
        state.SkipWithError("the memory probe failed");
    }
    state.counters["bytes"] = static_cast<double>(peak);
}
// One iteration is enough, as each one starts a process of its own and only the last peak is kept.
// The setting adds "/iterations:1" to the name, which main.cpp strips.
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DocumentFileSize(benchmark::State& state) {
    const fs::path path = headerDocumentFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fs::file_size(path));
    }
    // The counter is the result here; the time of the size query serves only to make it a
    // benchmark run.
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_DocumentFileSize)->Iterations(1);

// Filled before main runs, which is when the figures register. The last one names the counter
// "bytes", so its ratio compares sizes: a 5 MB file with a 60 MB peak would give 12, just at the
// goal.
const bool registered[] = {
    addFigure({"6. loading the large file", "BM_LoadFile", "BM_PlainRead", 3, ""}),
    addFigure({"6. saving it", "BM_SaveFile", "BM_PlainWrite", 2, ""}),
    addFigure({"7. peak memory, 100,000 lines loaded and coloured (vs file)", "BM_PeakMemory",
               "BM_DocumentFileSize", 12, "bytes"}),
};

} // namespace
