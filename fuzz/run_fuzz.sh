#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a fixed number of runs from
# its seeds in fuzz/seeds/<reader>/. The readers that work through files on
# disk run slower and get a share of the runs, so each takes a few seconds.
# A build folder already configured with VORN_FUZZ (the test command's
# sanitizer build, which the tests share) is used as it is.
# Each target makes its device root in the temporary folder and removes it
# when it ends; the targets run with a temporary folder of the script's own,
# which must be empty after each of them. libFuzzer ends a run that it stops
# (a fault, an interruption) without the target's clean-up, so the script
# removes that folder itself however the run ends.
# A run stopped by SIGINT (Ctrl-C), SIGTERM or SIGHUP (a terminal closed on
# it), sent to the script alone, to its process group or to a target, says
# so and ends with status 130 (143 for the script's SIGTERM, 129 for a
# SIGHUP); a fault ends it with status 1.
# Usage: fuzz/run_fuzz.sh [runs] [build folder] [target...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-100000}
out=${2:-"$here/../build-fuzz"}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: fuzzing skipped"
    exit 0
fi
if ! grep -q "^VORN_FUZZ:BOOL=ON" "$out/CMakeCache.txt" 2>/dev/null; then
    CC=clang CXX=clang++ cmake -S "$here/.." -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORN_FUZZ=ON -DVORN_TESTS=OFF -DVORN_PROGRAM=OFF >/dev/null
fi
targets=${*:-$(cd "$here" && ls *_fuzz.cpp | sed 's/\.cpp$//')}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorn-fuzz-run-XXXXXX")
current=""
child=""
grouped=""
# A signal to the script alone (a supervisor's, a time limit's) reaches the
# shell only between commands: the build and each target run in the
# background and the script waits for them, so that the trap runs at once
# and passes the stop on to the running one. The build runs in a process
# group of its own, stopped whole: cmake waits for its build tool to finish
# the build, but the tool stops its compilers and ends when it is told to.
interrupted() {
    if [ -n "$child" ]; then
        if [ -n "$grouped" ]; then
            kill -TERM -"$child" 2>/dev/null || true
        else
            kill -TERM "$child" 2>/dev/null || true
        fi
        wait "$child" 2>/dev/null || true
    fi
    echo "fuzzing interrupted${current:+ in $current}"
    exit "$1"
}
# Runs a command in the background and waits for it; its status in $status.
run_waited() {
    "$@" &
    child=$!
    status=0
    wait "$child" || status=$?
    child=""
}
trap 'rm -rf "$tmp"' EXIT
trap 'interrupted 130' INT
trap 'interrupted 143' TERM
trap 'interrupted 129' HUP
# setsid, started by a shell without job control, is no group's leader and
# so makes the new group (and session) itself: the group's number is the
# build's own process number.
if command -v setsid >/dev/null 2>&1; then
    grouped=1
    run_waited setsid cmake --build "$out" --target $targets
    grouped=""
else
    run_waited cmake --build "$out" --target $targets
fi
[ "$status" -eq 0 ] || exit "$status"
runs_for() {
    case $1 in
    romset | settings | nvram) echo $((runs / 20)) ;;
    zip | artwork) echo $((runs / 10)) ;;
    registry | hiscore | eeprom | memcard | cheat) echo $((runs / 5)) ;;
    *) echo "$runs" ;;
    esac
}
for t in $targets; do
    reader=${t%_fuzz}
    n=$(runs_for "$reader")
    corpus="$out/corpus/$reader"
    mkdir -p "$corpus"
    if [ -d "$here/seeds/$reader" ]; then cp -n "$here/seeds/$reader"/* "$corpus/" 2>/dev/null || true; fi
    echo "fuzzing $reader: $n runs"
    current=$t
    run_waited env TMPDIR="$tmp" "$out/$t" -runs="$n" -seed=1 -max_len=16384 -close_fd_mask=1 -print_final_stats=1 \
        "$corpus" 2>"$out/$t.log"
    case $status in
    0) ;;
    # Stopped by a signal: 72 is libFuzzer's status for SIGINT and SIGTERM
    # (its faults end with 1, 70 or 77), 130 and 143 those of a target
    # stopped before libFuzzer took them, 129 that of a SIGHUP, which
    # libFuzzer does not take. Also when the script itself does not see the
    # signal: one started in the background ignores SIGINT.
    72 | 130) interrupted 130 ;;
    143) interrupted 143 ;;
    129) interrupted 129 ;;
    *)
        tail -n 60 "$out/$t.log"
        echo "$t found a fault"
        exit 1
        ;;
    esac
    grep -E "^(#[0-9]+ *DONE|stat::number_of_executed_units)" "$out/$t.log" | tail -n 2
    if [ -n "$(ls -A "$tmp")" ]; then
        ls -A "$tmp"
        echo "$t left files in the temporary folder"
        exit 1
    fi
done
