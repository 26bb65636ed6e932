#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# tools/test.sh [build folder] [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}; shift || true
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" "$dir" "$@"
cd "$root/$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
