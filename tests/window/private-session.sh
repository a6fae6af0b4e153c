#!/usr/bin/env bash
# Runs a command on a session bus of its own, with a runtime folder of its
# own. The accessibility bus that the session starts puts its socket in the
# runtime folder (or in ~/.cache without one), and services started by the
# bus inherit the bus's environment, not the test's: so the folder is set
# here, before the bus starts, and tests that run at once never share an
# accessibility bus. Usage: private-session.sh COMMAND [ARG...]
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || status=$?
exit $status
