#!/usr/bin/env bash
# The built program on its own X server, seen by a screen reader's library
# over AT-SPI. Run inside dbus-run-session, which gives the accessibility
# bus a private session to start in. Usage: at_spi_test.sh VARNEL_BINARY
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../realwindow/xsession.sh"
trap x_stop_all EXIT

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus: run inside dbus-run-session" >&2; exit 1; }
x_start_server
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_start_app "$program"
/usr/bin/python3 "$here/at_spi_test.py" "$X_APP" &
X_PIDS+=($!)
status=0
wait $! || status=$?
exit $status
