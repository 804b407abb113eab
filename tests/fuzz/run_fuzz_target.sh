#!/usr/bin/env bash
# run_fuzz_target.sh FUZZER SEEDS WORK SECONDS: runs FUZZER for SECONDS from the seed corpus
# SEEDS. New inputs go to a fresh WORK/corpus, so the committed seeds stay as they are; an
# input that crashes the target or breaks a rule is kept in WORK/crashes, and the case fails.
set -euo pipefail
# Absolute paths: a target may enter a folder of its own before it reads the corpus.
fuzzer=$(realpath "$1") seeds=$(realpath "$2") work=$(realpath -m "$3") seconds=$4
name=$(basename "$fuzzer")

seed_count=$(find "$seeds" -type f 2>/dev/null | wc -l)
if [ "$seed_count" = 0 ]; then
    echo "FAIL: no seed corpus in $seeds" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes" "$work/tmp"

status=0
# TMPDIR: the targets make their private folders there, inside the run's own folder.
TMPDIR=$work/tmp "$fuzzer" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds" \
    >"$work/log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
# libFuzzer also keeps inputs that merely ran slowly (over 10 s); they fail nothing.
crashes=$(find "$work/crashes" -type f ! -name 'slow-unit-*' | wc -l)
slow=$(find "$work/crashes" -type f -name 'slow-unit-*' | wc -l)
if [ "$status" != 0 ] || [ "$crashes" != 0 ]; then
    tail -n 60 "$work/log" >&2
    echo "FAIL: $name ended with status $status after ${executions:-?} executions;" \
        "inputs kept in $work/crashes:" >&2
    ls "$work/crashes" >&2
    exit 1
fi
echo "$name: ${executions:-?} executions in $seconds s from $seed_count seeds, no crash" \
    "($slow slow inputs)"
