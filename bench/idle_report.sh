#!/usr/bin/env bash
# The idle comparison: the real Orvenda.exe and the floor program (bench/floor: a Qt 6 Widgets
# window of the main window's size with a one-second clock label, built with the same compiler
# flags and fonts) run side by side, idle, under the same display. After a settle time each is
# measured over the given time; the medians of the rounds are printed with their ratios:
#   CPU         user + system time from /proc/<pid>/stat, in % of one core
#   wakeups     context switches per second (voluntary + nonvoluntary, every thread, from
#               /proc/<pid>/task/*/status)
#   resident    VmRSS from /proc/<pid>/status at the end of the round
#   private     Private_Clean + Private_Dirty from /proc/<pid>/smaps_rollup at the end
# Orvenda runs from a fresh copy of the program folder each round (with the installation's first
# store files), in normal mode (no password, no course reminder, no mini mode), unattended, with
# its own runtime and config folders, on a fixed start date (--clock). Under Xvfb both programs
# share one X server; with --display both, the offscreen platform is measured as well.
#
# Usage: bench/idle_report.sh [--build DIR] [--seconds N] [--settle N] [--rounds N]
#                             [--display xvfb|offscreen|both] [--clock 'yyyy-mm-dd hh:mm:ss']
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
seconds=60
settle=5
rounds=3
display=both
clock='2026-12-07 10:00:00'

usage() { sed -n '/^# Usage:/,/^$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
die() { echo "idle_report: $*" >&2; exit 1; }
positive() { [[ $2 =~ ^[1-9][0-9]*$ ]] || die "$1 wants a positive whole number, not '$2'"; }

while (($#)); do
  case $1 in
    --build) build=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --seconds) positive "$1" "${2:-}"; seconds=$2; shift 2 ;;
    --settle) positive "$1" "${2:-}"; settle=$2; shift 2 ;;
    --rounds) positive "$1" "${2:-}"; rounds=$2; shift 2 ;;
    --display)
      [[ ${2:-} =~ ^(xvfb|offscreen|both)$ ]] || die "--display is xvfb, offscreen or both"
      display=$2; shift 2 ;;
    --clock) clock=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    *) echo "idle_report: unknown argument '$1'" >&2; usage ;;
  esac
done

folder=$build/Orvenda
orvenda=$folder/Orvenda.exe
floor=$build/bench/orvenda_floor
[[ -x $orvenda ]] || die "no $orvenda: build the programs first (cmake --build $build)"
if [[ ! -x $floor ]]; then
  echo "idle_report: building the floor program" >&2
  cmake --build "$build" --target orvenda_floor >&2 || die "cannot build the floor program"
fi
[[ -x $floor ]] || die "no $floor after building it (is the build configured with Qt?)"
if [[ $display != offscreen ]]; then
  command -v Xvfb >/dev/null || die "no Xvfb on PATH (install xvfb, or use --display offscreen)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvenda-idle.XXXXXX")
pids=()
xvfb_pid=

stop() {  # stops a process of ours: TERM, then KILL after three seconds
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# Sleeps so that a signal is handled at once: the trap runs while bash waits.
sleeper=
pause() {
  sleep "$1" &
  sleeper=$!
  wait "$sleeper"
  sleeper=
}
cleanup() {
  [[ -n $sleeper ]] && kill "$sleeper" 2>/dev/null
  local pid
  for pid in "${pids[@]}"; do stop "$pid"; done
  pids=()
  [[ -n $xvfb_pid ]] && stop "$xvfb_pid"
  xvfb_pid=
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

ticks=$(getconf CLK_TCK)

# "cpu_ticks switches" of a running process.
sample() {
  local pid=$1 cpu switches
  cpu=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat") || return 1
  switches=$(cat /proc/"$pid"/task/*/status 2>/dev/null |
             awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }')
  echo "$cpu $switches"
}
# "rss_kB private_kB" of a running process.
memory() {
  local pid=$1 rss private
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status") || return 1
  private=$(awk '/^Private_(Clean|Dirty):/ { s += $2 } END { print s + 0 }' \
            "/proc/$pid/smaps_rollup") || return 1
  echo "$rss $private"
}
alive() { kill -0 "$1" 2>/dev/null && [[ $(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) != Z ]]; }

# Normal mode in the copy's store: items 7 (password), 9 (course reminder), 26 (mini mode at
# start) and 35 (start with the desktop session) of critical.bin set to 0; CR LF kept.
normal_mode() {
  local file=$1/critical.bin
  [[ -f $file ]] || die "no critical.bin in $1"
  awk 'BEGIN { RS = "\r\n"; ORS = "\r\n"; split("8 10 27 36", w, " "); for (i in w) off[w[i]] = 1 }
       { n = NR; line[NR] = $0 }
       END { if (n < 36) n = 36
             for (i = 1; i <= n; i++) print ((i in off) ? "0" : line[i]) }' "$file" >"$file.new"
  mv "$file.new" "$file"
}

# Starts Xvfb on a free display; sets x_display.
x_display=
start_xvfb() {
  local fifo=$work/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local number
  if ! read -r -t 10 number <"$fifo"; then
    cat "$work/xvfb.log" >&2
    die "Xvfb did not start"
  fi
  rm -f "$fifo"
  x_display=:$number
}

# One round on a platform: both programs started together, measured over the same seconds.
# Sets result to "orvenda_cpu% orvenda_wakeups orvenda_rss_kB orvenda_private_kB" and the same
# four of the floor. Runs in this shell, so that the exit trap knows the processes it started.
result=
round() {
  local platform=$1 x=$2 n=$3
  local dir=$work/round-$n
  mkdir -p "$dir/rt" "$dir/config" "$dir/floor-rt"
  chmod 700 "$dir/rt" "$dir/floor-rt"
  cp -r "$folder" "$dir/Orvenda"
  # The installation's first files over it: what runs wrote into the build's folder does not count.
  [[ -d $build/assets-staging ]] && cp -r "$build/assets-staging/." "$dir/Orvenda/"
  normal_mode "$dir/Orvenda"
  local common=(PATH="$PATH" QT_QPA_PLATFORM="$platform" XDG_CONFIG_HOME="$dir/config"
                XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}")
  [[ -n $x ]] && common+=(DISPLAY="$x")
  local v
  for v in LANG LC_ALL QT_NO_GLIB QT_SCALE_FACTOR FONTCONFIG_FILE; do
    [[ -n ${!v:-} ]] && common+=("$v=${!v}")
  done
  env -i "${common[@]}" HOME="$dir" XDG_RUNTIME_DIR="$dir/rt" ORVENDA_RUNTIME_DIR="$dir/rt" \
    ORVENDA_UNATTENDED=1 ORVENDA_CLOCK_START="$clock" \
    "$dir/Orvenda/Orvenda.exe" >/dev/null 2>"$dir/orvenda.err" &
  local opid=$!
  pids+=("$opid")
  env -i "${common[@]}" HOME="$dir" XDG_RUNTIME_DIR="$dir/floor-rt" \
    "$floor" >/dev/null 2>"$dir/floor.err" &
  local fpid=$!
  pids+=("$fpid")

  pause "$settle"
  alive "$opid" || { cat "$dir/orvenda.err" >&2; die "Orvenda.exe ended during the settle time"; }
  alive "$fpid" || { cat "$dir/floor.err" >&2; die "the floor program ended during the settle time"; }
  local o0 f0 o1 f1 om fm
  o0=$(sample "$opid") f0=$(sample "$fpid")
  pause "$seconds"
  o1=$(sample "$opid") f1=$(sample "$fpid")
  om=$(memory "$opid") fm=$(memory "$fpid")
  alive "$opid" || die "Orvenda.exe ended while measured"
  alive "$fpid" || die "the floor program ended while measured"
  stop "$opid"
  stop "$fpid"
  pids=()
  if grep -q '^MSGBOX' "$dir/orvenda.err"; then
    echo "note: Orvenda.exe showed message boxes (answered unattended):" >&2
    grep '^MSGBOX' "$dir/orvenda.err" >&2
  fi
  result=$(awk -v t="$ticks" -v s="$seconds" -v o0="$o0" -v o1="$o1" -v f0="$f0" -v f1="$f1" \
      -v om="$om" -v fm="$fm" 'BEGIN {
    split(o0, a); split(o1, b); split(f0, c); split(f1, d); split(om, e); split(fm, f)
    printf "%.3f %.2f %d %d %.3f %.2f %d %d\n", 100 * (b[1] - a[1]) / t / s, (b[2] - a[2]) / s,
           e[1], e[2], 100 * (d[1] - c[1]) / t / s, (d[2] - c[2]) / s, f[1], f[2] }')
  rm -rf "$dir"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
  local platform=$1 label=$2 x=${3:-} results=() i r
  echo
  echo "== $label: ${seconds} s idle after a ${settle} s settle, medians of $rounds round(s)"
  for ((i = 1; i <= rounds; i++)); do
    round "$platform" "$x" "$i"
    r=$result
    results+=("$r")
    awk -v r="$r" -v i="$i" 'BEGIN { split(r, v)
      printf "   round %d: Orvenda %.2f%% %.1f/s %.1f MB %.1f MB | floor %.2f%% %.1f/s %.1f MB %.1f MB\n",
             i, v[1], v[2], v[3] / 1024, v[4] / 1024, v[5], v[6], v[7] / 1024, v[8] / 1024 }'
  done
  local m=()
  for i in 1 2 3 4 5 6 7 8; do
    m+=("$(printf '%s\n' "${results[@]}" | awk -v k="$i" '{ print $k }' | median)")
  done
  awk -v m="${m[*]}" 'BEGIN { split(m, v)
    ratio = "%-30s %10s %10s %9s\n"
    printf ratio, "", "Orvenda", "floor", "ratio"
    row("CPU (% of one core)", v[1], v[5], "%.2f")
    row("wakeups per second", v[2], v[6], "%.1f")
    row("resident memory (MB)", v[3] / 1024, v[7] / 1024, "%.1f")
    row("private memory (MB)", v[4] / 1024, v[8] / 1024, "%.1f")
  }
  function row(name, o, f, fmt) {
    printf "%-30s %10s %10s %9s\n", name, sprintf(fmt, o), sprintf(fmt, f),
           (f > 0) ? sprintf("%.1fx", o / f) : "-"
  }'
}

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null || true)
echo "Orvenda idle comparison, $(date '+%Y-%m-%d %H:%M %Z')"
echo "machine: $(uname -srm), ${cpu_model:-unknown CPU}, $(nproc) cores"
echo "programs: $orvenda and $floor"
if [[ $display != offscreen ]]; then
  start_xvfb
  report xcb "X server (Xvfb $x_display)" "$x_display"
  stop "$xvfb_pid"
  xvfb_pid=
fi
if [[ $display != xvfb ]]; then
  report offscreen "offscreen platform"
fi
