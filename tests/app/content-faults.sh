#!/bin/bash
# content-faults.sh BUILD_FOLDER: `playtest content` finds each kind of mistake that a change to the shipped content
# can bring in, and says where it is.
set -u
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# finds FILE SED_SCRIPT PATTERN...: with FILE of content/ changed by SED_SCRIPT, the check fails with lines that match.
finds() {
    local overlay=$work/overlay
    rm -rf "$overlay"
    mkdir -p "$(dirname "$overlay/$1")"
    sed "$2" "content/$1" >"$overlay/$1"
    if cmp -s "content/$1" "$overlay/$1"; then
        echo "FAILED: '$2' changes nothing in $1"
        status=1
        return
    fi
    if "$playtest" content --overlay "$overlay" >"$work/said" 2>&1; then
        echo "FAILED: the check passes with '$2' in $1"
        status=1
    fi
    for pattern in "${@:3}"; do
        if ! grep -qE -- "$pattern" "$work/said"; then
            echo "FAILED: with '$2' in $1, no line says '$pattern'; it said:"
            grep -v '^{' "$work/said"
            status=1
        fi
    done
}

# A price below nothing, which would open a tile for free.
finds locations/slum.json 's/"GlassBottles": 3}/"GlassBottles": -3}/' 'locations/slum.json: tiles: 2: cost: GlassBottles: -3 is below 0'

# A boss moved to another region.
finds locations/beach.json 's/region=Region_Beach type=Boss_10/region=Region_China type=Boss_10/' \
    'Loc_4_Beach: .*: the boss Boss_10 defends Region_China, but the location.s region is Region_Beach' \
    'Loc_4_Beach: Region_Beach counts 4 defenders .*, but the map shows 5 zones'

# Zones that differ from the pads that they draw.
finds prefabs/cargo/cart.json 's/"size": \[1.5, 3, 1.5\], "color": "teal"/"size": [2, 3, 1.8], "color": "teal"/' \
    'Loc_5_ChinaTown: .*/Cart/Zone: it counts the player 0.[67][0-9] m off its pad'
finds prefabs/places/statue.json 's/"radius": 2.3/"radius": 1.3/' 'Loc_Base: .*/Statue/Zone: standing on [0-9]+% of its pad does not count'

# A spawn point in a zone.
finds locations/base.json 's/"spawn": \[0.4, -4.8\]/"spawn": [0, -4]/' \
    'Loc_Base: Loc_Base_1/Spawn: the spawn point lies in the zone .*/Statue/Zone'

# A taxi whose road and tunnel stand beside a tile that opens later, out in the water while that one is closed.
finds locations/slum.json 's/taxi\/paid -6 6 90/taxi\/paid 0 6 90/' \
    'Loc_1_Slum: Loc_1_7/Things/Taxi: the taxi.s road reaches beside Loc_1_8, which may still be closed'

exit $status
