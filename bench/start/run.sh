#!/usr/bin/env bash
# Start-up benchmark: time from exec until the window's page has painted the marker colour at the
# screen centre, for the program and for the engine floor (a bare WebKitGTK window with the same
# geometry and page colour), in alternating runs.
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
marker='#0f4c81'
# The floor is stopped by measure_start; its own time-out only bounds a stray copy.
floor_lifetime_s=60

for tool in "$measure_start" "$engine_floor" "$program"; do
    if [[ ! -x $tool ]]; then
        echo "run.sh: missing executable $tool (build it first)" >&2
        exit 1
    fi
done

# Both programs alike: without it the toolkit looks for an accessibility bus at start-up.
export NO_AT_BRIDGE=1

work_dir=$(mktemp -d)
log=$work_dir/log
xvfb_pid=
dbus_pid=

cleanup() {
    if [[ -n $dbus_pid ]]; then
        kill "$dbus_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work_dir"
}
trap cleanup EXIT

start_xvfb() {
    # -displayfd picks a free display number and reports it once the server accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work_dir/display" 2>>"$log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [[ -s $work_dir/display ]]; then
            DISPLAY=":$(head -n 1 "$work_dir/display")"
            export DISPLAY
            return
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "run.sh: Xvfb did not start" >&2
    cat "$log" >&2
    exit 1
}

start_session_bus() {
    local reply
    reply=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    dbus_pid=$(sed -n 2p <<<"$reply")
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$reply")
    export DBUS_SESSION_BUS_ADDRESS
}

if [[ -z ${DISPLAY:-} ]]; then
    start_xvfb
    start_session_bus
elif [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    start_session_bus
fi

# measure_start waits until the command and all its helper processes are reaped, so the
# single-instance program never meets its previous copy.
measure() {
    local ms
    if ! ms=$("$measure_start" "$marker" -- "$@" 2>>"$log"); then
        echo "run.sh: measurement failed for: $*" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    echo "$ms"
}

echo "Start-up to first paint of $marker at the screen centre (DISPLAY=$DISPLAY)"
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

# Prints "median min max" of the numbers given as arguments.
summarise() {
    printf '%s\n' "$@" | sort -g | awk '
        { value[NR] = $1 }
        END {
            middle = int((NR + 1) / 2)
            median = (NR % 2) ? value[middle] : (value[middle] + value[middle + 1]) / 2
            printf "%.1f %.1f %.1f\n", median, value[1], value[NR]
        }'
}

read -r program_median program_min program_max < <(summarise "${program_times[@]}")
read -r floor_median floor_min floor_max < <(summarise "${floor_times[@]}")

echo
printf '%-14s %10s %10s %10s   (%d runs, ms)\n' "" median min max "$runs"
printf '%-14s %10s %10s %10s\n' program "$program_median" "$program_min" "$program_max"
printf '%-14s %10s %10s %10s\n' "engine floor" "$floor_median" "$floor_min" "$floor_max"
awk -v p="$program_median" -v f="$floor_median" \
    'BEGIN { printf "ratio program/floor (medians): %.2f\n", p / f }'
echo "program: $program"
