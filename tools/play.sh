#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" build
cd "$root/build/table" && exec ./velmora
