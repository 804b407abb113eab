#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it under .clang-format,
# and prints where. The fixtures are data whose bytes the tests read, so they are left as they
# are. Usage: tools/check-format.sh [file...], paths from the repository root; without files,
# every tracked one.
# clang-format -i over the same files mends what it reports.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:tests/fixtures/')
else
    files=("$@")
fi
clang-format --dry-run -Werror -- "${files[@]}"
echo "format: ${#files[@]} files as clang-format makes them"
