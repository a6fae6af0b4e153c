#!/usr/bin/env bash
# The built program at a scale factor of 2 on its own X server: the window
# on the screen is twice the design's size and its parts stand at doubled
# positions. Usage: high_dpi_test.sh VARNEL_BINARY DESIGN_JSON
set -euo pipefail
program=$1
design=$2
source "$(dirname "$0")/xsession.sh"
x_in_session "$@"
trap x_stop_all EXIT

# The doubled size, then: what x y expected, at doubled spots of the design
# and on the pixels either side of the label's and the band's edges, after
# the keys below (255, 128, 64).
figures=$(python3 - "$design" <<'END'
import json, sys
d = json.load(open(sys.argv[1]))
width, height = d["client"]
label = d["controls"][d["label"]]
boxes = [d["controls"][name] for name in d["boxes"]]
band, corner = d["spots"]["band"], d["spots"]["box_corner"]
bar, mix = " ".join(map(str, d["label_background"])), "255 128 64"
print(f"{2 * width} x {2 * height}")
print("label", 2 * d["spots"]["label"][0], 2 * d["spots"]["label"][1], bar)
print("label_bottom", 2 * min(label[0] + label[2], width) - 1, 2 * (label[1] + label[3]) - 1, bar)
print("band_top", 2 * band[0], 2 * (label[1] + label[3]), mix)
print("band_bottom", 2 * band[0], 2 * boxes[0][1] - 1, mix)
print("left_column", 2 * boxes[0][0] - 1, 2 * (boxes[0][1] + boxes[0][3] // 2), mix)
for i, tint in enumerate(("255 0 0", "0 128 0", "0 0 64")):
    print(f"text{i + 1}", 2 * (boxes[i][0] + corner[0]), 2 * (boxes[i][1] + corner[1]), tint)
END
)
expected_size=$(head -n1 <<<"$figures")
width=${expected_size%% x *}

QT_SCALE_FACTOR=2 x_start_app "$program"
info=$(xwininfo -id "$X_WID")
size="$(sed -n 's/.*Width: *//p' <<<"$info") x $(sed -n 's/.*Height: *//p' <<<"$info")"
[ "$size" = "$expected_size" ] || { echo "FAIL: the window is $size, expected $expected_size" >&2; exit 1; }

# Type a colour so each part has its own, then wait until the band shows it.
xdotool key --delay 20 Delete 2 5 5 Tab 1 2 8 Tab 6 4
pixel() { od -An -v -tu1 -j $((($2 * width + $1) * 3)) -N 3 "$X_TMP/shot2.rgb" | xargs; }
read -r _ band_x band_y _ < <(grep '^band_top ' <<<"$figures")
for i in $(seq 100); do
    import -window root -crop "${size// /}+$X_LEFT+$X_TOP" -depth 8 "rgb:$X_TMP/shot2.rgb"
    [ "$(pixel "$band_x" "$band_y")" = "255 128 64" ] && break
    sleep 0.05
done
failures=0
while read -r what x y expected; do
    actual=$(pixel "$x" "$y")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $what at ($x, $y) is ($actual), expected ($expected)" >&2
        failures=$((failures + 1))
    fi
done < <(tail -n +2 <<<"$figures")
[ "$failures" -eq 0 ] && echo "$size, every spot as expected"
[ "$failures" -eq 0 ]
