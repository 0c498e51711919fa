#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite:
# the optimised build with every test (the long CPU exercisers included),
# each unit-test program twice more in one shuffled process,
# the real program driven in a window under Xvfb,
# and the clang sanitizer build of the unit tests, which also builds every
# reader's fuzz target for a short run.
# Everything runs on a virtual X display, so that the tests that need a window
# run there: a window test that skips fails the command.
set -e
cd "$(dirname "$0")/.."
if [ -z "${VORN_TEST_DISPLAY:-}" ]; then
    sh tools/setup.sh
    VORN_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh "$0" "$@"
fi
export VORN_WINDOW_TESTS=required
# VORN_JOBS=N runs N compilers and tests at a time (default: every core).
jobs=${VORN_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
# Each stage's start, with the processor time spent so far (the second line
# of "times": user and system time of everything the command ran).
stage() {
    echo "== $1 ($(date -u +%H:%M:%S))"
    times
}

# ctest in FOLDER with the options given; fails when a window test did not run.
run_ctest() {
    dir=$1
    shift
    status=0
    (cd "$dir" && ctest -j"$jobs" --output-on-failure --timeout 600 "$@") >"$dir/ctest.log" 2>&1 || status=$?
    cat "$dir/ctest.log"
    [ "$status" -eq 0 ] || exit "$status"
    if grep -E "SdlWindow\..*(Skipped|Not Run)" "$dir/ctest.log" >/dev/null; then
        echo "the window tests were skipped"
        exit 1
    fi
}

# The optimised build takes line tables only as debug information: a third of
# its compile time goes to full variable locations nobody reads in CI. It
# also leaves the cores' shared decoders out of line (VORN_FULL_INLINING):
# the same code, without the minutes of compile time the fastest form takes.
stage "optimised build"
sh tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DVORN_FULL_INLINING=OFF
stage "tests"
run_ctest build

# Each unit-test program twice more as a whole, in one process and shuffled
# order, so that a test leaning on state an earlier test (or its own first
# run) left behind shows up.
stage "each test program twice, shuffled"
for t in build/test_*; do
    case "$t" in *.cmake | *_long) continue ;; esac
    [ -x "$t" ] && echo "$t"
done | xargs -P"$jobs" -I{} sh -c '{} --gtest_shuffle --gtest_repeat=2 --gtest_brief=1 >{}.twice.log 2>&1 || { cat {}.twice.log; echo "{} failed when run twice in shuffled order"; exit 255; }'

stage "the program in a window"
sh tests/xvfb/window_test.sh build

# The sanitizer build is clang's: its bounds checks find more than gcc's. The
# fuzz targets are built in it too (one build of the libraries for both). Its
# reports need file and line only: line tables are a fraction of full debug
# information to write and to link.
stage "sanitizer build"
CC=clang CXX=clang++ sh tools/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_FUZZ=ON -DVORN_PROGRAM=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only
stage "sanitizer tests"
run_ctest build-sanitize -LE long
stage "fuzzing"
sh fuzz/run_fuzz.sh 20000 build-sanitize
stage "done"
