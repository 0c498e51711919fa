#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite:
# the optimised build with every test, then the sanitizer build of the unit tests.
set -e
cd "$(dirname "$0")/.."
sh tools/setup.sh
jobs=$(nproc)
sh tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest -j"$jobs" --output-on-failure --timeout 1200)
sh tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_PROGRAM=OFF
(cd build-asan && ctest -j"$jobs" --output-on-failure -LE long --timeout 600)
