#!/bin/sh
# Installs what is missing, builds the program and nothing else (the tests
# are the test command's, in a build folder of their own), and starts it
# (arguments are passed on).
set -e
cd "$(dirname "$0")/.."
sh tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_TESTS=OFF -DVORN_PROGRAM=ON >/dev/null
cmake --build build --target vornce3
exec ./build/vornce3 "$@"
