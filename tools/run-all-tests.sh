#!/usr/bin/env bash
# Builds the five builds (native, sanitizers, fuzz, Windows, the Release benchmarks) and runs
# every test: the unit tests natively and under the sanitizers, every fuzz target for a bounded
# time from its seed corpus (all at once, one core each), and the end-to-end tests of
# tessavon.exe under Wine. Every benchmark then runs once, briefly and on a smaller large file,
# so that none of them rots; their figures are printed and not judged.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --preset windows
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows --target package

cmake --preset native
cmake --build --preset native -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

ctest --preset sanitize -j "$jobs"
ctest --preset fuzz -j "$jobs"
ctest --preset native -j "$jobs"

cmake --preset bench
cmake --build --preset bench -j "$jobs"
TESSAVON_BENCH_SMOKE=1 build/bench/bench/tessavon_benchmarks --benchmark_min_time=0.001
