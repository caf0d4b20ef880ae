#!/usr/bin/env bash
# The layout check (clang-format) on every source file, then the fault checks of .clang-tidy on the
# program's sources, from the compile commands of a configured build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(src|tools|bench)/" > "$build/clang-tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found faults (whole log: $build/clang-tidy.log)" >&2
  exit 1
}
echo "clang-format and clang-tidy: clean"
