#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// Times what it wraps for the manual timing of an iteration, so that the work that puts the
// document back between iterations stays out of the figure.
template <typename Work> void timeIteration(benchmark::State& state, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
}

// A fresh editor with the shipped font in a 1920 x 1080 window, these lines as a loaded "cpp"
// document, coloured, and the caret in the middle of the middle line, in view.
void openDocument(std::vector<std::string> lines);

// The window position of column col of row row, as drawn now.
int windowX(int col);
int windowY(int row);
