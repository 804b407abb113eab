/*
 * Measures recolourDocument on generated documents of 10,000 lines in three languages.
 * fillDocument repeats a short pattern into the shared document state and selects the language;
 * the pass then reads that state and leaves its result in tokenTables. Three of the benchmarks
 * repeat the pass over unchanged text, and the last puts a different document in between. Filling
 * has to come before the pass, since the pass takes no arguments and works on the global records
 * alone.
 */
#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One colour pass over a large document, as every recolouring keystroke runs it.

namespace {

constexpr int documentLines = 10000;

// The lines mix comments, escaped quotes, a hex number, a character literal and an empty line, so
// one pass meets many kinds of token.
const std::vector<std::string> cppPattern = {
    "#include <vector>",
    "// Sums the values of one row of the grid, skipping the masked cells.",
    "static double sumRow(const std::vector<double>& row, const std::vector<bool>& mask) {",
    "    double total = 0.0;",
    "    for (std::size_t i = 0; i < row.size(); ++i) {",
    "        if (!mask.at(i)) {",
    "            total += row[i] * 1.5 - 0x1F; // weight and offset",
    "        }",
    "    }",
    "    std::string label = \"row \\\"total\\\": \" + std::to_string(total);",
    "    const char separator = '\\t';",
    "    return total / static_cast<double>(row.size() + 1);",
    "}",
    "",
};

const std::vector<std::string> pythonPattern = {
    "# Sums the values of one row of the grid, skipping the masked cells.",
    "def sum_row(row, mask, weight=1.5):",
    "    \"\"\"Return the weighted sum of the unmasked cells.\"\"\"",
    "    total = 0",
    "    for index, value in enumerate(row):",
    "        if not mask[index] and isinstance(value, (int, float)):",
    "            total += value * weight - 31  # weight and offset",
    "    label = 'row \\'total\\': ' + str(total)",
    "    print(f\"{label:>20}\", len(row), sorted(set(row))[:3])",
    "    return total / max(len(row), 1)",
    "",
};

void fillDocument(const std::vector<std::string>& pattern, const std::string& extension) {
    documentState.lines.clear();
    for (int k = 0; k < documentLines; ++k) {
        // The pattern wraps around: with the 14 C++ lines, rows 0, 14 and 28 are equal, and 10,000
        // rows make 714 full copies plus the first 4 lines.
        documentState.lines.push_back(pattern[static_cast<std::size_t>(k) % pattern.size()]);
    }
    documentState.fileExtension = extension;
    setLanguage(extension);
    viewState.colouringEnabled = true;
}

void colourPass(benchmark::State& state, const std::vector<std::string>& pattern,
                const std::string& extension) {
    // Outside the loop, so building the document is not timed. From the second iteration on, a
    // pass starts from what the previous one left.
    fillDocument(pattern, extension);
    for (auto _ : state) {
        recolourDocument();
        // Gives the result a visible use, so the optimiser cannot treat the colours as unneeded.
        benchmark::DoNotOptimize(tokenTables.tokenColours.data());
    }
    // Counts lines as items, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * documentLines);
}

void BM_ColourPassCpp(benchmark::State& state) {
    colourPass(state, cppPattern, "cpp");
}
void BM_ColourPassPython(benchmark::State& state) {
    colourPass(state, pythonPattern, "py");
}
// The Java vocabulary has the longest library-name list, the worst case for the linear search.
void BM_ColourPassJava(benchmark::State& state) {
    // The text stays the C++ pattern; only the vocabulary it is matched against changes.
    colourPass(state, cppPattern, "java");
}

// A pass after a different, larger document, as after loading another file.
void BM_ColourPassAfterLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed: the Python document is coloured first, so the timed pass finds tables and
        // language state left by other text instead of its own earlier result.
        fillDocument(pythonPattern, "py");
        recolourDocument();
        fillDocument(cppPattern, "cpp");
        state.ResumeTiming();
        recolourDocument();
    }
    state.SetItemsProcessed(state.iterations() * documentLines);
}

} // namespace

BENCHMARK(BM_ColourPassCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPassPython)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPassJava)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPassAfterLoad)->Unit(benchmark::kMillisecond);
