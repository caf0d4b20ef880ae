#!/usr/bin/env bash
# What a large background picture costs the running Orvenda.exe. Each picture is named by the
# background (12text.dll item 20), the course-reminder window's skin (item 42) and the menus'
# skin (item 43), against the same program folder as installed:
#   noise       a JPEG of about 45 MB: 7600 x 5600 pixels of noise, quality 94
#   photo8000   a JPEG of 8000 x 6000 pixels as a phone takes them, about 13 MB: soft bands of
#               colour with fine grain, quality 92
#   prog8000    a progressive JPEG of 8000 x 8000 pixels (soft bands of colour)
#   prog20000   a progressive JPEG of 20000 x 20000 pixels, as above
#   png20000    a PNG of 20000 x 20000 black pixels, about 1.1 MB
#   bmp4200     a BMP of 4200 x 4200 black pixels, 53 MB, whose decode would pass what one decode
#               may allocate
#   ico5790     an icon file whose one image is a PNG of 5790 x 5790 black pixels (its directory
#               saying 256 x 256), whose decode would pass what one decode may allocate
#   icon4096    an icon file whose one image is a PNG of 4096 x 4096 black pixels, as the main
#               window's icon (icons/Orvenda.ico, which its title's picture shows too) in place
#               of the icon shipped, no background named (only when asked for)
#   wide65496   a JPEG of 65496 x 16384 pixels (soft bands of colour), about 59 MB, the largest
#               taken (only when asked for: drawing it takes 3.2 GB and about two minutes)
# The JPEG pictures are drawn by bench/picture_maker (built with the benchmarks), the PNG pictures
# written row by row through zlib (some seconds); each takes the place of a JPEG of the folder (a picture
# is told by its header). Each run starts from a fresh copy of the program folder, unattended on
# the offscreen platform. It is measured once the program has come to rest (less than 20 ms of
# CPU in each of two seconds in a row, at most 180 s after its start) and then --settle seconds
# more, which covers the pictures given back a few seconds after they were last drawn from:
#   resident    VmRSS at the end
#   anonymous   Anonymous from smaps_rollup at the end: the heap and the other memory of no file,
#               which no other process on the machine changes (the runs are one after the other,
#               so the kernel's private count, which leaves out pages that other processes map
#               meanwhile, is not compared here; bench/idle_report.sh runs its two side by side)
#   peak        VmHWM, the most it was resident
#   CPU         user and system time of every thread since the start, in seconds
#   start       seconds from the start until it came to rest
# With --against a second build folder (the previous build) each run is made with it as well,
# one after the other, and the ratios of this build's figures to that build's are printed. With
# --to-installed the ratios of each build's figures to its own run as installed are printed too.
#
# Usage: bench/picture_memory.sh [--build DIR] [--against DIR] [--settle N] [--to-installed]
#                                [--pictures 'noise photo8000 prog8000 prog20000 png20000 bmp4200
#                                             ico5790']
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
against=
settle=5
to_installed=
pictures=(noise photo8000 prog8000 prog20000 png20000 bmp4200 ico5790)

usage() { sed -n '/^# Usage:/,/^$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
die() { echo "picture_memory: $*" >&2; exit 1; }

while (($#)); do
  case $1 in
    --build) build=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --against) against=$(cd "${2:?}" && pwd) || die "no build folder $2"; shift 2 ;;
    --settle) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || die "--settle wants a positive number"
      settle=$2; shift 2 ;;
    --pictures) read -r -a pictures <<< "${2:?}"; shift 2 ;;
    --to-installed) to_installed=1; shift ;;
    *) usage ;;
  esac
done
for p in "${pictures[@]}"; do
  [[ $p =~ ^(noise|photo8000|prog8000|prog20000|png20000|bmp4200|ico5790|icon4096|wide65496)$ ]] ||
    die "no picture '$p' (noise, photo8000, prog8000, prog20000, png20000, bmp4200, ico5790," \
      "icon4096, wide65496)"
done
builds=("$build")
[[ -n $against ]] && builds+=("$against")
for b in "${builds[@]}"; do
  [[ -x $b/Orvenda/Orvenda.exe ]] || die "no $b/Orvenda/Orvenda.exe: build the programs first"
done
maker=$build/bench/orvenda_picture_maker
if [[ ! -x $maker ]]; then
  cmake --build "$build" --target orvenda_picture_maker >&2 || die "cannot build the picture maker"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvenda-picture-memory.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

make_picture() {
  case $1 in
    noise) "$maker" "$work/noise.jpg" 7600 5600 --noise --quality 94 ;;
    photo8000) "$maker" "$work/photo8000.jpg" 8000 6000 --grain 8 --quality 92 ;;
    prog8000) "$maker" "$work/prog8000.jpg" 8000 8000 --progressive ;;
    prog20000) "$maker" "$work/prog20000.jpg" 20000 20000 --progressive ;;
    wide65496) "$maker" "$work/wide65496.jpg" 65496 16384 ;;
    png20000) black_png 20000 > "$work/png20000.jpg" ;;
    bmp4200) python3 - "$work/bmp4200.jpg" << 'EOF'
import struct, sys
side = 4200
pixels = side * side * 3  # rows of 12600 bytes need no padding
header = struct.pack('<2sIHHI', b'BM', 54 + pixels, 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, side, side, 1, 24, 0, pixels, 2835, 2835, 0, 0)
with open(sys.argv[1], 'wb') as out:
    out.write(header + info)
    out.truncate(54 + pixels)  # black rows: zero bytes
EOF
      ;;
    ico5790) black_png 5790 > "$work/ico5790.png"
      icon_of "$work/ico5790.png" "$work/ico5790.jpg"
      ;;
    icon4096) black_png 4096 > "$work/icon4096.png"
      icon_of "$work/icon4096.png" "$work/icon4096.jpg"
      ;;
  esac
}
# An icon file $2 whose one image is the PNG file $1, which goes.
icon_of() {
  python3 - "$1" "$2" << 'EOF'
import struct, sys
png = open(sys.argv[1], 'rb').read()
# One image, 256 x 256 as the directory says (0 for 256), 32 bits a pixel, right after it.
directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 0, 0, 0, 0, 1, 32, len(png), 22)
open(sys.argv[2], 'wb').write(directory + png)
EOF
  rm "$1"
}
# A PNG of $1 x $1 black pixels on standard output, written row by row through zlib.
black_png() {
  python3 - "$1" << 'EOF'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
side = int(sys.argv[1])
packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_RLE)
row = bytes(1 + 3 * side)  # the filter byte, then black pixels
rows = b''.join(packer.compress(row) for _ in range(side)) + packer.flush()
header = struct.pack('>IIBBBBB', side, side, 8, 2, 0, 0, 0)
sys.stdout.buffer.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', rows) +
                        chunk(b'IEND', b''))
EOF
}
describe() {
  local bytes
  case $1 in
    installed) echo "as installed"; return ;;
    noise) echo -n "7600x5600 noise" ;;
    photo8000) echo -n "8000x6000 photo" ;;
    prog8000) echo -n "8000x8000 progressive" ;;
    prog20000) echo -n "20000x20000 progressive" ;;
    wide65496) echo -n "65496x16384 JPEG" ;;
    png20000) echo -n "20000x20000 PNG" ;;
    bmp4200) echo -n "4200x4200 BMP" ;;
    ico5790) echo -n "icon of a 5790x5790 PNG" ;;
    icon4096) echo -n "4096x4096 PNG as the icon" ;;
  esac
  bytes=$(stat -c %s "$work/$1.jpg")
  awk -v b="$bytes" 'BEGIN { printf ", %.1f MB\n", b / 1048576 }'
}

cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# run <build> <picture or "installed">: prints "resident anonymous peak" in kB, then the
# CPU seconds and the seconds until it came to rest.
run() {
  local build=$1 picture=$2 folder
  folder=$(mktemp -d "$work/run.XXXXXX")
  cp -r "$build/Orvenda/." "$folder/"
  cp -r "$build/assets-staging/." "$folder/"
  if [[ $picture == icon4096 ]]; then
    cp "$work/$picture.jpg" "$folder/icons/Orvenda.ico"
  elif [[ $picture != installed ]]; then
    cp "$work/$picture.jpg" "$folder/bg/flower/03.jpg"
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
  local pid=$! hz started now last ticks quiet=0 rest=
  pids+=("$pid")
  hz=$(getconf CLK_TCK)
  started=$(date +%s.%N)
  last=$(cpu_ticks "$pid")
  while :; do
    sleep 1
    kill -0 "$pid" 2> /dev/null || { cat "$folder/stderr" >&2; die "Orvenda.exe ended"; }
    ticks=$(cpu_ticks "$pid")
    now=$(awk -v a="$(date +%s.%N)" -v b="$started" 'BEGIN { print a - b }')
    # Two quiet seconds in a row: the splash window's wait of a second is not yet rest.
    if awk -v d="$((ticks - last))" -v hz="$hz" 'BEGIN { exit !(d / hz < 0.02) }'; then
      quiet=$((quiet + 1))
    else
      quiet=0
    fi
    if ((quiet >= 2)); then
      rest=$(awk -v t="$now" 'BEGIN { printf "%.0f", t - 2 }')
      break
    fi
    if awk -v t="$now" 'BEGIN { exit !(t > 180) }'; then
      rest=">180"
      break
    fi
    last=$ticks
  done
  sleep "$settle"
  local resident peak anonymous cpu
  resident=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  anonymous=$(awk '/^Anonymous:/ { print $2 }' "/proc/$pid/smaps_rollup")
  cpu=$(awk -v t="$(cpu_ticks "$pid")" -v hz="$hz" 'BEGIN { printf "%.1f", t / hz }')
  kill -TERM "$pid"
  wait "$pid" || true
  rm -rf "$folder"
  echo "$resident $anonymous $peak $cpu $rest"
}

echo "Orvenda picture memory, $(date '+%Y-%m-%d %H:%M %Z'), $(uname -srm), $(nproc) cores"
echo "this build: $build${against:+; against: $against}"
row() {  # label build-name figures...
  awk -v l="$1" -v n="$2" -v f="$3" 'BEGIN { split(f, v)
    printf "%-34s %-8s %9.1f %9.1f %9.1f %7s %6s\n", l, n, v[1] / 1024, v[2] / 1024, v[3] / 1024,
           v[4], v[5] }'
}
ratio() {  # label name figures baseline-figures
  awk -v l="$1" -v n="$2" -v a="$3" -v b="$4" 'BEGIN { split(a, x); split(b, y)
    r = ""
    for (i = 1; i <= 4; i++) r = r sprintf(i < 4 ? " %8.2fx" : " %6.2fx", (y[i] > 0) ? x[i] / y[i] : 0)
    printf "%-34s %-8s%s\n", l, n, r }'
}
printf '%-34s %-8s %9s %9s %9s %7s %6s\n' "picture" "build" "resident" "anonymous" "peak" \
  "CPU s" "start"
printf '%-34s %-8s %9s %9s %9s %7s %6s\n' "" "" "MB" "MB" "MB" "" "s"
for picture in installed "${pictures[@]}"; do
  [[ $picture != installed ]] && make_picture "$picture"
  label=$(describe "$picture")
  mine=$(run "$build" "$picture")
  row "$label" "this" "$mine"
  if [[ -n $against ]]; then
    theirs=$(run "$against" "$picture")
    row "" "against" "$theirs"
    ratio "" "ratio" "$mine" "$theirs"
  fi
  if [[ $picture == installed ]]; then
    installed_mine=$mine
    installed_theirs=${theirs:-}
  elif [[ -n $to_installed ]]; then
    ratio "  to this as installed" "ratio" "$mine" "$installed_mine"
    [[ -n $against ]] && ratio "  to against as installed" "ratio" "$theirs" "$installed_theirs"
  fi
  [[ $picture != installed ]] && rm -f "$work/$picture.jpg"
done
