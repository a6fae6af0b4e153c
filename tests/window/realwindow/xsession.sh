# The program on the X server of the session a script runs in, for the
# real-window tests and the benchmarks. Sourced, not run, by
# a script that tests/window/common/xsession.py --x started, which owns the
# X server (x_in_session starts it so). Every program started here is ended
# by its pid in x_stop_all.

# Runs the calling script again inside a session of its own, unless it is in
# one already: never on a display it merely inherited. Call it before the
# script starts anything: x_in_session "$@".
x_in_session() {
    [ -n "${DISPLAY:-}" ] && [ "${VARNEL_OWN_X:-}" = "$DISPLAY" ] && return 0
    rm -rf "$X_TMP"
    exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../common/xsession.py" --x -- bash "$0" "$@"
}

X_TMP=$(mktemp -d)
X_PIDS=()

x_stop_all() {
    local pid
    for pid in "${X_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    X_PIDS=()
    rm -rf "$X_TMP"
}

# Starts the program and sets X_APP (its pid), X_WID (its window) and
# X_LEFT, X_TOP (the client area's position on the screen), once it is
# mapped and has the keyboard focus.
x_start_app() {
    local attempt
    for attempt in 1 2; do
        x_launch "$1" && break
        # Once seen on a loaded machine: the program could not connect to a
        # server that was up and answered everything else. Any other failure
        # to open the window fails at once.
        if [ $attempt = 2 ] || ! grep -q 'could not connect to display' "$X_TMP/app.log"; then
            echo "the window did not open" >&2
            cat "$X_TMP/app.log" >&2
            return 1
        fi
        echo "the program could not connect to $DISPLAY; starting it once more" >&2
        x_stop_app
    done
    # No window manager here: windowactivate would wait for one.
    xdotool windowfocus --sync "$X_WID"
    local info
    info=$(xwininfo -id "$X_WID")
    X_LEFT=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    X_TOP=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# Starts the program and waits until its window is mapped; fails when it
# does not open.
x_launch() {
    "$1" 2>"$X_TMP/app.log" &
    X_APP=$!
    X_PIDS+=("$X_APP")
    X_WID=""
    local i wid
    for i in $(seq 200); do
        # xdotool matches names without case: the GTK theme's hidden
        # "varnel" window matches too, so take the one that is shown.
        for wid in $(xdotool search --pid "$X_APP" --name '^Varnel$' 2>/dev/null || true); do
            if xwininfo -id "$wid" | grep -q 'IsViewable'; then
                X_WID=$wid
                return 0
            fi
        done
        kill -0 "$X_APP" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

x_stop_app() {
    kill "$X_APP" 2>/dev/null || true
    wait "$X_APP" 2>/dev/null || true
    local kept=() pid
    for pid in "${X_PIDS[@]}"; do
        [ "$pid" = "$X_APP" ] || kept+=("$pid")
    done
    X_PIDS=("${kept[@]}")
}

# Grabs the window's client area, of the design's size, into
# $X_TMP/shot.rgb, 3 bytes a pixel: x_grab DESIGN_JSON.
x_grab() {
    local size
    size=$(python3 -c 'import json, sys; print("%dx%d" % tuple(json.load(open(sys.argv[1]))["client"]))' "$1")
    import -window root -crop "$size+$X_LEFT+$X_TOP" -depth 8 "rgb:$X_TMP/shot.rgb"
}
