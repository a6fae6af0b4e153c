#!/usr/bin/env bash
# Runs a command on a session bus of its own that activates nothing: its one
# service folder is an empty one of its own, so that no service installed on
# the machine (a desktop's real portal among them) answers in place of a
# test's stand-in. Usage: private-bus.sh COMMAND [ARG...]
set -euo pipefail
folder=$(mktemp -d)
bus=""
stop() {
    [ -z "$bus" ] || { kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; }
    rm -rf "$folder"
}
trap stop EXIT
mkdir "$folder/services"
cat >"$folder/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$folder</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
dbus-daemon --config-file="$folder/bus.conf" --nofork --print-address=3 3>"$folder/address" &
bus=$!
for _ in $(seq 100); do
    [ -s "$folder/address" ] && break
    sleep 0.05
done
[ -s "$folder/address" ] || { echo "the private bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$folder/address")
export DBUS_SESSION_BUS_ADDRESS
status=0
"$@" || status=$?
exit $status
