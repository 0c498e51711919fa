#!/bin/sh
# Installs the Debian packages the project needs, only those that are missing.
set -e
pkgs="cmake ninja-build g++ clang lld ccache zlib1g-dev libgtest-dev libgmock-dev libsdl2-dev libbenchmark-dev nlohmann-json3-dev xvfb xdotool x11-apps x11-utils netpbm"
missing=""
for p in $pkgs; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
