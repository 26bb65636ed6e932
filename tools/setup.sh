#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those missing.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev qt6-base-dev qt6-svg-dev libgl-dev
          gnome-cards-data fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool imagemagick)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
