#!/usr/bin/env bash
# Runs one match runner match split over parallel processes, each playing a
# consecutive range of the seeds, and adds up their figures. A game's result
# depends only on its seed, so the totals are those of the one long run.
#
#   tools/parallel-match.sh JOBS [matchrunner options...]
#
# --games N and --seed S are split into JOBS ranges; with --swap each range
# plays its seeds twice, as the whole run would. With --logs DIR every
# range's logs land in DIR as rNN_gameNNNN_dealNN.txt (calibrate reads them
# all). Prints each range's summary, then the totals. Exit status: the
# highest of the ranges'.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runner=${MATCHRUNNER:-$root/build/tools/matchrunner}

if [[ $# -lt 1 || ! $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: tools/parallel-match.sh JOBS [matchrunner options...]" >&2
    exit 1
fi
jobs=$1
shift

games=1 seed=1 logs="" pass=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --games) games=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --logs) logs=$2; shift 2 ;;
        *) pass+=("$1"); shift ;;
    esac
done
(( jobs > games )) && jobs=$games

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
first=$seed
for ((j = 0; j < jobs; j++)); do
    n=$(( games / jobs + (j < games % jobs ? 1 : 0) ))
    args=(--games "$n" --seed "$first" "${pass[@]}")
    [[ -n $logs ]] && args+=(--logs "$work/logs$j")
    "$runner" "${args[@]}" >"$work/out$j" 2>&1 &
    pids+=($!)
    first=$(( first + n ))
done

status=0 failedRanges=0
for ((j = 0; j < jobs; j++)); do
    wait "${pids[$j]}" || { rc=$?; (( rc > status )) && status=$rc; failedRanges=$((failedRanges + 1)); }
    echo "== range $((j + 1)) of $jobs"
    grep -v '^[0-9]* of [0-9]* games' "$work/out$j" || true
done

if [[ -n $logs ]]; then
    mkdir -p "$logs"
    for ((j = 0; j < jobs; j++)); do
        [[ -d $work/logs$j ]] || continue
        for f in "$work/logs$j"/*.txt; do
            [[ -e $f ]] && mv "$f" "$logs/$(printf 'r%02d' "$j")_$(basename "$f")"
        done
    done
fi

# Totals: games won per side or set-up, and the points per deal pooled from
# each range's mean, standard error and deal count.
cat "$work"/out* | awk '
    /^A \(/ { split($0, w, "won "); split(w[2], n, " "); a += n[1]; ab += n[3] }
    /^B \(/ { split($0, w, "won "); split(w[2], n, " "); b += n[1] }
    /^Vi \(/ && !/A in games/ { split($0, w, "won "); split(w[2], n, " "); vi += n[1]; vd += n[3] }
    /^points per deal/ {
        match($0, /: [-+0-9.]+/); m = substr($0, RSTART + 2, RLENGTH - 2) + 0
        match($0, /error [0-9.]+/); se = substr($0, RSTART + 6, RLENGTH - 6) + 0
        match($0, /[0-9]+ deals/); d = substr($0, RSTART, RLENGTH) + 0
        sum += m * d; sq += se * se * d * (d - 1) + d * m * m; deals += d
        label = $0; sub(/:.*/, "", label)
    }
    / failed [0-9]+, virtual/ { match($0, /failed [0-9]+/); failed += substr($0, RSTART + 7, RLENGTH - 7) }
    END {
        print "== all ranges"
        if (ab > 0) printf "A won %d of %d (%.1f %%), B won %d\n", a, ab, 100 * a / ab, b
        else if (vd > 0) printf "Vi won %d of %d (%.1f %%)\n", vi, vd, 100 * vi / vd
        if (deals > 1) {
            mean = sum / deals; var = (sq - deals * mean * mean) / (deals - 1)
            printf "%s: %+.2f (standard error %.2f, %d deals)\n", label, mean, sqrt(var / deals), deals
        }
        printf "failed games %d\n", failed
    }'
# A range that stopped with an error played none or only some of its games:
# the totals above leave them out, so say so rather than look complete.
(( failedRanges > 0 )) && echo "ranges that stopped with an error: $failedRanges of $jobs (their output is above)"
exit "$status"
