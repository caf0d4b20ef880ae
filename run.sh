#!/usr/bin/env bash
# Builds what running needs (the three programs, the sound module and the program folder
# build/Orvenda/) and starts Orvenda.exe from it. Tests and benchmarks are built by ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target orvenda_exe velmora_exe tindrel_exe orvenda_sound program_folder
cd build/Orvenda
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./Orvenda.exe "$@"
fi

# No desktop: a virtual X server of our own, with a window manager when one is installed.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
number=$(tr -dc 0-9 <"$numberfile"); rm -f "$numberfile"
[ -n "$number" ] || { echo "The virtual X server did not start." >&2; kill "$xvfb" 2>/dev/null; exit 1; }
export DISPLAY=":$number"
helpers=("$xvfb")
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  helpers+=("$!")
fi
trap 'kill "${helpers[@]}" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
cat >&2 <<EOF
No desktop found: Orvenda runs on the virtual X server $DISPLAY.
  See it with a VNC server or a screenshot tool on that display, e.g. DISPLAY=$DISPLAY xwd -root.
  End it:  close Orvenda, or press Ctrl+C here; the virtual X server ends with it.
EOF
./Orvenda.exe "$@"
