#!/bin/bash
# bad-input.sh BUILD_FOLDER: what the programs cannot work with ends them with a clear message.
set -u
game=$1/scrapside
playtest=$1/playtest
content=$(cd "$(dirname "$0")/../../content" && pwd)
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

# A folder that cannot be written, with a save in it that can.
chmod 755 "$work"
mkdir "$work/locked"
"$playtest" run - --save "$work/locked" </dev/null >/dev/null 2>&1
chmod 555 "$work/locked"
as_player=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$work/locked"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
refuses "^scrapside: cannot write to the save folder $work/locked: Permission denied$" \
    "${as_player[@]}" "$game" --save "$work/locked"

# A disk so full that not even the index beside the save's log fits, where a filesystem of its own can be had.
full_start() {
    mount -t tmpfs -o size=1m tmpfs "$1" && "$2" run - --save "$1/save" </dev/null >/dev/null 2>&1 || return 2
    dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null
    "$3" --save "$1/save"
    local status=$?
    ls "$1/save" >"$4"
    return $status
}
mkdir "$work/tiny"
if unshare --mount --map-root-user true 2>/dev/null; then
    refuses "^scrapside: cannot use $work/tiny/save/save.db: the disk is full$" unshare --mount --map-root-user \
        bash -c "$(declare -f full_start); full_start \"\$@\"" - "$work/tiny" "$playtest" "$game" "$work/left"
    if grep -q -- '-shm\|-wal' "$work/left"; then
        echo "FAILED: a start on a full disk leaves $(tr '\n' ' ' <"$work/left")"
        status=1
    fi
fi

# A content file that cannot be read ends the game with the place of the mistake, not on a loading screen for ever.
# broken FILE SED_SCRIPT PATTERN: with FILE of content/ changed by SED_SCRIPT.
broken() {
    rm -rf "$work/overlay"
    mkdir -p "$(dirname "$work/overlay/$1")"
    sed "$2" "$content/$1" >"$work/overlay/$1"
    refuses "$3" timeout 120 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$game" --save "$work/save" --overlay "$work/overlay"
}
broken locations/slum.json '2s/,/ oops,/' '^scrapside: locations/slum.json: parse error at line 2, column [0-9]+: '
broken locations/slum.json 'd' '^scrapside: locations/slum.json: parse error at line 1, column 1: '
broken locations/slum.json 's/"GlassBottles": 3}/"GlassBottles": 5000000000}/' \
    '^scrapside: locations/slum.json: tiles: 2: cost: GlassBottles: expected a 32-bit number, found 5000000000$'
broken locations/slum.json 's/"GlassBottles": 3}/"GlassBottles": -3}/' \
    '^scrapside: locations/slum.json: tiles: 2: cost: GlassBottles: -3 is below 0$'
broken prefabs/player/player.json '1s/^/\x00\xff/' '^scrapside: prefabs/player/player.json: parse error at line 1, column 1: '

refuses "cannot read" "$playtest" run "$work/missing.play"
refuses "is not a time" "$playtest" run - --now yesterday

mkdir -p "$work/content/scenes"
echo '{"objects": [{"name": "Yard", "children": [{"name": "Bell", "components": {"SoundSource":
    {"sound": "sounds/coin", "volume": "loud"}}}]}]}' >"$work/content/scenes/broken.json"
refuses "scenes/broken.*Yard/Bell.*volume" "$playtest" run - --overlay "$work/content" --scene scenes/broken

exit $status
