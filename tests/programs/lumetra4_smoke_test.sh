#!/usr/bin/env bash
# Starts the program as a new user in Germany would, waits until the view shows a picture, and quits through the
# keyboard. It needs a display of its own.
set -euo pipefail

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home LANG=de_DE.UTF-8
# The instance daemon that the program starts ends soon after it.
export LUMETRA_DAEMON_IDLE_MS=500
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
source "$(dirname "$0")/window_steps.sh"
use_own_daemon
# Its output goes into a file, as when a user keeps it in a log.
"$1" -nosplash -threads 2 >"$home/output.txt" &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$home"' EXIT

await find_window '^Lumetra 4.3  - untitled.zsn  - 64 bit$'
await shows_picture
# Each line reaches the file as it is printed, not when the program ends.
if ! grep -q '^Initializing render$' "$home/output.txt"; then
    echo "the render engine's banner is not in the output while the window shows" >&2
    exit 1
fi
quit_discarding
compgen -G "$LUMETRA4/*.xml" >/dev/null
grep -q '>german<' "$LUMETRA4"/*.xml
