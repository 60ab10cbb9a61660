#!/usr/bin/env bash
# Footprint benchmark: the proportional set size of the program's whole process tree with the
# main window showing its figures and again with the completion window open, and the CPU time
# the tree uses over an idle spell with no run; the same for the engine floor, in the same run.
#
#   bench/footprint/run.sh [runs] [idle-seconds]      default 1 run each, 60 idle seconds
#
# BENCH_BIN_DIR and QUILLBRIGHT as for the start-up benchmark.
set -euo pipefail

runs=${1:-1}
idle_seconds=${2:-60}
if [[ ! $runs =~ ^[1-9][0-9]*$ || ! $idle_seconds =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [runs] [idle-seconds]" >&2
    exit 2
fi

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin_dir=${BENCH_BIN_DIR:-$repo_root/build/bench}
program=${QUILLBRIGHT:-$repo_root/build/quillbright}
measure=$bin_dir/measure_footprint
engine_floor=$bin_dir/engine_floor

# shellcheck source=../lib/display.sh
source "$repo_root/bench/lib/display.sh"
bench_require_executables "$measure" "$engine_floor" "$program"
bench_begin

# The filled figure box, watched as in the start-up benchmark; the "Start Optimization" link,
# clicked to open the completion window nine seconds later.
marker='#0099cc'
watched='-299,-13'
start_link='129,168'

# Prints the value of one "name value" line of a measurement.
value_of() { sed -n "s/^$1 //p" <<<"$2"; }

program_pss=() program_idle=() program_completion=() floor_pss=() floor_idle=()
for ((run = 1; run <= runs; run++)); do
    out=$("$measure" --offset "$watched" --idle-seconds "$idle_seconds" --click "$start_link" \
          --after-click-ms 11000 "$marker" -- "$program" 2>>"$log") ||
        { tail -n 30 "$log" >&2; exit 1; }
    program_pss+=("$(value_of pss_kb "$out")")
    program_idle+=("$(value_of idle_cpu_ms "$out")")
    program_completion+=("$(value_of pss_after_click_kb "$out")")
    out=$("$measure" --offset "$watched" --idle-seconds "$idle_seconds" "$marker" -- \
          "$engine_floor" $((idle_seconds + 30)) 2>>"$log") || { tail -n 30 "$log" >&2; exit 1; }
    floor_pss+=("$(value_of pss_kb "$out")")
    floor_idle+=("$(value_of idle_cpu_ms "$out")")
    echo "run $run/$runs: program ${program_pss[-1]} kB (${program_completion[-1]} kB with the" \
         "completion window), floor ${floor_pss[-1]} kB"
done

read -r p_pss _ _ < <(bench_summarise "${program_pss[@]}")
read -r p_completion _ _ < <(bench_summarise "${program_completion[@]}")
read -r p_idle _ _ < <(bench_summarise "${program_idle[@]}")
read -r f_pss _ _ < <(bench_summarise "${floor_pss[@]}")
read -r f_idle _ _ < <(bench_summarise "${floor_idle[@]}")
echo
printf '%-46s %12s %12s\n' "medians of $runs run(s)" program "engine floor"
printf '%-46s %12s %12s\n' "PSS of the process tree, main window, kB" "$p_pss" "$f_pss"
printf '%-46s %12s\n' "PSS with the completion window open, kB" "$p_completion"
printf '%-46s %12s %12s\n' "CPU over $idle_seconds idle seconds, ms" "$p_idle" "$f_idle"
awk -v p="$p_pss" -v f="$f_pss" \
    'BEGIN { printf "ratio program/floor, main window PSS: %.2f (goal: at most 0.80)\n", p / f }'
