#!/usr/bin/env bash
# How long the real Orvenda.exe takes from its start until its main window shows, with a
# SESSION_MANAGER left from a session manager that has gone, and with one whose manager takes the
# connection and never answers, beside one without any, run side by side: each round starts the
# program once in every case, one after the other, and the medians of the rounds are printed with
# their ratios to the start without a manager. The cases:
#   none    no SESSION_MANAGER
#   local   the local address of a manager whose socket is gone (its abstract name and its file)
#   xsm     that address and a TCP port of this machine that refuses, as xsm publishes both
#           (local/HOST:PATH,tcp/HOST:PORT)
#   silent  the local address of a socket that takes connections and never reads from them, as a
#           manager that hangs (needs python3)
# Each start is from a fresh copy of the program folder, unattended, with its own runtime and
# config folders, on an X server of the script's own (Xvfb) without a window manager; the window
# counts as shown once xdotool finds it viewable (looked for every 10 ms or so), and a window not
# shown after --limit seconds (default 30) counts as never shown. The program is then asked to end
# (SIGTERM), and killed should it still run 10 s later, before the next start. With --against a
# second build folder (the previous build) every start is made with it as well, in the same round.
#
# Usage: bench/session_start.sh [--build DIR] [--against DIR] [--rounds N] [--limit S]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
against=
rounds=5
limit=30
cases=(none local xsm silent)

usage() { sed -n '/^# Usage:/,/^$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
die() { echo "session_start: $*" >&2; exit 1; }

while (($#)); do
  case $1 in
    --build) build=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --against) against=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --rounds) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || die "--rounds wants a positive whole number"
      rounds=$2; shift 2 ;;
    --limit) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || die "--limit wants a positive whole number"
      limit=$2; shift 2 ;;
    -h | --help) usage ;;
    *) echo "session_start: unknown argument '$1'" >&2; usage ;;
  esac
done
builds=("$build")
[[ -n $against ]] && builds+=("$against")
for b in "${builds[@]}"; do
  [[ -x $b/Orvenda/Orvenda.exe ]] || die "no $b/Orvenda/Orvenda.exe: build the programs first"
done
command -v Xvfb >/dev/null || die "no Xvfb on PATH (install xvfb)"
command -v xdotool >/dev/null || die "no xdotool on PATH (install xdotool)"
command -v python3 >/dev/null || die "no python3 on PATH (install python3)"

work=$(mktemp -d "${TMPDIR:-/tmp}/orvenda-session-start.XXXXXX")
xvfb=
program=
silent=
cleanup() {
  [[ -n $program ]] && kill -KILL "$program" 2>/dev/null
  [[ -n $silent ]] && kill -TERM "$silent" 2>/dev/null
  [[ -n $xvfb ]] && kill -TERM "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# An X server of the script's own, on the display it tells once it is ready.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/displayfd" \
  2>"$work/xvfb.log" &
xvfb=$!
read -r -t 30 number <"$work/displayfd" || die "Xvfb did not start: $(cat "$work/xvfb.log")"
display=:$number

host=$(hostname)
# A TCP port of this machine that refuses: one no program listens on.
refused=
for port in $(seq 47001 47100); do
  if ! (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null; then refused=$port; break; fi
done
[[ -n $refused ]] || die "no refusing TCP port found on $host"
# A socket that takes every connection (the system takes them for it) and never reads a byte.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
time.sleep(1e9)' "$work/silent-manager" &
silent=$!
for _ in $(seq 300); do [[ -S $work/silent-manager ]] && break; sleep 0.01; done
[[ -S $work/silent-manager ]] || die "the silent manager's socket did not come"
address_of() {
  case $1 in
    none) echo "" ;;
    local) echo "local/$host:$work/gone-manager" ;;
    xsm) echo "local/$host:$work/gone-manager,tcp/$host:$refused" ;;
    silent) echo "local/$host:$work/silent-manager" ;;
  esac
}

# Seconds from the start of the build's Orvenda.exe until its main window shows.
start_once() {  # build case
  local b=$1 case=$2 run=$work/run
  rm -rf "$run"
  mkdir -p "$run/rt"
  chmod 700 "$run/rt"
  cp -a "$b/Orvenda" "$run/folder"
  local env=(DISPLAY="$display" QT_QPA_PLATFORM=xcb ORVENDA_UNATTENDED=1
    ORVENDA_RUNTIME_DIR="$run/rt" XDG_RUNTIME_DIR="$run/rt" XDG_CONFIG_HOME="$run/rt/config"
    HOME="$run/rt" ORVENDA_CLOCK_START='2026-12-07 10:00:00' PATH="$PATH")
  local manager
  manager=$(address_of "$case")
  [[ -n $manager ]] && env+=(SESSION_MANAGER="$manager")
  local began ended shown=yes
  began=$(date +%s.%N)
  env -i "${env[@]}" "$run/folder/Orvenda.exe" 2>"$run/stderr" &
  program=$!
  until DISPLAY=$display xdotool search --onlyvisible --name '^Orvenda v1\.23$' >/dev/null 2>&1; do
    kill -0 "$program" 2>/dev/null || die "Orvenda.exe ended before its window showed: $(cat "$run/stderr")"
    if (($(echo "$(date +%s.%N) - $began > $limit" | bc -l))); then shown=; break; fi
    sleep 0.01
  done
  ended=$(date +%s.%N)
  kill -TERM "$program"
  for _ in $(seq 1000); do kill -0 "$program" 2>/dev/null || break; sleep 0.01; done
  kill -KILL "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
  if [[ -n $shown ]]; then echo "$ended - $began" | bc -l; else echo never; fi
}

# The median of the times, a start whose window never showed counting as the longest; "never" when
# that is the median.
median() {
  printf '%s\n' "$@" | sed 's/^never$/inf/' | sort -g |
    awk '{v[NR]=$1} END {m = (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2); print (m == "inf" || m > 1e300 ? "never" : m)}'
}

declare -A times
for round in $(seq "$rounds"); do
  for b in "${builds[@]}"; do
    for c in "${cases[@]}"; do
      t=$(start_once "$b" "$c")
      times[$b/$c]+="$t "
      printf 'round %d  %-40s %-6s %s s\n' "$round" "$b" "$c" "$t" >&2
    done
  done
done

printf '%-40s %-6s %12s %8s\n' build case "window after" ratio
for b in "${builds[@]}"; do
  # shellcheck disable=SC2086
  base=$(median ${times[$b/none]})
  for c in "${cases[@]}"; do
    # shellcheck disable=SC2086
    m=$(median ${times[$b/$c]})
    if [[ $m == never ]]; then
      printf '%-40s %-6s %12s %8s\n' "$b" "$c" "not in ${limit} s" -
    else
      printf '%-40s %-6s %10.2f s %7.2fx\n' "$b" "$c" "$m" "$(echo "$m / $base" | bc -l)"
    fi
  done
done
