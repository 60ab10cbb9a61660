#!/usr/bin/env bash
# Configures and builds into build/ (and, with "sanitize", the unit tests into build-sanitize/).
set -euo pipefail
cd "$(dirname "$0")/.."

# The npm packages the pages carry, at the versions package-lock.json pins.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

if [ "${1:-}" = sanitize ]; then
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLBRIGHT_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j "$jobs" --target unit_tests
fi
