#!/usr/bin/env bash
# Start-up benchmark: time from exec until the window's page has painted the marker colour in
# its left figure box, for the program and for the engine floor (a bare WebKitGTK window with
# the same geometry, in the marker colour all over), in alternating runs.
#
#   bench/start/run.sh [runs]        runs per program, default 7
#
# QUILLBRIGHT overrides the program's path (default build/quillbright); BENCH_BIN_DIR the
# directory holding measure_start and engine_floor (default build/bench). Runs under the current
# DISPLAY and session bus; without a DISPLAY it starts a private Xvfb and session bus.
set -euo pipefail

runs=${1:-7}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]" >&2
    exit 2
fi

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin_dir=${BENCH_BIN_DIR:-$repo_root/build/bench}
program=${QUILLBRIGHT:-$repo_root/build/quillbright}
measure_start=$bin_dir/measure_start
engine_floor=$bin_dir/engine_floor
# The fill of the main page's left figure box, watched beside its text: with the window centred,
# 299 px left of and 13 px above the screen's centre. The floor's page shows the colour all over.
marker='#0099cc'
marker_offset='-299,-13'
# The floor is stopped by measure_start; its own time-out only bounds a stray copy.
floor_lifetime_s=60


# shellcheck source=../lib/display.sh
source "$repo_root/bench/lib/display.sh"
bench_require_executables "$measure_start" "$engine_floor" "$program"
bench_begin

# measure_start waits until the command and all its helper processes are reaped, so the
# single-instance program never meets its previous copy.
measure() {
    local ms
    if ! ms=$("$measure_start" --offset "$marker_offset" "$marker" -- "$@" 2>>"$log"); then
        echo "run.sh: measurement failed for: $*" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    echo "$ms"
}

echo "Start-up to first paint of $marker at the marker point (DISPLAY=$DISPLAY)"
echo "warm-up run of each..."
measure "$program" >/dev/null
measure "$engine_floor" "$floor_lifetime_s" >/dev/null

program_times=()
floor_times=()
for ((run = 1; run <= runs; run++)); do
    program_times+=("$(measure "$program")")
    floor_times+=("$(measure "$engine_floor" "$floor_lifetime_s")")
    echo "run $run/$runs: program ${program_times[-1]} ms, floor ${floor_times[-1]} ms"
done

read -r program_median program_min program_max < <(bench_summarise "${program_times[@]}")
read -r floor_median floor_min floor_max < <(bench_summarise "${floor_times[@]}")

echo
printf '%-14s %10s %10s %10s   (%d runs, ms)\n' "" median min max "$runs"
printf '%-14s %10s %10s %10s\n' program "$program_median" "$program_min" "$program_max"
printf '%-14s %10s %10s %10s\n' "engine floor" "$floor_median" "$floor_min" "$floor_max"
awk -v p="$program_median" -v f="$floor_median" \
    'BEGIN { printf "ratio program/floor (medians): %.2f\n", p / f }'
echo "program: $program"
