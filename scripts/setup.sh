#!/usr/bin/env bash
# Installs what building, running and testing need on a Debian 12 machine (as root), only what
# is missing. `scripts/setup.sh fuzz` installs what the fuzz targets need instead (clang and its
# libFuzzer runtime).
set -euo pipefail
if [ "${1:-}" = fuzz ]; then
  packages=(clang libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev)
else
  packages=(
    g++ cmake ninja-build pkg-config clang-format clang-tidy
    libsodium-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libqt6multimedia6 qt6-translations-l10n
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-arphic-uming fonts-wqy-zenhei fonts-wqy-microhei fonts-dejavu-core
    xvfb xauth xdotool
    libxcb1-dev libx11-dev libxtst-dev libxfixes-dev libsm-dev libice-dev openbox
    x11-session-utils x11-xserver-utils
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or install these packages first)." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
