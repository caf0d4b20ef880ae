#!/usr/bin/env bash
# The idle comparison: the real Orvenda.exe and the floor program (bench/floor: a Qt 6 Widgets
# window of the same kind, built with the same compiler flags and fonts) run side by side. After a
# settle time each is measured over the given time; the medians of the rounds are printed with
# their ratios:
#   CPU         time on a CPU of every thread, from the kernel's nanosecond account
#               (/proc/<pid>/task/*/schedstat), in % of one core
#   wakeups     context switches per second (voluntary + nonvoluntary, every thread, from
#               /proc/<pid>/task/*/status)
#   resident    VmRSS from /proc/<pid>/status at the end of the round
#   private     at the end of the round, the private memory as the kernel counts it
#               (Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup): the resident pages
#               that no other process maps. The two programs run side by side and map the same
#               libraries and fonts, so what both touch is left out of both; a page that only one
#               of them touches is left out of it too while any other process on the machine maps
#               it, so on a busy machine this count moves a little with the neighbours.
#   anonymous   Anonymous of smaps_rollup at the end of the round: the heap, the stacks and every
#               other page of no file, which no other process changes
#   apart       (as root only) the resident pages of each program that the other does not map,
#               by the pages' frame numbers (bench/pages): the private memory each would have if
#               the two ran alone on the machine
# Neither program gives anything back on a timer of its own but the decoded pictures Orvenda
# keeps while it draws them whole; both are measured as the kernel finds them.
# Scenarios:
#   idle   normal mode (no password, no course reminder), nothing touched; the floor is a window
#          of the main window's size with a one-second clock label
#   mini   started in mini mode; the floor is an elliptic always-on-top window of the mini
#          window's size with the clock label
#   hover  normal mode with the pointer on a new grid cell every 100 ms; the floor shows a hint
#          line for the cell under the pointer. Each program has an X server of its own, so that
#          each has its pointer; measured under Xvfb only.
# Orvenda runs from a fresh copy of the program folder each round (with the installation's first
# store files), unattended, with its own runtime and config folders, on a fixed start date
# (--clock). The settle time covers the start and what a program gives back a few seconds after
# it (decoded pictures), so that a round measures the programs at rest. In idle and mini both
# programs share one X server; with --display both, the offscreen platform is measured as well.
#
# Usage: bench/idle_report.sh [--build DIR] [--seconds N] [--settle N] [--rounds N]
#                             [--scenario idle|mini|hover|all] [--display xvfb|offscreen|both]
#                             [--clock 'yyyy-mm-dd hh:mm:ss']
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
seconds=60
settle=10
rounds=3
display=both
scenario=all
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
    --scenario)
      [[ ${2:-} =~ ^(idle|mini|hover|all)$ ]] || die "--scenario is idle, mini, hover or all"
      scenario=$2; shift 2 ;;
    --clock) clock=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    *) echo "idle_report: unknown argument '$1'" >&2; usage ;;
  esac
done

folder=$build/Orvenda
orvenda=$folder/Orvenda.exe
floor=$build/bench/orvenda_floor
pages=$build/bench/orvenda_pages
[[ -x $orvenda ]] || die "no $orvenda: build the programs first (cmake --build $build)"
if [[ ! -x $floor ]]; then
  echo "idle_report: building the floor program" >&2
  cmake --build "$build" --target orvenda_floor >&2 || die "cannot build the floor program"
fi
[[ -x $floor ]] || die "no $floor after building it (is the build configured with Qt?)"
if [[ ! -x $pages ]]; then
  cmake --build "$build" --target orvenda_pages >&2 || die "cannot build bench/pages"
fi
if [[ $display != offscreen || $scenario =~ ^(hover|all)$ ]]; then
  command -v Xvfb >/dev/null || die "no Xvfb on PATH (install xvfb, or use --display offscreen)"
fi
if [[ $scenario =~ ^(hover|all)$ ]]; then
  command -v xdotool >/dev/null || die "no xdotool on PATH (install xdotool for the hover scenario)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvenda-idle.XXXXXX")
pids=()
xvfb_pids=()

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
  for pid in "${xvfb_pids[@]}"; do stop "$pid"; done
  xvfb_pids=()
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# "cpu_ns switches" of a running process: the time on a CPU of every thread in nanoseconds
# (the first field of each thread's schedstat) and its context switches.
sample() {
  local pid=$1 cpu switches
  cpu=$(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }')
  [[ -n $cpu ]] || return 1
  switches=$(cat /proc/"$pid"/task/*/status 2>/dev/null |
             awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }')
  echo "$cpu $switches"
}
# "rss_kB private_kB anonymous_kB" of a running process, private as the kernel counts it.
memory() {
  local pid=$1 rss rollup
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status") || return 1
  rollup=$(awk '/^Private_(Clean|Dirty):/ { p += $2 } /^Anonymous:/ { a += $2 }
                END { print p + 0, a + 0 }' "/proc/$pid/smaps_rollup") || return 1
  echo "$rss $rollup"
}
# "a_kB b_kB": the pages each of two running processes holds that the other does not map; fails
# where frame numbers are not shown (not root).
apart() { "$pages" "$1" "$2" 2>/dev/null; }
apart_note=
alive() { kill -0 "$1" 2>/dev/null && [[ $(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) != Z ]]; }

# Normal mode in the copy's store: items 7 (password), 9 (course reminder), 26 (mini mode at
# start) and 35 (start with the desktop session) of critical.bin set to 0; with "mini", item 26
# set to 1. CR LF kept.
store_mode() {
  local file=$1/critical.bin mini=0
  [[ $2 == mini ]] && mini=1
  [[ -f $file ]] || die "no critical.bin in $1"
  awk -v mini="$mini" 'BEGIN { RS = "\r\n"; ORS = "\r\n"; split("8 10 27 36", w, " "); for (i in w) off[w[i]] = 1 }
       { n = NR; line[NR] = $0 }
       END { if (n < 36) n = 36
             for (i = 1; i <= n; i++) print (i == 27 && mini) ? "1" : ((i in off) ? "0" : line[i]) }' \
    "$file" >"$file.new"
  mv "$file.new" "$file"
}

# Starts Xvfb on a free display; sets x_display.
x_display=
start_xvfb() {
  local fifo=$work/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>"$work/xvfb.log" &
  xvfb_pids+=("$!")
  local number
  if ! read -r -t 10 number <"$fifo"; then
    cat "$work/xvfb.log" >&2
    die "Xvfb did not start"
  fi
  rm -f "$fifo"
  x_display=:$number
}
stop_xvfbs() {
  local pid
  for pid in "${xvfb_pids[@]}"; do stop "$pid"; done
  xvfb_pids=()
}

# Moves the pointer over the grid cells of the window titled $2 on display $1: a new cell every
# 100 ms, row by row, for $3 seconds. The cells' centres in the window's pixels: days 64 pixels
# apart from x 264, periods 40 pixels apart from y 160. Prints the mover's pid.
start_hover() {
  local x=$1 title=$2 seconds=$3 id geometry ox oy moves=() i
  id=$(DISPLAY=$x xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [[ -n $id ]] || die "no visible window '$title' on $x"
  geometry=$(DISPLAY=$x xdotool getwindowgeometry --shell "$id")
  ox=$(sed -n 's/^X=//p' <<<"$geometry")
  oy=$(sed -n 's/^Y=//p' <<<"$geometry")
  for ((i = 0; i < seconds * 10; i++)); do
    moves+=(mousemove $((ox + 264 + 64 * (i % 7))) $((oy + 160 + 40 * (i / 7 % 5))) sleep 0.1)
  done
  DISPLAY=$x xdotool "${moves[@]}" >/dev/null 2>&1 &
  echo $!
}

# One round of a scenario on a platform: both programs started together, measured over the same
# seconds. $2 and $3 are the X displays of Orvenda and the floor (empty offscreen). Sets result to
# "cpu% wakeups rss_kB private_kB anonymous_kB apart_kB" of Orvenda and the same six of the floor
# (apart -1 without root). Runs in this shell, so that the exit trap knows the processes it
# started.
result=
round() {
  local scenario=$1 platform=$2 ox=$3 fx=$4 n=$5
  local dir=$work/round-$n
  mkdir -p "$dir/rt" "$dir/config" "$dir/floor-rt"
  chmod 700 "$dir/rt" "$dir/floor-rt"
  cp -r "$folder" "$dir/Orvenda"
  # The installation's first files over it: what runs wrote into the build's folder does not count.
  [[ -d $build/assets-staging ]] && cp -r "$build/assets-staging/." "$dir/Orvenda/"
  store_mode "$dir/Orvenda" "$scenario"
  local common=(PATH="$PATH" QT_QPA_PLATFORM="$platform" XDG_CONFIG_HOME="$dir/config"
                XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}")
  local v
  for v in LANG LC_ALL QT_NO_GLIB QT_SCALE_FACTOR FONTCONFIG_FILE; do
    [[ -n ${!v:-} ]] && common+=("$v=${!v}")
  done
  local odisplay=() fdisplay=() floor_args=()
  [[ -n $ox ]] && odisplay=(DISPLAY="$ox")
  [[ -n $fx ]] && fdisplay=(DISPLAY="$fx")
  [[ $scenario != idle ]] && floor_args=(--"$scenario")
  env -i "${common[@]}" "${odisplay[@]}" HOME="$dir" XDG_RUNTIME_DIR="$dir/rt" \
    ORVENDA_RUNTIME_DIR="$dir/rt" ORVENDA_UNATTENDED=1 ORVENDA_CLOCK_START="$clock" \
    "$dir/Orvenda/Orvenda.exe" >/dev/null 2>"$dir/orvenda.err" &
  local opid=$!
  pids+=("$opid")
  env -i "${common[@]}" "${fdisplay[@]}" HOME="$dir" XDG_RUNTIME_DIR="$dir/floor-rt" \
    "$floor" "${floor_args[@]}" >/dev/null 2>"$dir/floor.err" &
  local fpid=$!
  pids+=("$fpid")

  pause "$settle"
  alive "$opid" || { cat "$dir/orvenda.err" >&2; die "Orvenda.exe ended during the settle time"; }
  alive "$fpid" || { cat "$dir/floor.err" >&2; die "the floor program ended during the settle time"; }
  local movers=()
  if [[ $scenario == hover ]]; then
    movers+=("$(start_hover "$ox" "Orvenda v1.23" "$((seconds + 2))")")
    movers+=("$(start_hover "$fx" "Orvenda floor" "$((seconds + 2))")")
    pids+=("${movers[@]}")
    pause 1
  fi
  local o0 f0 o1 f1 om fm both
  o0=$(sample "$opid") f0=$(sample "$fpid")
  pause "$seconds"
  o1=$(sample "$opid") f1=$(sample "$fpid")
  om=$(memory "$opid") fm=$(memory "$fpid")
  if both=$(apart "$opid" "$fpid"); then
    om="$om ${both% *}"
    fm="$fm ${both#* }"
  else
    om="$om -1"
    fm="$fm -1"
    apart_note="without root the pages apart from the other program (bench/pages) are not counted"
  fi
  alive "$opid" || die "Orvenda.exe ended while measured"
  alive "$fpid" || die "the floor program ended while measured"
  local pid
  for pid in "${movers[@]}"; do stop "$pid"; done
  stop "$opid"
  stop "$fpid"
  pids=()
  if grep -q '^MSGBOX' "$dir/orvenda.err"; then
    echo "note: Orvenda.exe showed message boxes (answered unattended):" >&2
    grep '^MSGBOX' "$dir/orvenda.err" >&2
  fi
  result=$(awk -v s="$seconds" -v o0="$o0" -v o1="$o1" -v f0="$f0" -v f1="$f1" \
      -v om="$om" -v fm="$fm" 'BEGIN {
    split(o0, a); split(o1, b); split(f0, c); split(f1, d); split(om, e); split(fm, f)
    printf "%.4f %.2f %d %d %d %d %.4f %.2f %d %d %d %d\n",
           100 * (b[1] - a[1]) / 1e9 / s, (b[2] - a[2]) / s, e[1], e[2], e[3], e[4],
           100 * (d[1] - c[1]) / 1e9 / s, (d[2] - c[2]) / s, f[1], f[2], f[3], f[4] }')
  rm -rf "$dir"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
  local scenario=$1 platform=$2 label=$3 ox=${4:-} fx=${5:-} results=() i r
  local what="idle"
  [[ $scenario == mini ]] && what="idle in mini mode"
  [[ $scenario == hover ]] && what="pointer on a new grid cell every 100 ms"
  echo
  echo "== $scenario, $label: ${seconds} s $what after a ${settle} s settle, medians of $rounds round(s)"
  for ((i = 1; i <= rounds; i++)); do
    round "$scenario" "$platform" "$ox" "$fx" "$i"
    r=$result
    results+=("$r")
    awk -v r="$r" -v i="$i" 'BEGIN { split(r, v)
      printf "   round %d: Orvenda %.3f%% %.1f/s %.1f MB, private %.1f MB, anonymous %.1f MB" \
             " | floor %.3f%% %.1f/s %.1f MB, private %.1f MB, anonymous %.1f MB\n",
             i, v[1], v[2], v[3] / 1024, v[4] / 1024, v[5] / 1024,
             v[7], v[8], v[9] / 1024, v[10] / 1024, v[11] / 1024 }'
  done
  local m=()
  for i in $(seq 12); do
    m+=("$(printf '%s\n' "${results[@]}" | awk -v k="$i" '{ print $k }' | median)")
  done
  [[ -n $apart_note ]] && echo "$apart_note"
  awk -v m="${m[*]}" 'BEGIN { split(m, v)
    printf "%-34s %10s %10s %9s\n", "", "Orvenda", "floor", "ratio"
    row("CPU (% of one core)", v[1], v[7], "%.3f")
    row("wakeups per second", v[2], v[8], "%.1f")
    row("resident memory (MB)", v[3] / 1024, v[9] / 1024, "%.1f")
    row("private memory (MB)", v[4] / 1024, v[10] / 1024, "%.1f")
    row("anonymous memory (MB)", v[5] / 1024, v[11] / 1024, "%.1f")
    if (v[6] >= 0 && v[12] >= 0)
      row("apart from the other (MB)", v[6] / 1024, v[12] / 1024, "%.1f")
  }
  function row(name, o, f, fmt) {
    printf "%-34s %10s %10s %9s\n", name, sprintf(fmt, o), sprintf(fmt, f),
           (f > 0) ? sprintf("%.2fx", o / f) : "-"
  }'
}

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null || true)
echo "Orvenda idle comparison, $(date '+%Y-%m-%d %H:%M %Z')"
echo "machine: $(uname -srm), ${cpu_model:-unknown CPU}, $(nproc) cores"
echo "programs: $orvenda and $floor"
scenarios=("$scenario")
[[ $scenario == all ]] && scenarios=(idle mini hover)
for s in "${scenarios[@]}"; do
  if [[ $s == hover ]]; then
    start_xvfb
    ox=$x_display
    start_xvfb
    report hover xcb "two X servers (Xvfb $ox and $x_display)" "$ox" "$x_display"
    stop_xvfbs
    continue
  fi
  if [[ $display != offscreen ]]; then
    start_xvfb
    report "$s" xcb "X server (Xvfb $x_display)" "$x_display" "$x_display"
    stop_xvfbs
  fi
  if [[ $display != xvfb ]]; then
    report "$s" offscreen "offscreen platform"
  fi
done
