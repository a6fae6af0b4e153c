#!/usr/bin/env bash
# The real program under the user's language, as a screen reader hears it:
# the boxes' names and descriptions over AT-SPI. Run on a session of its own
# (tests/window/private-session.sh).
# Qt reads LANG itself, so the locale need not be generated on the machine.
# Usage: language_test.sh VARNEL_BINARY LANG NAME1 NAME2 NAME3 DESCRIPTION
set -euo pipefail
program=$1
language=$2
shift 2
here=$(dirname "$0")
source "$here/../realwindow/xsession.sh"
trap x_stop_all EXIT

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus: run inside dbus-run-session" >&2; exit 1; }
x_start_server
LANG=$language LC_ALL= LANGUAGE= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_start_app "$program"
LANG=C.UTF-8 /usr/bin/python3 - "$X_APP" "$@" <<'END' &
import sys, time
import pyatspi

pid, expected, description = int(sys.argv[1]), sys.argv[2:5], sys.argv[5]
for _ in range(200):
    apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == pid]
    if apps:
        break
    time.sleep(0.05)
else:
    sys.exit(f"no accessible application with pid {pid}")

def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)

def entries():
    return [n for n in descendants(apps[0]) if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]

for _ in range(100):
    boxes = entries()
    if len(boxes) == 3:
        break
    time.sleep(0.05)
boxes.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
names = [b.name for b in boxes]
descriptions = sorted({b.description for b in boxes})
if names != expected or descriptions != [description]:
    sys.exit(f"names {names}, descriptions {descriptions}; expected {expected}, [{description!r}]")
print(f"PASS names {names} and description {description!r}")
END
X_PIDS+=($!)
status=0
wait $! || status=$?
exit $status
