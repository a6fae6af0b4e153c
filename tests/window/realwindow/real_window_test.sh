#!/usr/bin/env bash
# The built program on its own X server, driven by real X key events, one
# fresh window per row of the shared table; the colours must follow the code
# each row ends with. Usage: real_window_test.sh VARNEL_BINARY CASES_TSV
set -euo pipefail
program=$1
cases=$2
source "$(dirname "$0")/xsession.sh"
trap x_stop_all EXIT

for tool in xdotool xwininfo import od; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
x_start_server

# Spots clear of glyphs, selection and frames: the band between the label
# and the boxes, a box's top-left corner, and the middle of a box's top
# edge, where the focus frame shows.
band=(50 35)
box_left=(1 35 69)
corner_dx=5
corner_dy=43
edge_dx=17
edge_y=40

focus_colour() { x_pixel $((box_left[$1] + edge_dx)) $edge_y; }

# Waits until the focus frame is on box $1 and the window has stopped
# changing. The Tab that puts it there went last, so every key before it
# has been handled and painted too.
wait_for_focus_on() {
    local want=$1 i previous="" now
    for i in $(seq 100); do
        x_grab
        now=$(md5sum <"$X_TMP/shot.rgb")
        if [ "$(focus_colour "$want")" = "$focused" ] && [ "$now" = "$previous" ]; then
            return 0
        fi
        previous=$now
        sleep 0.1
    done
    return 1
}

failures=0
rows=0
while IFS=$'\t' read -r name keys text1 text2 text3 code; do
    case "$name" in '#'* | '') continue ;; esac
    rows=$((rows + 1))
    x_start_app "$program"

    # At open Text1 has the focus: its frame colour is the focused one.
    focused=""
    for i in $(seq 100); do
        x_grab
        if [ "$(focus_colour 0)" != "$(focus_colour 1)" ]; then
            focused=$(focus_colour 0)
            break
        fi
        sleep 0.05
    done
    if [ -z "$focused" ]; then
        echo "FAIL $name: Text1 never showed the focus" >&2
        failures=$((failures + 1))
        x_stop_app
        continue
    fi

    # One or two Tabs more, to a box other than Text1, where the focus
    # started, and other than where the row leaves it.
    tabs=$(grep -o -w Tab <<<"$keys" | wc -l || true)
    extra=1
    [ $(((tabs + extra) % 3)) -eq 0 ] && extra=2
    target=$(((tabs + extra) % 3))
    sync_keys=$(printf ' Tab%.0s' $(seq $extra))
    # shellcheck disable=SC2086
    xdotool key --delay 20 $keys $sync_keys

    if ! wait_for_focus_on "$target"; then
        echo "FAIL $name: the focus never reached box $((target + 1))" >&2
        failures=$((failures + 1))
        x_stop_app
        continue
    fi

    r=$((16#${code:0:2}))
    g=$((16#${code:2:2}))
    b=$((16#${code:4:2}))
    expected=("$r $g $b" "$r 0 0" "0 $g 0" "0 0 $b")
    actual=("$(x_pixel "${band[@]}")")
    for i in 0 1 2; do
        actual+=("$(x_pixel $((box_left[i] + corner_dx)) $corner_dy)")
    done
    what=(window Text1 Text2 Text3)
    ok=1
    for i in 0 1 2 3; do
        if [ "${actual[i]}" != "${expected[i]}" ]; then
            echo "FAIL $name: ${what[i]} is (${actual[i]}), expected (${expected[i]}) for $code" >&2
            ok=0
        fi
    done
    if [ $ok = 1 ]; then
        echo "PASS $name ($keys -> $text1 $text2 $text3, $code)"
    else
        failures=$((failures + 1))
    fi
    x_stop_app
done <"$cases"

[ "$rows" -gt 0 ] || { echo "no rows in $cases" >&2; exit 1; }
echo "$rows rows, $failures failed"
[ "$failures" -eq 0 ]
