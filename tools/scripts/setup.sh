# Sourced by play.sh and test.sh, which set $root: installs the Debian 12 packages of the project and builds it.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev librecast-dev libsqlite3-dev libfreetype-dev fonts-quicksand libstb-dev
    nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev
)
check_packages=(clang-format xvfb xauth xdotool x11-utils sqlite3)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have the equivalents of: $*" >&2
        return
    fi
    local missing=() as_root=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >/dev/null
    ninja -C "$root/build/$preset" "$@"
}
