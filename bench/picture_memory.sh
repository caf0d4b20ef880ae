#!/usr/bin/env bash
# What a large picture costs the running Orvenda.exe: one JPEG of about 45 MB (7600 x 5600 pixels
# of noise) named by the background (12text.dll item 20), the course-reminder window's skin (item
# 42) and the menus' skin (item 43), against the same program folder as installed. Each run starts
# from a fresh copy of the program folder, unattended on the offscreen platform, and is measured
# from /proc/<pid>/status after the given time:
#   resident    VmRSS at the end
#   peak        VmHWM, the most it was resident
# The ratio is the picture run's resident size to the installed run's, side by side. With
# --against a second build folder (the previous build) is measured the same way.
#
# Usage: bench/picture_memory.sh [--build DIR] [--against DIR] [--seconds N]
# Needs ImageMagick's convert to make the picture.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
builds=("$repo/build")
seconds=12

usage() { sed -n '/^# Usage:/,/^$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
die() { echo "picture_memory: $*" >&2; exit 1; }

while (($#)); do
  case $1 in
    --build) builds[0]=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --against) builds+=("$(cd "${2:?}" && pwd)") || die "no build folder $2"; shift 2 ;;
    --seconds) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || die "--seconds wants a positive number"
      seconds=$2; shift 2 ;;
    *) usage ;;
  esac
done
command -v convert > /dev/null || die "ImageMagick's convert is needed to make the picture"

work=$(mktemp -d /tmp/orvenda-picture-memory.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

convert -size 7600x5600 xc:gray +noise Random -quality 100 "$work/big.jpg"

# run <build> <with picture: 1 or 0>: prints "resident peak" in kB.
run() {
  local build=$1 picture=$2 folder
  folder=$(mktemp -d "$work/run.XXXXXX")
  cp -r "$build/Orvenda/." "$folder/"
  cp -r "$build/assets-staging/." "$folder/"
  if ((picture)); then
    cp "$work/big.jpg" "$folder/bg/flower/03.jpg"
    python3 - "$folder/12text.dll" << 'EOF'
import sys
path = sys.argv[1]
lines = open(path, 'rb').read().split(b'\r\n')
lines[20] = b'\\flower\\03.jpg'
lines[42] = lines[43] = b'\\bg\\flower\\03.jpg'
open(path, 'wb').write(b'\r\n'.join(lines))
EOF
  fi
  mkdir -m 700 "$folder/rt"
  env QT_QPA_PLATFORM=offscreen ORVENDA_UNATTENDED=1 ORVENDA_RUNTIME_DIR="$folder/rt" \
    XDG_RUNTIME_DIR="$folder/rt" XDG_CONFIG_HOME="$folder/rt/config" HOME="$folder/rt" \
    "$folder/Orvenda.exe" 2> "$folder/stderr" &
  local pid=$!
  pids+=("$pid")
  sleep "$seconds"
  local resident peak
  resident=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$resident $peak"
}

printf '%-40s %14s %12s %8s\n' "build" "resident kB" "peak kB" "ratio"
for build in "${builds[@]}"; do
  read -r plain plainPeak < <(run "$build" 0)
  read -r big bigPeak < <(run "$build" 1)
  printf '%-40s %14s %12s %8s\n' "$build (installed)" "$plain" "$plainPeak" "1.00"
  printf '%-40s %14s %12s %8s\n' "$build (45 MB picture)" "$big" "$bigPeak" \
    "$(awk -v a="$big" -v b="$plain" 'BEGIN {printf "%.2f", a / b}')"
done
