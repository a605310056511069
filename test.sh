#!/bin/bash
# Installs what is missing, builds everything and runs the tests.
# --all adds the format check, the tests under the sanitizers, and the long runs with the real window among them.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/scripts/setup.sh"
cd "$root"

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    build "$1"
    ctest --test-dir "build/$1" -j"$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

check_format() {
    find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror
}

case "$*" in
"")
    install_missing "${game_packages[@]}"
    run_tests release -LE long
    ;;
--all)
    install_missing "${game_packages[@]}" "${check_packages[@]}"
    check_format
    run_tests sanitize -LE long
    run_tests release
    ;;
*)
    echo "usage: ./test.sh [--all]" >&2
    exit 2
    ;;
esac
