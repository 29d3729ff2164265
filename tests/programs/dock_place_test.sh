#!/usr/bin/env bash
# Moves the floating library and project windows under a window manager, as a user does, quits, starts the program
# again and checks that both come back where they were left. A window manager places every window that the program
# does not place itself, so the test needs one, and a display of its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
export LUMETRA_DAEMON_IDLE_MS=500
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
program=
manager=
leave() {
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    [[ -z $manager ]] || kill "$manager" 2>/dev/null || true
    rm -rf "$home" 2>/dev/null || { sleep 1 && rm -rf "$home"; }
}
trap leave EXIT

if ! command -v openbox >/dev/null; then
    [[ ${CI:-} != true ]] || { echo "openbox is missing" >&2; exit 1; }
    echo "openbox is not installed: skipped" >&2
    exit 0
fi
openbox --config-file /dev/null >/dev/null 2>&1 &
manager=$!

source "$(dirname "$0")/window_steps.sh"

# The place of a window on the screen, as "x,y".
place() { xdotool getwindowgeometry "$1" | awk '/Position:/ {print $2}'; }

start() {
    "$program_file" -nosplash -threads 2 2>>"$home/log" &
    program=$!
    await find_window '^Lumetra 4.3 '
    main=$window
    await shows_picture "$main"
}

# Opens the library (M) and the project window (Space), and sets $library and $project to them.
open_docks() {
    send_to "$main" key m
    await find_window '^Lumetra Library$'
    library=$window
    # The new window takes the focus a moment after it shows; a key sent before that would go to it.
    sleep 1
    send_to "$main" key space
    await find_window '^Project$'
    project=$window
}

start
open_docks
xdotool windowmove --sync "$library" 300 200
xdotool windowmove --sync "$project" 760 240
sleep 0.5
library_place=$(place "$library")
project_place=$(place "$project")
quit_discarding

start
open_docks
sleep 0.5
for dock in library project; do
    left=${dock}_place
    [[ $(place "${!dock}") == "${!left}" ]] ||
        { echo "The $dock window came back at $(place "${!dock}"), not at ${!left} where it was left" >&2; exit 1; }
done
quit_discarding
