# Shared by the scripts: where things are, installing what is missing, and
# building a preset of CMakePresets.json. Sourced, not run.

VARNEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages of the named groups of scripts/packages.txt, each once.
varnel_packages() {
    local list="$VARNEL_ROOT/scripts/packages.txt" group
    for group in "$@"; do
        grep -qxF "[$group]" "$list" || { echo "no group [$group] in $list" >&2; return 1; }
    done
    awk -v groups=" $* " '
        /^\[.*\]$/ { group = substr($0, 2, length($0) - 2); next }
        /^[ \t]*(#|$)/ { next }
        index(groups, " " group " ") && !seen[$1]++ { print $1 }' "$list"
}

# Those of them that are not installed.
varnel_missing_packages() {
    local packages
    packages=$(varnel_packages "$@") || return 1
    # shellcheck disable=SC2086
    dpkg-query -W -f='${Package} ${db:Status-Status}\n' $packages 2>/dev/null | awk '$2 == "installed" { print $1 }' |
        grep -vxF -f - <(printf '%s\n' $packages) || true
}

# Installs what the named groups lack, as root or through sudo. Without
# either, or when installing fails, prints the one line that would do it.
varnel_install_packages() {
    local missing
    missing=$(varnel_missing_packages "$@") || return 1
    [ -z "$missing" ] && return 0
    missing=${missing//$'\n'/ }
    local line="sudo apt-get install --no-install-recommends $missing"
    local sudo=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Debian packages are missing, and you are neither root nor have sudo. As an administrator, run:" >&2
            echo "$line" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing Debian packages: $missing"
    # Other installs may be under way (another checkout, CI): dpkg's lock is
    # waited for by apt itself, the package lists' lock by varnel_apt_update.
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
    # shellcheck disable=SC2086
    if ! varnel_apt_update "${apt[@]}" || ! "${apt[@]}" install -y --no-install-recommends $missing; then
        echo "Installing failed. The packages this needs are installed by:" >&2
        echo "$line" >&2
        return 1
    fi
}

# Runs "APT... update", waiting up to ten minutes while another update holds
# the package lists.
varnel_apt_update() {
    local errors attempt
    errors=$(mktemp)
    for attempt in $(seq 60); do
        if "$@" update 2>"$errors"; then
            rm -f "$errors"
            return 0
        fi
        grep -q 'Could not get lock' "$errors" || break
        [ "$attempt" = 1 ] && echo "Waiting for another apt-get update to finish" >&2
        sleep 10
    done
    cat "$errors" >&2
    rm -f "$errors"
    return 1
}

# Configures a preset's build folder and builds it; the configure step runs
# every time, so a changed preset always applies. A second argument names
# the build preset when it is not the configure preset's namesake.
varnel_build() {
    local output
    if ! output=$(cd "$VARNEL_ROOT" && cmake --preset "$1" 2>&1); then
        echo "$output" >&2
        return 1
    fi
    (cd "$VARNEL_ROOT" && cmake --build --preset "${2:-$1}")
}

# Builds a preset and runs its tests; extra arguments go to ctest.
varnel_build_and_test() {
    varnel_build "$1" && (cd "$VARNEL_ROOT" && ctest --preset "$1" -j "$(nproc)" "${@:2}")
}

# The tests' outside readers (colorjs.io, the second reader of the page's
# oklch() copies and of the .txt palettes; ase-utils, of the .ase ones), into
# build/judge, exactly as tests/window/web/judge's lockfile pins them. A
# machine whose Node.js came without npm gets Debian's.
varnel_install_judge() {
    local into="$VARNEL_ROOT/build/judge"
    command -v npm >/dev/null 2>&1 || varnel_install_packages npm || return 1
    mkdir -p "$into"
    cp "$VARNEL_ROOT/tests/window/web/judge/package.json" "$VARNEL_ROOT/tests/window/web/judge/package-lock.json" "$into/"
    (cd "$into" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
}

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any report fails it, also one written by a process whose exit status no
# test checks.
varnel_sanitized_tests() {
    local reports="$VARNEL_ROOT/build-asan/sanitizer-reports" status=0
    varnel_build asan || return 1
    # ctest empties the reports folder before the first test.
    (cd "$VARNEL_ROOT" && ctest --preset asan -j "$(nproc)") || status=$?
    if [ -n "$(ls -A "$reports" 2>/dev/null)" ]; then
        echo "Sanitizer reports:" >&2
        cat "$reports"/* >&2
        return 1
    fi
    return $status
}

# The check the program makes at start, made before building: one line on
# stderr and a failure when neither the Wayland nor the X display that Qt
# would open is there. Only local displays are looked at; a remote X display
# is left to the program.
varnel_check_display() {
    case "${QT_QPA_PLATFORM:-}" in "" | xcb* | wayland*) ;; *) return 0 ;; esac
    local tried=() socket
    if [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
        socket=${WAYLAND_DISPLAY:-wayland-0}
        [ "${socket:0:1}" = / ] || socket="${XDG_RUNTIME_DIR:-/nonexistent}/$socket"
        [ -S "$socket" ] && return 0
        tried+=("the Wayland display \"${WAYLAND_DISPLAY:-wayland-0}\"")
    fi
    if [ "${QT_QPA_PLATFORM:-}" != wayland ]; then
        if [ -z "${DISPLAY:-}" ]; then
            tried+=("an X display (DISPLAY is not set)")
        elif [[ $DISPLAY =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ ]] && [ ! -S "/tmp/.X11-unix/X${BASH_REMATCH[2]}" ]; then
            tried+=("the X display \"$DISPLAY\"")
        else
            return 0
        fi
    fi
    local line="varnel: cannot open ${tried[0]}"
    [ ${#tried[@]} -gt 1 ] && line+=" nor ${tried[1]}"
    echo "$line; run it in a desktop session, or set WAYLAND_DISPLAY or DISPLAY to a running one" >&2
    return 1
}
