#!/usr/bin/env bash
# Colours in and out of the built program on its own X server, through real
# X events: a code pasted with Ctrl+V and from the label's menu, the CSS
# forms copied, and pixels picked from the screen (the root painted with a
# known colour) and from the window itself. Boxes and code are read over
# AT-SPI, the clipboard with xclip, colours from the screen. Run inside
# dbus-run-session. Usage: colour_in_out_test.sh VARNEL_BINARY
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../realwindow/xsession.sh"
trap x_stop_all EXIT

for tool in xdotool xwininfo xclip xsetroot import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus: run inside dbus-run-session" >&2; exit 1; }
# An X11 desktop: picking grabs the pointer and reads the screen itself.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
x_start_server
xsetroot -solid '#4080C0'
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_start_app "$program"
/usr/bin/python3 "$here/colour_in_out_test.py" "$X_APP" "$X_LEFT" "$X_TOP" &
X_PIDS+=($!)
status=0
wait $! || status=$?
exit $status
