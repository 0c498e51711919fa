#!/bin/sh
# The program in a real window: starts vornce3 under Xvfb, drives it with
# keys (the Options menu, "Show All Games" on and off, the key window, a game
# selected and launched, its start-up screens passed, a dip switch changed in
# its setup menu, the game ended, the program quit), takes a screenshot of the window at each step and compares
# it with what a headless run of the same keys draws into the device screen.
#
# Usage: sh tests/xvfb/window_test.sh BUILD_DIR
# Needs: xvfb (Xvfb, xvfb-run), xdotool, x11-apps (xwd), netpbm.
set -eu

if [ "${1:-}" != "--inner" ]; then
    build=${1:?usage: window_test.sh BUILD_DIR}
    for tool in xvfb-run Xvfb xdotool xwd xwdtopnm pnmcut pngtopnm pamarith pamsumm pamscale pamdepth; do
        command -v "$tool" >/dev/null 2>&1 || { echo "window_test: $tool is missing" >&2; exit 1; }
    done
    # -noreset: the server keeps going between one client and the next
    # (the headless runs and xdotool calls come and go around the program).
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" sh "$0" --inner "$(cd "$build" && pwd)"
fi

build=$2
bin="$build/vornce3"
[ -x "$bin" ] || { echo "window_test: $bin not built" >&2; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A synthetic ROM set for the test game: every file its ROM list names, of
# the right size (the CRCs differ, which only warns). Programs and graphics
# are zeros; the colour PROMs are all ones, so every pen the game draws with
# is light and its frames stand out from the game list.
root="$work/root"
roms="$root/Program Files/VornCE3/roms/pacman"
mkdir -p "$roms"
for f in namcopac.6e:4096 namcopac.6f:4096 namcopac.6h:4096 namcopac.6j:4096 pacman.5e:4096 pacman.5f:4096 \
         82s126.1m:256 82s126.3m:256; do
    head -c "${f#*:}" /dev/zero >"$roms/${f%%:*}"
done
for f in 82s123.7f:32 82s126.4a:256; do
    head -c "${f#*:}" /dev/zero | tr '\000' '\377' >"$roms/${f%%:*}"
done

export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
"$bin" --root "$root" >"$work/program.log" 2>&1 &
pid=$!

wid=""
for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "window_test: the program ended at start-up" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.1
done
[ -n "$wid" ] || { echo "window_test: no window appeared" >&2; exit 1; }
xdotool windowfocus "$wid" 2>/dev/null || true
xdotool mousemove --window "$wid" 5 5
sleep 1

failures=0
step=0
keys_so_far=""

# Sends keys to the window (xdotool names), and remembers them (our names)
# for the headless run of the same step.
press() {
    xdotool key --delay 150 "$1"
    case "$1" in
        Return) name=Enter ;;
        ctrl+q) name=Ctrl+Q ;;
        *) name=$1 ;;
    esac
    keys_so_far="${keys_so_far:+$keys_so_far,}$name"
    sleep 0.3
}

# A game reads its keys' states once a frame: a key is held long enough to
# be seen.
hold() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
    sleep 0.2
}

# The window's picture, reduced to device pixels. The screen is captured
# whole and the window cut out of it: a capture of the window alone comes
# with the window's own colour map, which the converter does not apply.
screenshot() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xwd -silent -root | xwdtopnm 2>/dev/null | pnmcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" >"$work/raw.ppm"
    scale=$((WIDTH / 240))
    if [ "$scale" -gt 1 ]; then
        pamscale -reduce "$scale" "$work/raw.ppm" 2>/dev/null | pamdepth 255 >"$1"
    else
        pamdepth 255 "$work/raw.ppm" >"$1"
    fi
}

# Compares the window with the headless picture of the same keys; a window
# that is still catching up gets a few more seconds.
check_step() {
    step=$((step + 1))
    "$bin" --headless --root "$root" ${keys_so_far:+--keys "$keys_so_far"} --snapshot "$work/headless$step.png"
    pngtopnm "$work/headless$step.png" >"$work/headless$step.ppm"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        screenshot "$work/window$step.ppm"
        diff=$(pamarith -difference "$work/window$step.ppm" "$work/headless$step.ppm" | pamsumm -max -brief)
        # RGB565 widened to 8 bits may differ in the low bits from one converter to another.
        [ "$diff" -le 8 ] && break
        sleep 0.5
    done
    if [ "$diff" -le 8 ]; then
        echo "window_test: step $step ($1) matches"
    else
        echo "window_test: step $step ($1) differs from the headless picture by $diff" >&2
        failures=$((failures + 1))
    fi
    # VORN_XVFB_KEEP=DIR keeps the pictures for a look.
    if [ -n "${VORN_XVFB_KEEP:-}" ]; then cp "$work/window$step.ppm" "$work/headless$step.ppm" "$VORN_XVFB_KEEP"/; fi
}

# Compares the window during a game's start-up screens with the device
# screen of a headless run of the test game at frame $2 of its key script
# (frame 1: the acknowledgement; frame 5: the game information), run on a
# copy of the root so that it leaves no settings behind.
check_game_step() {
    step=$((step + 1))
    rm -rf "$work/gameroot"
    cp -R "$root" "$work/gameroot"
    "$bin" --headless --root "$work/gameroot" pacman --frames "$2" --snapshot "$work/headless$step.png" >/dev/null
    pngtopnm "$work/headless$step.png" >"$work/headless$step.ppm"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        screenshot "$work/window$step.ppm"
        diff=$(pamarith -difference "$work/window$step.ppm" "$work/headless$step.ppm" | pamsumm -max -brief)
        [ "$diff" -le 8 ] && break
        sleep 0.5
    done
    if [ "$diff" -le 8 ]; then
        echo "window_test: step $step ($1) matches"
    else
        echo "window_test: step $step ($1) differs from the headless picture by $diff" >&2
        failures=$((failures + 1))
    fi
    if [ -n "${VORN_XVFB_KEEP:-}" ]; then cp "$work/window$step.ppm" "$work/headless$step.ppm" "$VORN_XVFB_KEEP"/; fi
}

# Compares the window during a game with the device screen of a headless run
# of the test game that types the keys $2 in its last frames.
check_menu_step() {
    step=$((step + 1))
    rm -rf "$work/gameroot"
    cp -R "$root" "$work/gameroot"
    "$bin" --headless --root "$work/gameroot" pacman --frames 60 --keys "$2" --snapshot "$work/headless$step.png" >/dev/null
    pngtopnm "$work/headless$step.png" >"$work/headless$step.ppm"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        screenshot "$work/window$step.ppm"
        diff=$(pamarith -difference "$work/window$step.ppm" "$work/headless$step.ppm" | pamsumm -max -brief)
        [ "$diff" -le 8 ] && break
        sleep 0.5
    done
    if [ "$diff" -le 8 ]; then
        echo "window_test: step $step ($1) matches"
    else
        echo "window_test: step $step ($1) differs from the headless picture by $diff" >&2
        failures=$((failures + 1))
    fi
    if [ -n "${VORN_XVFB_KEEP:-}" ]; then cp "$work/window$step.ppm" "$work/headless$step.ppm" "$VORN_XVFB_KEEP"/; fi
}

check_step "the game list"
press F2
check_step "the Options menu"
press Up
press Return
check_step "all games listed"
press F2
check_step "Show All Games checked"
press Up
press Return
# The key window: Exit Game read from the X key (the device's own buttons
# are PC keys that an X server without a keyboard map may not have).
press F1
press Down
press Return
press Return
press x
check_step "the key window with Exit Game on X"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do press Down; done
press Return
press Down
check_step "the test game selected"

# Launch: the acknowledgement shows, is passed with the arrow keys (Left,
# then Right), the game information shows and Enter leaves it; then the
# window shows the game's frames: with the light colour PROMs, a mostly
# light picture.
xdotool key Return
sleep 1
check_game_step "the acknowledgement" 1
hold Left
hold Right
sleep 1
check_game_step "the game information" 5
hold Return
sleep 2
screenshot "$work/game.ppm"
if [ -n "${VORN_XVFB_KEEP:-}" ]; then cp "$work/game.ppm" "$VORN_XVFB_KEEP"/; fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "window_test: the program ended during the game" >&2
    cat "$work/program.log" >&2
    exit 1
fi
mean=$(pamsumm -mean -brief "$work/game.ppm" | cut -d. -f1)
if [ "$mean" -ge 128 ]; then
    echo "window_test: the game is shown"
else
    echo "window_test: the game's frames are not shown (mean level $mean)" >&2
    failures=$((failures + 1))
fi
# The setup menu over the running game: Tab opens it, the arrow keys and
# Enter reach "Dip Switches" and change the second switch; the window shows
# what a headless run of the same keys draws.
hold Tab
hold Down
hold Down
hold Return
hold Down
hold Right
sleep 1
check_menu_step "the dip switches changed in the setup menu" Tab,Down,Down,Enter,Down,Right
hold Tab
sleep 1
# End the game with its Exit Game key, now X; back at the list (refreshed,
# nothing selected: the picture of the start).
hold x
sleep 1
keys_so_far=""
check_step "back at the game list"

# A second copy on the same root asks this one to come to the front and ends
# at once with status 0, without a window of its own.
second=0
timeout 20 "$bin" --root "$root" >"$work/second.log" 2>&1 || second=$?
if [ "$second" -ne 0 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "window_test: a second copy ended with status $second (the first is $(kill -0 "$pid" 2>/dev/null && echo running || echo gone))" >&2
    failures=$((failures + 1))
else
    echo "window_test: a second copy hands over to the first"
fi

press ctrl+q
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "window_test: Ctrl+Q did not end the program" >&2
    failures=$((failures + 1))
else
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || { echo "window_test: exit status $status" >&2; failures=$((failures + 1)); }
fi

if [ "$failures" -ne 0 ]; then
    echo "window_test: $failures failure(s)" >&2
    exit 1
fi
echo "window_test: passed"
