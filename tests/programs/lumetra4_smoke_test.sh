#!/usr/bin/env bash
# Starts the program as a new user in Germany would, waits until the view shows a picture, and quits through the
# keyboard. It needs a display of its own.
set -euo pipefail

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home LANG=de_DE.UTF-8
# The instance daemon that the program starts ends soon after it.
export LUMETRA_DAEMON_IDLE_MS=500
"$1" -nosplash -threads 2 &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$home"' EXIT

await() {
    for _ in $(seq 200); do
        "$@" && return
        kill -0 "$program"
        sleep 0.2
    done
    echo "Timed out: $*" >&2
    exit 1
}

find_window() { window=$(xdotool search --onlyvisible --name "$1"); }

# A strip at the left edge of the view, clear of everything that is drawn over it
shows_picture() { (($(import -window "$window" -crop 40x300+5+60 -format %k info:) > 20)); }

await find_window '^Lumetra 4.3  - untitled.zsn  - 64 bit$'
await shows_picture
xdotool windowfocus --sync "$window" key ctrl+q
await find_window '^Lumetra 4$'
xdotool windowfocus --sync "$window" key Tab space
wait "$program"
compgen -G "$LUMETRA4/*.xml" >/dev/null
grep -q '>german<' "$LUMETRA4"/*.xml
