#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Keywright need.
# Run as root, or as a user who may use sudo.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PKGS=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev
  libespeak-ng-dev espeak-ng-data libsndfile1-dev libx11-dev libxi-dev
  fonts-ipafont-gothic
  qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base
)
TEST_PKGS=(xvfb xdotool x11-utils poppler-utils imagemagick)
want=("${PKGS[@]}")
if [ "${1:-}" = "--tests" ]; then want+=("${TEST_PKGS[@]}"); fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
