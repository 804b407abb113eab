#!/usr/bin/env bash
# Builds the five builds (Windows, native, sanitizers, fuzz, the Release benchmarks) and runs
# every test: the unit tests under the sanitizers, every fuzz target for a bounded time from its
# seed corpus (side by side, one core each), the unit tests natively, and the end-to-end tests of
# tessavon.exe under Wine, the soak among them. Every benchmark then runs once, briefly and on a
# smaller large file, so that none of them rots; its figures are no measurement.
#
# A build that fails stops the run at once. A test that fails does not: every set runs, and the
# run ends with a summary of each, the closing line "N passed, N failed" and a non-zero status
# when anything failed. JOBS (default: the number of cores) is how many compilers and tests run
# at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 2
fi
started=$EPOCHREALTIME
results=$root/build/test-results
rm -rf "$results"
mkdir -p "$results"

cmake --preset windows
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows --target package
for preset in native sanitize fuzz bench; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
done

# run_set NAME CTEST-ARGS...: one ctest run, whose results and wall time go to $results.
run_set() {
    local name=$1 begun=$EPOCHREALTIME
    shift
    ctest "$@" -j "$jobs" --output-junit "$results/$name.xml" || true
    awk -v a="$begun" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", b - a }' >"$results/$name.seconds"
}
run_set sanitize --preset sanitize
run_set fuzz --preset fuzz
run_set unit --preset unit
run_set e2e --preset e2e

benchmarks=failed begun=$EPOCHREALTIME
if TESSAVON_BENCH_SMOKE=1 build/bench/bench/tessavon_benchmarks --benchmark_min_time=0.001; then
    benchmarks=passed
fi
benchmark_seconds=$(awk -v a="$begun" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')

# One line per test case of a ctest JUnit file: status (passed, failed or skipped), seconds,
# name, and the fuzz runner's count of executions where the case printed one.
cases_of() {
    [ -f "$1" ] || return 0
    awk '
        function attribute(line, key,    found) {
            if (match(line, " " key "=\"[^\"]*\"")) {
                found = substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
                return found
            }
            return ""
        }
        function flush() {
            if (name != "") printf "%s\t%s\t%s\t%s\n", status, seconds, name, executions
            name = ""
        }
        /<testcase / {
            flush()
            name = attribute($0, "name")
            seconds = attribute($0, "time")
            raw = attribute($0, "status")
            status = raw == "run" ? "passed" : raw == "fail" ? "failed" : "skipped"
            executions = ""
        }
        name != "" && match($0, /: [0-9]+ executions in /) {
            executions = substr($0, RSTART + 2, RLENGTH - 2 - length(" executions in "))
        }
        END { flush() }
    ' "$1"
}

passed=0 failed=0 skipped=0
failures=()
summary=()
line() {
    local text
    text=$(printf '  %-30s %-32s %10s' "$1" "$2" "$3")
    summary+=("${text%"${text##*[! ]}"}")
}
duration() { awk -v s="$1" 'BEGIN { if (s < 100) printf "%.1f s", s; else printf "%d min %02d s", s / 60, s % 60 }'; }

# tally SET [exclude|only] PATTERN: counts the cases of SET whose names match PATTERN or do not.
# A failed case is named with SET in brackets, as the same test runs in two sets.
tally() {
    local set=$1 mode=${2:-exclude} pattern=${3:-^$} status seconds name executions
    set_passed=0 set_failed=0 set_skipped=0 set_seconds=0 set_cases=0
    while IFS=$'\t' read -r status seconds name executions; do
        if [[ "$name" =~ $pattern ]]; then
            [ "$mode" = only ] || continue
        else
            [ "$mode" = exclude ] || continue
        fi
        set_cases=$((set_cases + 1))
        set_seconds=$(awk -v a="$set_seconds" -v b="$seconds" 'BEGIN { print a + b }')
        case $status in
        passed) set_passed=$((set_passed + 1)) ;;
        failed) set_failed=$((set_failed + 1)) failures+=("$name ($set)") ;;
        *) set_skipped=$((set_skipped + 1)) ;;
        esac
    done < <(cases_of "$results/$set.xml")
    passed=$((passed + set_passed)) failed=$((failed + set_failed)) skipped=$((skipped + set_skipped))
}
counts() {
    local text="$set_passed passed, $set_failed failed"
    [ "$set_skipped" = 0 ] || text+=", $set_skipped skipped"
    echo "$text"
}
# A set that ran no case at all has failed.
ran_nothing() {
    if [ "$set_cases" = 0 ]; then
        failed=$((failed + 1)) failures+=("$1 (no results)")
        return 0
    fi
    return 1
}

tally unit
ran_nothing "unit tests" || line "unit tests, native" "$(counts)" "$(duration "$(<"$results/unit.seconds")")"
tally sanitize
ran_nothing "sanitizer unit tests" ||
    line "unit tests, ASan and UBSan" "$(counts)" "$(duration "$(<"$results/sanitize.seconds")")"
fuzz_cases=0
while IFS=$'\t' read -r status seconds name executions; do
    fuzz_cases=$((fuzz_cases + 1))
    case $status in
    passed) passed=$((passed + 1)) ;;
    failed) failed=$((failed + 1)) failures+=("$name") ;;
    *) skipped=$((skipped + 1)) ;;
    esac
    detail=$status
    [ -z "$executions" ] || detail+=", $(sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$executions") executions"
    line "fuzz target ${name#fuzz_}" "$detail" "$(duration "$seconds")"
done < <(cases_of "$results/fuzz.xml")
if [ "$fuzz_cases" = 0 ]; then
    failed=$((failed + 1)) failures+=("fuzz targets (no results)")
fi
tally e2e exclude '^e2e_soak$'
e2e_seconds=$set_seconds
ran_nothing "end-to-end tests" || line "end-to-end tests under Wine" "$(counts)" "$(duration "$e2e_seconds")"
tally e2e only '^e2e_soak$'
if ! ran_nothing "soak"; then
    soak=passed
    [ "$set_failed" = 0 ] || soak=failed
    [ "$set_skipped" = 0 ] || soak=skipped
    line "soak under Wine" "$soak" "$(duration "$set_seconds")"
fi
if [ "$benchmarks" = passed ]; then
    passed=$((passed + 1))
    line "benchmarks, smoke run" "ran (its figures are no verdict)" "$(duration "$benchmark_seconds")"
else
    failed=$((failed + 1)) failures+=("benchmark smoke run")
    line "benchmarks, smoke run" "failed" "$(duration "$benchmark_seconds")"
fi

echo
echo "Summary: JOBS=$jobs, $(duration "$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')") in all"
printf '%s\n' "${summary[@]}"
[ "${#failures[@]}" = 0 ] || printf 'failed: %s\n' "${failures[@]}"
[ "$skipped" = 0 ] || echo "$skipped skipped"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
