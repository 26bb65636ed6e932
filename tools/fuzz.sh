#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs each on its corpus:
#   tools/fuzz.sh [--build DIR] [--seconds S] [--jobs N] [target...]
# Defaults: build-fuzz, 30 seconds, one target at a time, every target.
#
# A crash, a sanitizer report, a broken property of the target or an input
# that runs longer than 5 seconds fails the run; the input is left in
# DIR/fuzz-findings/<target>/. Put it into fuzz/corpus/<target>/ (the test
# FuzzCorpus replays every file there) and add a test for what it found.
# Inputs that reach new code are kept in DIR/fuzz-corpus/<target>/, outside
# the source tree; each target's libFuzzer output is in DIR/fuzz-logs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=build-fuzz
seconds=30
jobs=1
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) dir=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --run-one) run_one=$2; shift 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac

run() {
    local t=$1
    local work="$dir/fuzz-corpus/$t" findings="$dir/fuzz-findings/$t" log="$dir/fuzz-logs/$t.log"
    mkdir -p "$work" "$findings" "$dir/fuzz-logs"
    echo "fuzz_$t: running for $seconds s"
    local rc=0
    QT_QPA_PLATFORM=offscreen VELMORA_DATA_DIR="$root/data" \
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions="$root/fuzz/lsan.supp":print_suppressions=0 \
        "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
    local inputs
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ $rc -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz_$t: FAILED after ${inputs:-?} inputs; the input is in $findings/"
        return 1
    fi
    echo "fuzz_$t: ${inputs:-?} inputs in $seconds s, nothing found ($(find "$work" -type f | wc -l) inputs kept)"
}

if [ -n "${run_one:-}" ]; then
    run "$run_one"
    exit
fi

[ ${#targets[@]} -gt 0 ] || targets=(playrules bidrules bidbase suggestion gamelog settings referral)
bash "$root/tools/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
    -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" --target fuzz_all -j"$(nproc)"

if [ "$jobs" -gt 1 ]; then
    printf '%s\n' "${targets[@]}" |
        xargs -P "$jobs" -I{} nice bash "$0" --build "$dir" --seconds "$seconds" --run-one {}
else
    failed=0
    for t in "${targets[@]}"; do run "$t" || failed=1; done
    exit $failed
fi
