#pragma once

// Whether the console report may use colour: --benchmark_color as Google Benchmark reads it
// (auto, the default, means only when standard output is a colour terminal). The library does
// not apply the flag to a reporter the program makes itself, so the program asks here, before
// the library takes its flags out of argv.
bool benchmarkColourWanted(int argc, char** argv);
