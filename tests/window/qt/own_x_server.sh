#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb of its own, which is ended by
# its pid afterwards. Usage: own_x_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=../realwindow/xsession.sh
source "$(dirname "$0")/../realwindow/xsession.sh"
trap x_stop_all EXIT
x_start_server
"$@"
