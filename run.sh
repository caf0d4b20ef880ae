#!/usr/bin/env bash
# Builds, assembles the program folder build/Orvenda/ and starts Orvenda.exe from it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build/Orvenda
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop found: starting Orvenda under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./Orvenda.exe "$@"
fi
exec ./Orvenda.exe "$@"
