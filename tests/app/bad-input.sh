#!/bin/bash
# bad-input.sh BUILD_FOLDER: what the programs cannot work with ends them with a clear message.
set -u
game=$1/scrapside
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0

# refuses PATTERN COMMAND...: it fails, and says so in one line that matches.
refuses() {
    if "${@:2}" >/dev/null 2>"$work/said" </dev/null || [ "$(wc -l <"$work/said")" != 1 ] ||
        ! grep -qE -- "$1" "$work/said"; then
        echo "FAILED: ${*:2}; wanted one line with '$1', got:"
        cat "$work/said"
        status=1
    fi
}

refuses "not expected: --nonsense" "$game" --nonsense
refuses "no display" "$game" --save "$work/save"
refuses "cannot open the display" env DISPLAY=:9876 "$game" --save "$work/save"
touch "$work/file"
refuses "cannot write to the save folder" "$game" --save "$work/file/save"
refuses "another game" flock "$work/save/save.lock" "$game" --save "$work/save"
refuses "cannot read" "$playtest" run "$work/missing.play"
refuses "is not a time" "$playtest" run - --now yesterday

mkdir -p "$work/content/scenes"
echo '{"objects": [{"name": "Yard", "children": [{"name": "Bell", "components": {"SoundSource":
    {"sound": "sounds/coin", "volume": "loud"}}}]}]}' >"$work/content/scenes/broken.json"
refuses "scenes/broken.*Yard/Bell.*volume" "$playtest" run - --overlay "$work/content" --scene scenes/broken

exit $status
