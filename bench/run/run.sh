#!/usr/bin/env bash
# Run benchmark: time from the click on "Start Optimization" to the completion window shown, from
# the run's nine-second tick to that moment, and the CPU time the program's process tree uses
# while the run waits for its tick; then the engine floor's time to paint a second view, the
# floor of the tick-to-shown figure.
#
#   bench/run/run.sh [runs]        default 5 runs of about ten seconds each
#
# BENCH_BIN_DIR overrides the directory holding measure_run (default build/bench). Runs under the
# current DISPLAY and session bus; without a DISPLAY it starts a private Xvfb and session bus.
set -euo pipefail

runs=${1:-5}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]" >&2
    exit 2
fi

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin_dir=${BENCH_BIN_DIR:-$repo_root/build/bench}
measure_run=$bin_dir/measure_run
engine_floor=$bin_dir/engine_floor

# shellcheck source=../lib/display.sh
source "$repo_root/bench/lib/display.sh"
bench_require_executables "$measure_run" "$engine_floor"
bench_begin

echo "Runs in the program's windows (DISPLAY=$DISPLAY)"
"$measure_run" "$runs" 2>>"$log" || { tail -n 30 "$log" >&2; exit 1; }

second_views=()
for ((run = 1; run <= runs; run++)); do
    second_views+=("$("$engine_floor" 4 --second-view-after 1500 2>>"$log")")
done
read -r floor_median floor_min floor_max < <(bench_summarise "${second_views[@]}")
printf '%-34s %9s %9s %9s   engine floor, second view created to painted\n' \
    "second view painted, ms" "$floor_median" "$floor_min" "$floor_max"
