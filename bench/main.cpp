/*
 * Collects one result per benchmark while the library prints its usual report, then joins those
 * results with the registered figures into a table. Figures arrive through addFigure before main
 * starts, and results arrive through the reporter during the run; the two meet by plain benchmark
 * name in printTable. A process started as the memory probe leaves main before any of this
 * happens.
 */
#include "bench/console_colour.h"
#include "bench/figures.h"
#include "bench/memory_probe.h"
#include "bench/workloads.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Runs the benchmarks as usual, then prints every figure beside its baseline with the ratio
// and the goal; with --benchmark_repetitions, the medians. The table reports; nothing here
// judges the run.

namespace {

// A local static is built on first use. Other files call addFigure while their globals are
// initialised, in no fixed order between files, so a plain global vector might not exist yet.
std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

struct Result {
    bool fromMedian = false;
    double seconds = 0;
    std::map<std::string, double> counters;
};

// The name without what the run's settings add to it (manual timing, a fixed iteration count).
std::string plainName(std::string name) {
    // The order matters: the library writes the timing kind after the iteration count, so
    // "BM_X/iterations:1/manual_time" loses its last part first, and only then ends in the second
    // suffix.
    for (const std::string suffix : {"/manual_time", "/iterations:1"}) {
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.resize(name.size() - suffix.size());
        }
    }
    return name;
}

class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CollectingReporter(bool colour)
        : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median of the repetitions stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Leaves out the other aggregates, such as mean and deviation, as well as failed runs.
            // A run with zero iterations would divide by zero below.
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred ||
                run.iterations == 0) {
                continue;
            }
            std::string name = run.benchmark_name();
            if (median) {
                // The library appends the aggregate's name at the very end, so it has to go before
                // plainName can see the other suffixes: "BM_Enter/100000/manual_time_median"
                // becomes "BM_Enter/100000".
                name.resize(name.size() - std::string("_median").size());
            }
            Result& result = results[plainName(name)];
            // A median, once stored, is not overwritten by a single repetition. Without medians,
            // the last repetition reported stays.
            if (result.fromMedian && !median) {
                continue;
            }
            result.fromMedian = median;
            // The library reports the sum over all iterations: 0.5 s over 250 iterations is 0.002
            // s each. For manually timed benchmarks the sum holds the times they set themselves.
            result.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) {
                result.counters[counter] = value.value;
            }
        }
    }
    std::map<std::string, Result> results;
};

std::string amount(double value, const std::string& counter) {
    char text[64];
    if (!counter.empty()) {
        std::snprintf(text, sizeof text, "%.1f MB", value / 1e6);
    } else if (value >= 1e-3) {
        std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f us", value * 1e6);
    }
    return text;
}

void printSmokeRunNote() {
    std::printf(
        "\nThis was a smoke run: it only shows that every benchmark still runs. Each figure above\n"
        "comes from one very short run, on a %zu MB large file and a machine likely busy with\n"
        "other work, so it says nothing about the goals. The measured figures, and the command\n"
        "that measures them, are in docs/performance.md.\n",
        largeFileBytes() >> 20);
}

void printTable(const CollectingReporter& reporter) {
    if (isSmokeRun()) {
        std::printf("\nFigures of a smoke run, not measurements (%u cores)\n\n",
                    std::thread::hardware_concurrency());
    } else {
        std::printf("\nFigures (%u cores)\n\n", std::thread::hardware_concurrency());
    }
    std::printf("| %-58s | %10s | %-34s | %10s | %7s | %5s |\n", "measurement", "figure",
                "baseline", "baseline", "ratio", "goal");
    // Each run of dashes is two longer than its column, 60 for 58, to cover the spaces beside the
    // bars; a changed width must change in all three formats.
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(12, '-').c_str(),
                std::string(36, '-').c_str(), std::string(12, '-').c_str(),
                std::string(9, '-').c_str(), std::string(7, '-').c_str());
    for (const Figure& figure : figures()) {
        const auto measured = reporter.results.find(figure.measured);
        const auto baseline = reporter.results.find(figure.baseline);
        if (measured == reporter.results.end() || baseline == reporter.results.end()) {
            continue; // filtered out of this run
        }
        const auto value = [&](const Result& result) {
            if (figure.counter.empty()) {
                return result.seconds;
            }
            const auto found = result.counters.find(figure.counter);
            // A counter that a run did not report counts as 0, and a baseline of 0 prints a ratio
            // of 0.000 instead of dividing by it.
            return found == result.counters.end() ? 0.0 : found->second;
        };
        const double a = value(measured->second);
        const double b = value(baseline->second);
        std::printf("| %-58s | %10s | %-34s | %10s | %7.3f | %5.2f |\n", figure.label.c_str(),
                    amount(a, figure.counter).c_str(), figure.baseline.c_str(),
                    amount(b, figure.counter).c_str(), b > 0 ? a / b : 0.0, figure.goal);
    }
}

} // namespace

bool addFigure(Figure figure) {
    figures().push_back(std::move(figure));
    return true;
}

int main(int argc, char** argv) {
    // Comes first because the parent process reads the probe's number from the start of its
    // standard output, so nothing may be printed before it.
    if (int status = 0; runMemoryProbeIfAsked(argc, argv, status)) {
        return status;
    }
    // Read before the library takes its flags out of argv.
    const bool colour = benchmarkColourWanted(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CollectingReporter reporter(colour);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable(reporter);
    if (isSmokeRun()) {
        printSmokeRunNote();
    }
    benchmark::Shutdown();
    return 0;
}
