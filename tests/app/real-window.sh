#!/bin/bash
# real-window.sh BUILD_FOLDER: the game in a real window, on a display of its own.
set -eu
if [ -z "${SCRAPSIDE_TEST_DISPLAY:-}" ]; then
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    SCRAPSIDE_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1100x24 -noreset" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy

"$1/game_tests" --gtest_filter='RealWindow.*'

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
xdotool search --name '^Scrapside$' mousemove --window %1 270 600 mousedown 1 sleep 0.2 \
    mousemove --window %1 270 500 sleep 1 mouseup 1
kill -TERM $game
wait $game
! grep -q '^error:' "$save/log"
