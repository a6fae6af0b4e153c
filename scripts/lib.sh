# Shared by the scripts: where things are, and installing what is missing.
# Sourced, not run.

VARNEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VARNEL_BUILD=${VARNEL_BUILD:-$VARNEL_ROOT/build}
VARNEL_WINDOWS_BUILD=${VARNEL_WINDOWS_BUILD:-$VARNEL_ROOT/build-windows}

# With package names, only those; without, the whole list.
varnel_missing_packages() {
    local pkg
    { if [ $# -gt 0 ]; then printf '%s\n' "$@"; else grep -v -E '^\s*(#|$)' "$VARNEL_ROOT/scripts/packages.txt"; fi; } |
    while read -r pkg; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$pkg"
        fi
    done
}

varnel_install_packages() {
    local missing
    missing=$(varnel_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These Debian packages are missing and you are not root (and have no sudo):" >&2
            echo "$missing" >&2
            return 1
        fi
    fi
    echo "Installing Debian packages:" $missing
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Configures once and builds incrementally after that; options given to an
# existing build are applied to it.
varnel_build() {
    if [ ! -f "$VARNEL_BUILD/CMakeCache.txt" ]; then
        cmake -S "$VARNEL_ROOT" -B "$VARNEL_BUILD" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_WERROR=ON "$@"
    elif [ $# -gt 0 ]; then
        cmake -B "$VARNEL_BUILD" "$@"
    fi
    cmake --build "$VARNEL_BUILD"
}
