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

# ---- Proof under abuse: sanitizers and the fuzzer ----

VARNEL_ASAN_BUILD=${VARNEL_ASAN_BUILD:-$VARNEL_ROOT/build-asan}
VARNEL_FUZZ_BUILD=${VARNEL_FUZZ_BUILD:-$VARNEL_ROOT/build-fuzz}

# Every sanitizer report ends the process with an error. Leaks of the
# libraries we stand on (fontconfig, Qt) may be listed in tests/lsan.supp;
# ours never are. With a folder as $1, reports are also written there, so a
# report from a process whose exit status nobody checks still fails the run.
varnel_sanitizer_env() {
    local log=""
    [ -n "${1:-}" ] && log=":log_path=$1/report"
    export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1$log"
    export UBSAN_OPTIONS="abort_on_error=1:halt_on_error=1:print_stacktrace=1$log"
    export LSAN_OPTIONS="suppressions=$VARNEL_ROOT/tests/lsan.supp"
}

# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in
# a build folder of its own and runs the whole test suite there.
varnel_sanitized_tests() {
    local reports="$VARNEL_ASAN_BUILD/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    local status=0
    (
        varnel_sanitizer_env "$reports"
        VARNEL_BUILD=$VARNEL_ASAN_BUILD varnel_build -DVARNEL_SANITIZE=ON &&
            ctest --test-dir "$VARNEL_ASAN_BUILD" --output-on-failure -j "$(nproc)"
    ) || status=$?
    if [ -n "$(ls -A "$reports")" ]; then
        echo "Sanitizer reports:" >&2
        cat "$reports"/* >&2
        return 1
    fi
    return $status
}

# The fuzz target needs clang and its own build folder; only it is built.
varnel_fuzz_build() {
    if [ ! -f "$VARNEL_FUZZ_BUILD/CMakeCache.txt" ]; then
        cmake -S "$VARNEL_ROOT" -B "$VARNEL_FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER=clang++ -DVARNEL_FUZZ=ON -DVARNEL_WERROR=ON
    fi
    cmake --build "$VARNEL_FUZZ_BUILD" --target channel_fuzz
}

# Runs the fuzz target: [--fixed-addresses], then the folder new inputs go
# to, the folder findings go to, and libFuzzer options. The seeds in the tree
# are read, never written. Non-zero on any finding.
varnel_fuzz_run() {
    local launch=()
    if [ "$1" = --fixed-addresses ]; then
        shift
        if setarch "$(uname -m)" -R true 2>/dev/null; then
            launch=(setarch "$(uname -m)" -R)
        else
            echo "Cannot turn off address randomization here; the fuzzing run may vary" >&2
        fi
    fi
    local corpus=$1 findings=$2
    shift 2
    mkdir -p "$corpus" "$findings"
    (
        varnel_sanitizer_env
        "${launch[@]}" "$VARNEL_FUZZ_BUILD/tests/fuzz/channel_fuzz" -max_len=1024 -timeout=10 \
            -artifact_prefix="$findings/" "$@" "$corpus" "$VARNEL_ROOT/tests/fuzz/corpus"
    )
}

# A short run that is the same every time: a fixed seed and number of runs
# from the seeds alone, no rereading of the corpus folder (which goes by the
# clock), and fixed addresses, since the fuzzer also learns from compared
# values and some of those are pointers.
varnel_fuzz_bounded() {
    local work="$VARNEL_FUZZ_BUILD/bounded"
    rm -rf "$work"
    varnel_fuzz_build || return 1
    if varnel_fuzz_run --fixed-addresses "$work/corpus" "$work/findings" -seed=1 -runs=5000 -reload=0 \
        >"$work.log" 2>&1; then
        echo "Fuzzing: $(grep -E '^Done' "$work.log"), no finding"
    else
        tail -n 40 "$work.log" >&2
        echo "Fuzzing found a fault; the input is in $work/findings" >&2
        return 1
    fi
}
