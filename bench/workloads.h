#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The documents the benchmarks work on, made when they start and never committed.

struct SourceText {
    std::vector<std::string> lines; // as the load rules give them
    std::string bytes;              // the files' bytes the lines came from, one after another
    std::string origin;             // where they came from, for the report
};

// The first lineCount lines of the libstdc++ headers that the compiler brings, files in sorted
// path order; a generated document of the same size and token mix where they are missing.
const SourceText& headerText(std::size_t lineCount);

// The first count lines of headerText.
std::vector<std::string> headerLines(std::size_t count);

// A file of about byteCount bytes of that text, written once into a scratch folder.
std::filesystem::path largeTextFile(std::size_t byteCount);

// The 100,000-line document as a file, for the loads and the memory probe.
std::filesystem::path headerDocumentFile();

// The test command's smoke run (TESSAVON_BENCH_SMOKE set), which only keeps the benchmarks from
// rotting.
bool isSmokeRun();

// Fewer bytes for the large file in the smoke run: every benchmark runs, but on a smaller load.
std::size_t largeFileBytes();

inline constexpr std::size_t largeDocumentLines = 100000;
inline constexpr std::size_t smallDocumentLines = 1000;
