#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private X server, for tests that need
# a real platform (accessibility is not there offscreen). Usage:
# on_xvfb.sh COMMAND [ARGS...]; exits with the command's status.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
trap x_stop_all EXIT

x_start_server
unset QT_QPA_PLATFORM
"$@" &
X_PIDS+=($!)
status=0
wait $! || status=$?
exit $status
