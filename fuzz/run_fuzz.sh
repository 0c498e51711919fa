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
# A run stopped by SIGINT (Ctrl-C), SIGTERM, SIGHUP (a terminal closed on
# it) or SIGQUIT (Ctrl-\), sent to the script alone, to its process group or
# to a target, says so and ends with status 130 (143 for SIGTERM, 129 for
# SIGHUP, 131 for SIGQUIT); one whose output can no longer be written
# (SIGPIPE: its reader is gone) ends with 141. Either way nothing it started
# is left running and its temporary folder is removed; once it is stopping,
# further signals change nothing. A fault ends it with status 1.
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
tmp=""
current=""
child=""
starting=""
before=""
# A signal to the script alone (a supervisor's, a time limit's) reaches the
# shell only between commands: the build and each target run in the
# background and the script waits for them, so that the trap runs at once
# and passes the stop on to the running one, by its process number. They
# stay in the script's process group, so that what is sent to the whole
# group (a terminal's Ctrl-C, Ctrl-Z or Ctrl-\, a time limit's SIGKILL)
# reaches them as well.
stop_child() {
    pid=$child
    # Stopped just after the command was started, before its number was
    # kept: it is the shell's last background process.
    if [ -z "$pid" ] && [ -n "$starting" ] && [ "${!:-}" != "$before" ]; then pid=$!; fi
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    # A child stopped with its group (SIGSTOP, Ctrl-Z) takes the stop once it goes on.
    kill -CONT "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# Removes the temporary folder; no signal breaks into it.
clean_up() {
    trap '' INT TERM HUP QUIT PIPE
    [ -z "$tmp" ] || rm -rf "$tmp"
}
interrupted() {
    trap '' INT TERM HUP QUIT PIPE
    stop_child
    clean_up
    # The output may be a pipe whose reader is gone (it took the same
    # Ctrl-C): the message is then lost, but the clean-up above is done.
    echo "fuzzing interrupted${current:+ in $current}" 2>/dev/null || true
    exit "$1"
}
# Runs a command in the background and waits for it; its status in $status.
run_waited() {
    before=${!:-}
    starting=1
    "$@" &
    child=$!
    status=0
    wait "$child" || status=$?
    child=""
    starting=""
}
trap clean_up EXIT
trap 'interrupted 130' INT
trap 'interrupted 143' TERM
trap 'interrupted 129' HUP
trap 'interrupted 131' QUIT
trap 'interrupted 141' PIPE
if ! grep -q "^VORN_FUZZ:BOOL=ON" "$out/CMakeCache.txt" 2>/dev/null; then
    run_waited env CC=clang CXX=clang++ cmake -S "$here/.." -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORN_FUZZ=ON -DVORN_TESTS=OFF -DVORN_PROGRAM=OFF >/dev/null
    [ "$status" -eq 0 ] || exit "$status"
fi
targets=${*:-$(cd "$here" && ls *_fuzz.cpp | sed 's/\.cpp$//')}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorn-fuzz-run-XXXXXX")
# The build tool itself is run, not cmake's build command: cmake waits for
# its build tool to finish the build whatever it is told, while ninja stops
# its compilers and ends when it is told to. The script's own configure
# step always generates for ninja; a folder made for another tool is built
# through cmake.
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$out/CMakeCache.txt")
if [ "$generator" = Ninja ]; then
    ninja=$(sed -n 's/^CMAKE_MAKE_PROGRAM:FILEPATH=//p' "$out/CMakeCache.txt")
    run_waited "${ninja:-ninja}" -C "$out" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} $targets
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
