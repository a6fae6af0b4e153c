#!/usr/bin/env bash
# Runs the channel fuzz target over the seeds in this folder.
#
#   fuzz.sh FUZZER WORK [libFuzzer options]   new inputs are kept in
#       WORK/corpus for the next run, a failing input goes to WORK/findings
#   fuzz.sh --fixed FUZZER WORK               a short run that is the same
#       every time, from a fresh WORK
#
# The seeds are read, never written. Non-zero on any finding. The sanitizer
# settings come from the caller (ctest, or the build's sanitizer-env.sh).
set -euo pipefail

fixed=no
if [ "${1:-}" = --fixed ]; then
    fixed=yes
    shift
fi
[ $# -ge 2 ] || { echo "usage: fuzz.sh [--fixed] FUZZER WORK [libFuzzer options]" >&2; exit 2; }
fuzzer=$1 work=$2
shift 2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus

launch=()
if [ $fixed = yes ]; then
    rm -rf "$work"
    # A fixed seed and number of runs from the seeds alone, no rereading of
    # the corpus folder (which goes by the clock), and fixed addresses,
    # since the fuzzer also learns from compared values and some of those
    # are pointers.
    set -- -seed=1 -runs=5000 -reload=0
    if setarch "$(uname -m)" -R true 2>/dev/null; then
        launch=(setarch "$(uname -m)" -R)
    else
        echo "Cannot turn off address randomization here; the fixed run may vary" >&2
    fi
fi
mkdir -p "$work/corpus" "$work/findings"

run() {
    "${launch[@]}" "$fuzzer" -max_len=1024 -timeout=10 -artifact_prefix="$work/findings/" "$@" \
        "$work/corpus" "$seeds"
}

if [ $fixed = no ]; then
    run "$@"
    exit
fi
if run "$@" >"$work/log" 2>&1; then
    echo "Fuzzing: $(grep -E '^Done' "$work/log"), no finding"
else
    tail -n 40 "$work/log" >&2
    echo "Fuzzing found a fault; the input is in $work/findings" >&2
    exit 1
fi
