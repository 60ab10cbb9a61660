#!/usr/bin/env bash
# Builds the fuzz target of the "res" scheme with clang and libFuzzer (into build-fuzz/) and runs
# it for a bounded time, 30 seconds unless given, on the corpus and dictionary in tests/fuzz/.
# New inputs and any crashing input go to a scratch folder, which is named when something fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DQUILLBRIGHT_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target served_resource_fuzz >/dev/null

scratch=$(mktemp -d)
if ! ./build-fuzz/tests/fuzz/served_resource_fuzz -dict=tests/fuzz/res.dict \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$scratch/" \
        "$scratch" tests/fuzz/corpus 2>"$scratch/log"; then
    tail -n 40 "$scratch/log"
    echo "fuzz.sh: the res scheme's fuzz target failed; inputs kept in $scratch" >&2
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$scratch/log"
rm -rf "$scratch"
