#!/usr/bin/env bash
# Takes the README's pictures of the program's windows into docs/, on a private X server of the
# program's size class (or the current DISPLAY when one is set).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
repo_root=$PWD
# shellcheck source=../bench/lib/display.sh
source bench/lib/display.sh
bench_begin
mkdir -p docs
"$repo_root/build/tools/window_pictures/take_window_pictures" docs
