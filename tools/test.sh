#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite:
# the optimised build with every test in its own process (the long ones
# included), the real program driven in a window under Xvfb, and the
# clang sanitizer build of the unit tests, each test program run
# whole in one process in shuffled order, which also builds every reader's
# fuzz target for a short run, and the fuzz script's stops, tried on a
# stand-in build.
# Everything runs on a virtual X display, so that the tests that need a window
# run there: a window test that skips fails the command.
set -e
cd "$(dirname "$0")/.."
# The display does not reset when its last client leaves (-noreset): an X
# server that resets refuses the clients that connect meanwhile, so a window
# test opening its window just as the one before closed its own found no
# display.
if [ -z "${VORN_TEST_DISPLAY:-}" ]; then
    sh tools/setup.sh
    VORN_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh "$0" "$@"
fi
# A root-window property set by one client is still there for the next one
# only on a display that did not reset in between.
xprop -root -f VORN_DISPLAY_KEPT 8s -set VORN_DISPLAY_KEPT "$$"
if ! xprop -root VORN_DISPLAY_KEPT | grep -q "\"$$\""; then
    echo "the test display resets when its last client leaves"
    exit 1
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

# Every unit-test program of FOLDER as a whole, in one process each, its
# tests in shuffled order: a test leaning on state an earlier test left
# behind (the emulator keeps module state from one game to the next) shows
# up, and each process starts once instead of once a test. The order is the
# same in every run (seed 1), so that a failure it shows can be run again.
# The programs that open real windows run after the others, one at a time,
# so that no window of one program's meets another's on the display.
window_programs="test_device test_ceshell_desktop"
run_whole() {
    dir=$1
    for t in "$dir"/test_*; do
        case "$t" in *.cmake | *_long | *.log) continue ;; esac
        case " $window_programs " in *" $(basename "$t") "*) continue ;; esac
        [ -f "$t" ] && [ -x "$t" ] && basename "$t"
    done | (cd "$dir" && xargs -P"$jobs" -I{} sh -c './{} --gtest_shuffle --gtest_random_seed=1 --gtest_brief=1 >{}.whole.log 2>&1 || { cat {}.whole.log; echo "{} failed (whole, shuffled)"; exit 255; }')
    for t in $window_programs; do
        [ -x "$dir/$t" ] || continue
        (cd "$dir" && ./$t --gtest_shuffle --gtest_random_seed=1 --gtest_brief=1 >$t.whole.log 2>&1) || {
            cat "$dir/$t.whole.log"
            echo "$t failed (whole, shuffled)"
            exit 255
        }
    done
}

# The optimised build (in build-test: the run command's program-only build
# keeps "build") takes no debug information: a part of its compile time
# that nobody reads in CI (the sanitizer build's reports give the lines). It
# also leaves the cores' shared decoders out of line (VORN_FULL_INLINING):
# the same code, without the minutes of compile time the fastest form takes.
# It is clang's, as the sanitizer build is: clang compiles the CPU cores'
# big instruction tables and the test files in a fraction of gcc's time,
# and reads the common headers once per library (precompiled). Each test
# program has the emulation linked in, at fixed addresses (no PIE): every
# test is a process of its own, and such a process starts with nothing to
# relocate, in a third of the time a program loading the library takes, and
# loads only the system libraries it calls (--as-needed): not the window and
# sound libraries, which alone took a third of a short test's time.
stage "optimised build"
CC=clang CXX=clang++ sh tools/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DVORN_FULL_INLINING=OFF -DVORN_SHARED_LIBRARY=OFF "-DCMAKE_EXE_LINKER_FLAGS=-no-pie -Wl,--as-needed"
stage "tests"
run_ctest build-test

stage "the program in a window"
sh tests/xvfb/window_test.sh build-test

# The sanitizer build is clang's: its bounds checks find more than gcc's. The
# fuzz targets are built in it too (one build of the libraries for both). Its
# reports need file and line only: line tables are a fraction of full debug
# information to write and to link. Its test programs load the emulation as
# one shared library (VORN_SHARED_LIBRARY): each runs whole, in one process.
stage "sanitizer build"
CC=clang CXX=clang++ sh tools/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_FUZZ=ON -DVORN_PROGRAM=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DVORN_SHARED_LIBRARY=ON
stage "sanitizer tests, each program whole and shuffled"
run_whole build-sanitize
stage "the fuzz script's stops"
sh tests/fuzz/run_fuzz_test.sh
stage "fuzzing"
sh fuzz/run_fuzz.sh 20000 build-sanitize
stage "done"
