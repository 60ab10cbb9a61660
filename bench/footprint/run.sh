#!/usr/bin/env bash
# Footprint benchmark: the proportional set size of the program's whole process tree with the
# main window showing its figures and again with the completion window open, and the CPU time
# the tree uses over an idle spell with no run; the same for two floors, in the same run: the
# engine floor (a window with one web view at the engine's defaults) and the toolkit floor (a
# window of the same size with three labels and no engine). Each set size is also given process
# by process: the window's, the engine's web and network processes, and any other (the
# sandbox's bwrap and bus proxy), and the part of it the machine's GL driver holds.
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
toolkit_floor=$bin_dir/toolkit_floor

# shellcheck source=../lib/display.sh
source "$repo_root/bench/lib/display.sh"
bench_require_executables "$measure" "$engine_floor" "$toolkit_floor" "$program"
bench_begin

# The filled figure box, watched as in the start-up benchmark; the "Start Optimization" link,
# clicked to open the completion window nine seconds later.
marker='#0099cc'
watched='-299,-13'
start_link='129,168'

# Prints the value of one "name value" line of a measurement.
value_of() { sed -n "s/^$1 //p" <<<"$2"; }

# The parts of each set size, one "KIND=N ..." line per run, for each of the four figures.
declare -A parts=([program]="" [completion]="" [engine]="" [toolkit]="")
kinds=()
# Keeps the "NAME_by_process" line of a measurement for FIGURE, and notes any kind not seen yet.
keep_parts() {
    local figure=$1 line pair
    line=$(value_of "${2}_by_process" "$3")
    parts[$figure]+="$line"$'\n'
    for pair in $line; do
        if [[ " ${kinds[*]} " != *" ${pair%%=*} "* ]]; then
            kinds+=("${pair%%=*}")
        fi
    done
}

# Prints the median over the runs of one kind's part of FIGURE; a run without that kind counts 0.
median_part() {
    local figure=$1 kind=$2 line value values=()
    while IFS= read -r line; do
        [[ -n $line ]] || continue
        value=$(tr ' ' '\n' <<<"$line" | sed -n "s/^$kind=//p")
        values+=("${value:-0}")
    done <<<"${parts[$figure]}"
    read -r value _ _ < <(bench_summarise "${values[@]}")
    echo "$value"
}

# Measures one floor for FIGURE (engine or toolkit): its set size, idle CPU, parts and GL driver.
measure_floor() {
    local figure=$1 floor=$2 out
    local -n pss=${figure}_pss idle=${figure}_idle gl_driver=${figure}_gl
    out=$("$measure" --offset "$watched" --idle-seconds "$idle_seconds" "$marker" -- \
          "$floor" $((idle_seconds + 30)) 2>>"$log") || { tail -n 30 "$log" >&2; exit 1; }
    pss+=("$(value_of pss_kb "$out")")
    idle+=("$(value_of idle_cpu_ms "$out")")
    keep_parts "$figure" pss_kb "$out"
    gl_driver+=("$(value_of pss_kb_gl_driver "$out")")
}

program_pss=() program_idle=() program_completion=()
engine_pss=() engine_idle=() toolkit_pss=() toolkit_idle=()
program_gl=() completion_gl=() engine_gl=() toolkit_gl=()
for ((run = 1; run <= runs; run++)); do
    out=$("$measure" --offset "$watched" --idle-seconds "$idle_seconds" --click "$start_link" \
          --after-click-ms 11000 "$marker" -- "$program" 2>>"$log") ||
        { tail -n 30 "$log" >&2; exit 1; }
    program_pss+=("$(value_of pss_kb "$out")")
    program_idle+=("$(value_of idle_cpu_ms "$out")")
    program_completion+=("$(value_of pss_after_click_kb "$out")")
    keep_parts program pss_kb "$out"
    keep_parts completion pss_after_click_kb "$out"
    program_gl+=("$(value_of pss_kb_gl_driver "$out")")
    completion_gl+=("$(value_of pss_after_click_kb_gl_driver "$out")")
    measure_floor engine "$engine_floor"
    measure_floor toolkit "$toolkit_floor"
    echo "run $run/$runs: program ${program_pss[-1]} kB (${program_completion[-1]} kB with the" \
         "completion window), engine floor ${engine_pss[-1]} kB," \
         "toolkit floor ${toolkit_pss[-1]} kB"
done

median() { local m; read -r m _ _ < <(bench_summarise "$@"); echo "$m"; }
p_pss=$(median "${program_pss[@]}")
p_completion=$(median "${program_completion[@]}")
p_idle=$(median "${program_idle[@]}")
e_pss=$(median "${engine_pss[@]}")
e_idle=$(median "${engine_idle[@]}")
t_pss=$(median "${toolkit_pss[@]}")
t_idle=$(median "${toolkit_idle[@]}")

echo
row='%-42s %10s %12s %12s %12s\n'
# shellcheck disable=SC2059
{
    printf "$row" "medians of $runs run(s)" program "+completion" "engine floor" "toolkit floor"
    printf "$row" "PSS of the process tree, kB" "$p_pss" "$p_completion" "$e_pss" "$t_pss"
    for kind in "${kinds[@]}"; do
        printf "$row" "  of which $kind, kB" "$(median_part program "$kind")" \
            "$(median_part completion "$kind")" "$(median_part engine "$kind")" \
            "$(median_part toolkit "$kind")"
    done
    printf "$row" "  of which the GL driver's files, kB" "$(median "${program_gl[@]}")" \
        "$(median "${completion_gl[@]}")" "$(median "${engine_gl[@]}")" \
        "$(median "${toolkit_gl[@]}")"
    printf "$row" "CPU over $idle_seconds idle seconds, ms" "$p_idle" "" "$e_idle" "$t_idle"
}
echo
awk -v p="$p_pss" -v c="$p_completion" -v e="$e_pss" -v t="$t_pss" 'BEGIN {
    printf "ratio program/engine floor, main window PSS:          %.2f (goal: at most 0.70)\n", p / e
    printf "ratio program with completion/engine floor main PSS: %.2f (goal: at most 0.72)\n", c / e
    printf "ratio program/toolkit floor, main window PSS:        %.2f\n", p / t
    printf "ratio program with completion/toolkit floor PSS:     %.2f\n", c / t
}'
