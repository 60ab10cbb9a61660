#!/usr/bin/env bash
# Run benchmark: time from the click on "Start Optimization" to the completion window shown, and
# the CPU time the program's process tree uses while the run waits for its tick.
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
measure_run=${BENCH_BIN_DIR:-$repo_root/build/bench}/measure_run
if [[ ! -x $measure_run ]]; then
    echo "run.sh: missing executable $measure_run (build it first)" >&2
    exit 1
fi

# shellcheck source=../lib/display.sh
source "$repo_root/bench/lib/display.sh"
bench_begin

echo "Runs in the program's windows (DISPLAY=$DISPLAY)"
"$measure_run" "$runs" 2>>"$log" || { tail -n 30 "$log" >&2; exit 1; }
