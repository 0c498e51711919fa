#!/bin/sh
# Installs what is missing, builds, and starts the program (arguments are passed on).
set -e
cd "$(dirname "$0")/.."
sh tools/setup.sh
sh tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/vornce3 "$@"
