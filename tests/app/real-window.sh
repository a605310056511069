#!/bin/bash
# real-window.sh BUILD_FOLDER: the game in a real window, on a display of its own.
set -eu
if [ -z "${SCRAPSIDE_TEST_DISPLAY:-}" ]; then
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    SCRAPSIDE_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1100x24 -noreset" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy

"$1/game_tests" --gtest_filter='RealWindow.*'

# The sound on a device of SDL's that plays at a real device's pace and writes down what it played.
played=$(mktemp)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$played" "$1/game_tests" --gtest_filter='RealSound.*'
rm -f "$played"

# The program itself: it opens, plays, saves as it goes, reports no error, and ends cleanly when asked to.
save=$(mktemp -d)
"$1/scrapside" --save "$save" 2>"$save/log" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$save/log"; rm -rf "$save"' EXIT

stored() { sqlite3 -readonly "$save/save.db" "SELECT value FROM store WHERE key LIKE '$1'" 2>/dev/null; }

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.2
    done
    echo "FAILED: $1"
    exit 1
}

has_window() { xdotool search --name '^Scrapside$' >/dev/null; }
has_saved() { [ -n "$(stored '%PlayerData')" ]; }

eventually "the window opens" has_window
eventually "the player's record is saved" has_saved

# A second game on the same save is refused, in a box of the desktop's as well as on standard error.
"$1/scrapside" --save "$save" 2>"$save/refused" &
second=$!
refusal() { xwininfo -root -tree | grep -o '0x[0-9a-f]* "Scrapside cannot run"' | cut -d' ' -f1; }
has_refusal() { [ -n "$(refusal)" ]; }
eventually "the second game shows why it cannot run" has_refusal
xdotool key --window "$(refusal)" Return
if wait $second || ! grep -q '^scrapside: another game is using the save folder' "$save/refused"; then
    echo "FAILED: the second game did not end as refused"
    exit 1
fi
# One that draws offscreen shows no box, which nobody would close.
offscreen=0
SDL_VIDEODRIVER=offscreen timeout 30 "$1/scrapside" --save "$save" 2>/dev/null || offscreen=$?
if [ $offscreen != 1 ]; then
    echo "FAILED: a refused game that draws offscreen did not end by itself"
    exit 1
fi
xdotool search --name '^Scrapside$' mousemove --window %1 270 600 mousedown 1 sleep 0.2 \
    mousemove --window %1 270 500 sleep 1 mouseup 1
kill -TERM $game
wait $game
! grep -q '^error:' "$save/log"

# With whatever sound the machine has, or none: the sound library's probing goes to the log, not to standard error.
quiet=$(mktemp -d)
env -u SDL_AUDIODRIVER "$1/scrapside" --save "$quiet" 2>"$quiet/stderr" &
game=$!
sleep 4
kill -TERM $game
wait $game
if grep -q 'ALSA lib' "$quiet/stderr"; then
    cat "$quiet/stderr"
    echo "FAILED: the sound library writes to standard error"
    exit 1
fi
rm -rf "$quiet"
