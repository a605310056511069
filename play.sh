#!/bin/bash
# Installs what is missing, builds the game and playtest, and starts the game. Options go to it; --help lists them.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/scripts/setup.sh"

install_missing "${game_packages[@]}"
build release scrapside playtest
exec "$root/build/release/scrapside" "$@"
