#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game; --help lists them.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/scripts/setup.sh"

install_missing "${game_packages[@]}"
build release scrapside
exec "$root/build/release/scrapside" "$@"
