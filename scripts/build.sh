#!/usr/bin/env bash
# Configures and builds into build/ (and, with "sanitize", the unit tests into build-sanitize/).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

if [ "${1:-}" = sanitize ]; then
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLBRIGHT_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j "$jobs" --target unit_tests
fi
