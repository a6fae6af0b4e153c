#!/usr/bin/env bash
# The built program at a scale factor of 2 on its own X server: the window
# on the screen is 208 x 128 and its parts stand at doubled positions.
# Usage: high_dpi_test.sh VARNEL_BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
trap x_stop_all EXIT

x_start_server
QT_SCALE_FACTOR=2 x_start_app "$program"
info=$(xwininfo -id "$X_WID")
size="$(sed -n 's/.*Width: *//p' <<<"$info") x $(sed -n 's/.*Height: *//p' <<<"$info")"
[ "$size" = "208 x 128" ] || { echo "FAIL: the window is $size, expected 208 x 128" >&2; exit 1; }

# Type a colour so each part has its own, then wait until the band shows it.
xdotool key --delay 20 Delete 2 5 5 Tab 1 2 8 Tab 6 4
pixel() { od -An -v -tu1 -j $((($2 * 208 + $1) * 3)) -N 3 "$X_TMP/shot2.rgb" | xargs; }
for i in $(seq 100); do
    import -window root -crop "208x128+$X_LEFT+$X_TOP" -depth 8 "rgb:$X_TMP/shot2.rgb"
    [ "$(pixel 100 70)" = "255 128 64" ] && break
    sleep 0.05
done
failures=0
# what x y expected: doubled 1x spots, and the pixels either side of an edge.
while read -r what x y expected; do
    actual=$(pixel "$x" "$y")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $what at ($x, $y) is ($actual), expected ($expected)" >&2
        failures=$((failures + 1))
    fi
done <<'SPOTS'
label 4 4 192 192 255
label_bottom 207 61 192 192 255
band_top 100 62 255 128 64
band_bottom 100 79 255 128 64
left_column 1 100 255 128 64
text1 12 86 255 0 0
text2 80 86 0 128 0
text3 148 86 0 0 64
SPOTS
[ "$failures" -eq 0 ] && echo "208 x 128, every spot as expected"
[ "$failures" -eq 0 ]
