#!/bin/sh
# The fuzz script's stops, run on a stand-in build folder: a ninja build of
# slow steps that log when each starts and ends, and a target standing for a
# libFuzzer one (it makes a file in its temporary folder, runs until it is
# told to stop and then, as libFuzzer does, ends with 72 and leaves the file
# there). Each case starts the script in a process group of its own, with
# SIGINT and SIGQUIT not ignored, as a terminal or a supervisor starts it,
# and its own temporary folder. What the script started is found by the
# stand-in folder's path on its command line.
#
# Usage: sh tests/fuzz/run_fuzz_test.sh
# Needs: ninja, perl, clang++ (without it the script skips fuzzing).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../fuzz/run_fuzz.sh"
for tool in ninja perl clang++; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run_fuzz_test: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vorn-fuzz-test-XXXXXX")
failures=0

# Ends what a case left running and removes the work folder.
cleanup() {
    for d in "$work"/*/; do
        [ -d "$d" ] && for p in $(running_in "$d"); do kill -KILL "$p" 2>/dev/null || true; done
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAILED: $case: $*"
    failures=$((failures + 1))
}

# The processes (not zombies) whose command line holds DIR; grep's own
# match is gone once it has ended.
running_in() {
    for f in $(grep -lF -- "$1" /proc/[0-9]*/cmdline 2>/dev/null); do
        p=${f#/proc/}
        p=${p%/cmdline}
        [ ! -e "/proc/$p" ] || echo "$p"
    done
}

# True while process PID runs (a zombie has ended).
alive() {
    state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

now_ms() { date +%s%3N; }

# Waits up to SECONDS for the command to succeed.
wait_for() {
    deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

steps_started() {
    count=$(grep -c '^start' "$dir/steps.log" 2>/dev/null || true)
    echo "${count:-0}"
}
at_least_started() { [ "$(steps_started)" -ge "$1" ]; }
nothing_running() { [ -z "$(running_in "$dir")" ]; }
script_ended() { ! alive "$pid"; }
target_running() { ls "$dir"/tmp/vorn-fuzz-run-*/vorn-fake-target/nvram >/dev/null 2>&1; }

# A stand-in build folder for case NAME: STEPS steps of SECONDS each, two at
# a time, then the target zip_fuzz.
standin() {
    case=$1
    dir="$work/$1"
    mkdir -p "$dir/tmp"
    cat >"$dir/CMakeCache.txt" <<CACHE
CMAKE_GENERATOR:INTERNAL=Ninja
CMAKE_MAKE_PROGRAM:FILEPATH=$(command -v ninja)
VORN_FUZZ:BOOL=ON
CMAKE_PROJECT_NAME:STATIC=standin
CACHE
    {
        echo "rule step"
        # Told to stop, a step takes a moment to end, as a compiler does.
        echo "  command = trap 'sleep 0.3; exit 1' INT TERM HUP; echo start \$out >>$dir/steps.log; sleep $2 & wait \$\$!; echo end \$out >>$dir/steps.log; touch \$out"
        echo "rule copy"
        echo "  command = cp \$in \$out && chmod +x \$out"
        all=""
        i=1
        while [ "$i" -le "$3" ]; do
            echo "build s$i: step"
            all="$all s$i"
            i=$((i + 1))
        done
        echo "build zip_fuzz: copy fake_target.pl |$all"
    } >"$dir/build.ninja"
    cat >"$dir/fake_target.pl" <<'TARGET'
#!/usr/bin/env perl
use strict;
use warnings;
my $root = ($ENV{TMPDIR} // "/tmp") . "/vorn-fake-target";
mkdir $root or die "$root: $!";
open(my $f, ">", "$root/nvram") or die "$root/nvram: $!";
close $f;
$SIG{INT} = $SIG{TERM} = sub { exit 72 };
my $end = time + ($ENV{VORN_FAKE_TARGET_SECONDS} // 60);
sleep 1 while time < $end;
unlink "$root/nvram";
rmdir $root;
print STDERR "Done 2 runs in 0 second(s)\n";
exit 0;
TARGET
}

# Starts COMMAND... in a process group of its own (its number in $pid),
# with SIGINT and SIGQUIT at their defaults, its output in $dir/out.log.
launch() {
    TMPDIR="$dir/tmp" CMAKE_BUILD_PARALLEL_LEVEL=2 perl -e '
        use POSIX ();
        POSIX::setpgid(0, 0) or die "setpgid: $!";
        $SIG{INT} = $SIG{QUIT} = "DEFAULT";
        exec @ARGV or die "exec: $!";' "$@" >"$dir/out.log" 2>&1 &
    pid=$!
}
launch_script() { launch sh "$script" 100 "$dir" zip_fuzz; }

# The script's status once it has ended, in $status.
reap() {
    status=0
    { wait "$pid" || status=$?; } 2>/dev/null
}

# True once the run got to PHASE (build or target): COND... held within 20 s.
reached() {
    phase=$1
    shift
    wait_for 20 "$@" || { fail "the $phase did not start"; return 1; }
}

# Nothing of the case's runs anything within SECONDS, and its temporary
# folder is empty.
check_left_nothing() {
    wait_for "$1" nothing_running || fail "left running: $(running_in "$dir" | tr '\n' ' ')"
    [ -z "$(ls -A "$dir/tmp")" ] || fail "left in the temporary folder: $(ls -A "$dir/tmp")"
}

# After a stop: the script ended within 5 s with STATUS, said so once, left
# nothing running and nothing in its temporary folder.
check_stopped() {
    wait_for 5 script_ended || { fail "still running 5 s after the stop"; return 0; }
    reap
    [ "$status" -eq "$1" ] || fail "status $status, not $1"
    messages=$(grep -c "fuzzing interrupted" "$dir/out.log" || true)
    [ "$messages" -eq 1 ] || fail "$messages \"interrupted\" messages"
    check_left_nothing 2
}

# A plain run of the stand-in ends well and leaves nothing behind.
standin plain 0 2
VORN_FAKE_TARGET_SECONDS=0 launch_script
wait_for 20 script_ended || fail "did not end"
reap
[ "$status" -eq 0 ] || { fail "status $status"; cat "$dir/out.log"; }
check_left_nothing 2

# SIGKILL to the group during the build (a time limit's): no build step
# starts after it, and once the steps under way end, nothing is left.
standin group-kill 1 40
launch_script
if reached build at_least_started 3; then
    kill -KILL -"$pid"
    reap
    wait_for 5 nothing_running || fail "build still running 5 s after the kill"
    started=$(steps_started)
    sleep 1.5
    [ "$(steps_started)" -eq "$started" ] || fail "$(($(steps_started) - started)) steps started after the kill"
    nothing_running || fail "left running: $(running_in "$dir" | tr '\n' ' ')"
fi

# SIGSTOP to the group during the build (Ctrl-Z): nothing is printed and no
# step starts while it is stopped; SIGCONT, then SIGTERM to the script,
# ends it.
standin group-stop 1 40
launch_script
if reached build at_least_started 3; then
    kill -STOP -"$pid"
    sleep 0.2
    started=$(steps_started)
    printed=$(wc -c <"$dir/out.log")
    sleep 1.5
    [ "$(steps_started)" -eq "$started" ] || fail "$(($(steps_started) - started)) steps started while stopped"
    [ "$(wc -c <"$dir/out.log")" -eq "$printed" ] || fail "printed while stopped: $(tail -c +$((printed + 1)) "$dir/out.log")"
    kill -CONT -"$pid"
    kill -TERM "$pid"
    check_stopped 143
fi

# SIGTERM, SIGINT, SIGHUP or SIGQUIT to the script alone, during its build
# and during a target.
for sig in TERM:143 INT:130 HUP:129 QUIT:131; do
    standin "alone-$sig-build" 1 40
    launch_script
    if reached build at_least_started 1; then
        kill -"${sig%:*}" "$pid"
        check_stopped "${sig#*:}"
    fi
    standin "alone-$sig-target" 0 2
    launch_script
    if reached target target_running; then
        kill -"${sig%:*}" "$pid"
        check_stopped "${sig#*:}"
    fi
done

# Two SIGTERMs in quick succession during the build, and a second one as
# soon as the message is out, while a full temporary folder is removed: one
# message.
script_said_so() { grep -q "fuzzing interrupted" "$dir/out.log"; }
for gap in 0.005 message; do
    standin "two-terms-$gap" 1 40
    launch_script
    if reached build at_least_started 1; then
        fill=$(echo "$dir"/tmp/vorn-fuzz-run-*)/fill
        mkdir "$fill"
        (cd "$fill" && seq 1 20000 | xargs touch)
        kill -TERM "$pid"
        if [ "$gap" = message ]; then wait_for 5 script_said_so || true; else sleep "$gap"; fi
        kill -TERM "$pid" 2>/dev/null || true
        check_stopped 143
    fi
done

# Ctrl-C to `sh fuzz/run_fuzz.sh ... 2>&1 | tee LOG` during a target: the
# reader of the script's output ends with it, and the script still cleans up.
standin tee-pipeline 0 2
launch sh -c 'sh "$0" 100 "$1" zip_fuzz 2>&1 | tee "$1/tee.log"' "$script" "$dir"
if reached target target_running; then
    kill -INT -"$pid"
    check_left_nothing 5
    reap
fi

if [ "$failures" -ne 0 ]; then
    echo "run_fuzz_test: $failures failed"
    exit 1
fi
echo "run_fuzz_test: every stop passed"
