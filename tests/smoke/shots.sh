#!/usr/bin/env bash
# Pictures of the table window under Xvfb in the states whose texts a player
# must see whole (see tableshots.cpp), run by hand:
#
#   shots.sh <build folder> <output folder> [seed]
set -u
build=${1:?build folder}
out=${2:?output folder}
seed=${3:-11}
tool="$build/tests/velmora_tableshots"
[ -x "$tool" ] || { echo "shots: $tool not built"; exit 1; }
command -v Xvfb >/dev/null 2>&1 || { echo "shots: Xvfb not found"; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 161 230); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "shots: no free display"; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.2
done

# The settings go to a folder of our own.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
root=$(cd "$(dirname "$0")/../.." && pwd)
QT_QPA_PLATFORM=xcb "$tool" "$root/data" "$out" "$seed"
