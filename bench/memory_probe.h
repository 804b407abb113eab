#pragma once

#include <filesystem>

// The peak resident memory of a fresh process that loads a file and colours it, in bytes.
// The benchmark program starts itself for that, so nothing the benchmarks did before counts.
long long peakMemoryOfLoadingAndColouring(const std::filesystem::path& file);

// In the started process: does the work and exits with it; false in any other process.
bool runMemoryProbeIfAsked(int argc, char** argv, int& status);
