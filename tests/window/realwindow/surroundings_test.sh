#!/usr/bin/env bash
# The real program on its own X server inside the surroundings of the common
# desktops: GNOME with Qt's GTK platform theme installed, and KDE (Qt reads
# KDE's settings, here ones that change the colours, the font and the style),
# and with a platform theme named. After the same keys the client area must
# be pixel for pixel the bare one, and GTK in the process only when named.
# Usage: surroundings_test.sh VARNEL_BINARY DESIGN_JSON
set -euo pipefail
program=$1
design=$2
source "$(dirname "$0")/xsession.sh"
x_in_session "$@"
trap x_stop_all EXIT

# A KDE user's settings, far from Qt's defaults.
mkdir -p "$X_TMP/kde/config"
cat >"$X_TMP/kde/config/kdeglobals" <<'END'
[General]
font=DejaVu Serif,15,-1,5,50,0,0,0,0,0
fixed=DejaVu Sans Mono,15,-1,5,50,0,0,0,0,0
[Colors:View]
BackgroundNormal=255,255,0
ForegroundNormal=0,0,255
[Colors:Window]
BackgroundNormal=255,0,0
ForegroundNormal=0,255,0
[Colors:Selection]
BackgroundNormal=0,255,0
ForegroundNormal=255,0,255
[KDE]
widgetStyle=Windows
END

# name | environment | GTK in the process: the window pins its style and
# palette, so no desktop's theme plugin is loaded for it; one the user names
# is.
surroundings=(
    "bare||no"
    "GNOME with the GTK theme installed|XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome|no"
    "KDE with its settings|XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$X_TMP/kde/config|no"
    "GNOME with a theme named that Qt has not|XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=bogus|no"
    "GTK's theme named|QT_QPA_PLATFORMTHEME=gtk3|yes"
)
# Digits, a reset and the focus moving: tints, band, code, selection, frames.
keys="Tab 1 2 8 Tab 7 Tab 2 0 0 Tab"

# The caret blinks, at a rate the desktop may set: the window's images are
# the set of the different client areas seen over two blinks.
images_of() {
    local i
    for i in $(seq 24); do
        x_grab "$design"
        md5sum <"$X_TMP/shot.rgb" | cut -d' ' -f1
        [ -f "$X_TMP/image-$1" ] || cp "$X_TMP/shot.rgb" "$X_TMP/image-$1"
        sleep 0.1
    done | sort -u | xargs
}

[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ] ||
    ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
    { echo "Qt's GTK platform theme is missing (qt6-gtk-platformtheme)" >&2; exit 1; }

failures=0
bare=""
for row in "${surroundings[@]}"; do
    IFS='|' read -r name environment gtk <<<"$row"
    for setting in $environment; do export "${setting?}"; done
    opened=1
    x_start_app "$program" || opened=0
    for setting in $environment; do unset "${setting%%=*}"; done
    [ $opened = 1 ] || { echo "FAIL $name: the window did not open" >&2; failures=$((failures + 1)); continue; }
    # Read once the window is up: Qt loads its theme before it opens one.
    mapped=no
    grep -q '/libgtk-3\.so' "/proc/$X_APP/maps" && mapped=yes
    if [ "$mapped" != "$gtk" ]; then
        failures=$((failures + 1))
        echo "FAIL $name: GTK in the process: $mapped, expected $gtk" >&2
    fi
    xdotool key --delay 30 $keys
    sleep 0.5
    images=$(images_of "$name")
    x_stop_app
    if [ -z "$bare" ]; then
        bare=$images
        echo "PASS $name: $(wc -w <<<"$images") images over two blinks"
    elif [ "$images" = "$bare" ]; then
        echo "PASS $name: the same images as the bare window"
    else
        failures=$((failures + 1))
        echo "FAIL $name: the client area differs from the bare window's" >&2
        cmp -l "$X_TMP/image-bare" "$X_TMP/image-$name" | head -n 5 >&2 || true
    fi
done
[ "$failures" -eq 0 ]
