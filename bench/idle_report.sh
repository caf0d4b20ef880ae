#!/usr/bin/env bash
# Reports the real Orvenda.exe's idle CPU use and resident memory over one minute on the
# offscreen platform, in a temporary copy of the program folder.
# Usage: bench/idle_report.sh [build/Orvenda] [seconds]
set -euo pipefail
folder=${1:-build/Orvenda}
seconds=${2:-60}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder" "$work/Orvenda"
mkdir -m 700 "$work/rt"
QT_NO_GLIB=${QT_NO_GLIB:-} QT_QPA_PLATFORM=offscreen ORVENDA_UNATTENDED=1 ORVENDA_RUNTIME_DIR="$work/rt" \
  XDG_RUNTIME_DIR="$work/rt" XDG_CONFIG_HOME="$work/config" \
  "$work/Orvenda/Orvenda.exe" 2>"$work/stderr" &
pid=$!
sleep 5  # start-up and routing done
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
start=$(cpu)
sleep "$seconds"
end=$(cpu)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
awk -v c="$((end - start))" -v t="$ticks" -v s="$seconds" -v r="$rss" -v h="$hwm" 'BEGIN {
  printf "idle CPU: %.2f%% of one core over %d s\n", 100 * c / t / s, s
  printf "resident memory: %.1f MB (peak %.1f MB)\n", r / 1024, h / 1024
}'
