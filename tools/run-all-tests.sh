#!/usr/bin/env bash
# Builds the three builds (native, sanitizers, Windows) and runs every test: the unit tests
# natively and under the sanitizers, and the end-to-end tests of tessavon.exe under Wine.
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

ctest --preset sanitize -j "$jobs"
ctest --preset native -j "$jobs"
