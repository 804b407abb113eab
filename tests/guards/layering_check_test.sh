#!/usr/bin/env bash
# The layering check, run over small scratch trees: each case adds one file to a tree that keeps
# to the rows, and the check must pass or fail as the case says, naming the file it blames.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A tree that keeps to the rows: each library folder includes its own folder and the rows below.
make_tree() {
    local tree=$1
    mkdir -p "$tree"/{state,raster,host,colouring,document,shell,resources,tests/unit,build}
    echo '#pragma once' >"$tree/state/records.h"
    printf '#include "state/records.h"\n#include <vector>\n' >"$tree/raster/pixels.h"
    printf '#include "state/records.h"\n' >"$tree/host/services.h"
    printf '#include <windows.h>\n#include "host/services.h"\n' >"$tree/host/services_win32.cpp"
    printf '#include "raster/pixels.h"\n#include "state/records.h"\n' >"$tree/colouring/pass.h"
    printf '#include "pass.h"\n' >"$tree/colouring/pass.cpp"
    printf '#include "colouring/pass.h"\n#include "host/services.h"\n' >"$tree/document/keys.h"
    printf '#include "document/keys.h"\n#include "raster/pixels.h"\n' >"$tree/shell/loop.cpp"
    printf '#include "shell/loop.h"\n#include "document/keys.h"\n' >"$tree/tests/unit/loop_test.cpp"
    printf '#include <windows.h>\n' >"$tree/build/generated.cpp"
    echo 'add_library(tessavon_state STATIC records.cpp)' >"$tree/state/CMakeLists.txt"
    printf 'add_library(tessavon_document STATIC keys.cpp)\ntarget_link_libraries(tessavon_document\n    PUBLIC tessavon_state tessavon_colouring\n    tessavon_host)\n' \
        >"$tree/document/CMakeLists.txt"
    printf 'target_link_libraries(tessavon PRIVATE tessavon_shell tessavon_host_win32\n    tessavon_resources)\n' \
        >"$tree/shell/CMakeLists.txt"
}

# expectation | file | contents
cases=(
    'pass|shell/extra.cpp|#include "state/records.h"'
    'pass|colouring/extra.cpp|#include "extra.h"'
    'pass|tests/unit/extra_test.cpp|#include "shell/loop.h"'
    'pass|shell/window_win32.cpp|#include <Windows.h>'
    'fail|state/extra.h|#include "raster/pixels.h"'
    'fail|raster/extra.cpp|#include "host/services.h"'
    'fail|host/extra.cpp|#  include <raster/pixels.h>'
    'fail|colouring/extra.cpp|#include "document/keys.h"'
    'fail|colouring/extra.cpp|#include "../shell/loop.h"'
    'fail|document/extra.cpp|#include "tests/unit/support.h"'
    'fail|document/extra.h|#include <windows.h>'
    'fail|tests/unit/extra_test.cpp|#include <windows.h>'
    'fail|shell/window_win32.h|#include <mmsystem.h>'
    'fail|colouring/CMakeLists.txt|target_link_libraries(tessavon_colouring PUBLIC tessavon_state\n    tessavon_document)'
    'fail|raster/CMakeLists.txt|target_link_libraries(tessavon_raster PUBLIC tessavon_host)'
    'fail|document/CMakeLists.txt|target_link_libraries(tessavon_document PUBLIC tessavon_resources)'
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r expected file contents <<<"$entry"
    tree=$scratch/tree
    rm -rf "$tree"
    make_tree "$tree"
    printf '%b\n' "$contents" >>"$tree/$file"
    if output=$(bash "$check" "$tree" 2>&1); then actual=pass; else actual=fail; fi
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $file with '$contents': the check gave $actual, expected $expected"
        echo "$output"
        failures=$((failures + 1))
    elif [ "$expected" = fail ] && ! grep -q -F "$file" <<<"$output"; then
        echo "FAIL: $file with '$contents': the check failed without naming the file"
        echo "$output"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "${#cases[@]} cases as expected"
