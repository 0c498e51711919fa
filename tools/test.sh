#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite:
# the optimised build with every test (the long CPU exercisers included),
# the real program driven in a window under Xvfb,
# the clang sanitizer build of the unit tests, and a short run of every reader's fuzz target
# (when clang is installed).
set -e
cd "$(dirname "$0")/.."
sh tools/setup.sh
jobs=$(nproc)
sh tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest -j"$jobs" --output-on-failure --timeout 600)
# Each unit-test program once more as a whole, in shuffled order, so that a
# test leaning on state an earlier test left behind shows up.
for t in build/test_*; do
    case "$t" in *.cmake | *_long) continue ;; esac
    [ -x "$t" ] || continue
    "$t" --gtest_shuffle --gtest_brief=1 >build/shuffled.log 2>&1 || { cat build/shuffled.log; echo "$t failed in shuffled order"; exit 1; }
done
sh tests/xvfb/window_test.sh build
# The sanitizer build is clang's: its bounds checks find more than gcc's.
CC=clang CXX=clang++ sh tools/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_PROGRAM=OFF
(cd build-sanitize && ctest -j"$jobs" --output-on-failure -LE long --timeout 600)
sh fuzz/run_fuzz.sh 20000 build-fuzz
