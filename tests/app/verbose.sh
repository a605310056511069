#!/bin/bash
# verbose.sh BUILD_FOLDER: --verbose prints the log's info lines on stderr, the analytics events among them.
set -u
script='open Loc_1_2
wait 1'
loud=$("$1/playtest" --verbose run - <<<"$script" 2>&1 >/dev/null)
quiet=$("$1/playtest" run - <<<"$script" 2>&1 >/dev/null)
status=0

if ! grep -qE '^info: <color=#[0-9A-F]{6}>Open tile\(Level start\): .*Loc_1_2' <<<"$loud"; then
    echo "FAILED: --verbose shows no analytics event; it said:"
    echo "$loud"
    status=1
fi
if grep -q '^info:' <<<"$quiet"; then
    echo "FAILED: info lines without --verbose:"
    echo "$quiet"
    status=1
fi
exit $status
