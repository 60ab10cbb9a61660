#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh build
bash scripts/build.sh
exec ./build/quillbright
