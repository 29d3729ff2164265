#!/usr/bin/env bash
# Moves the floating library and project windows under a window manager, as a user does, quits, starts the program
# again and checks that both come back where they were left. A window manager places every window that the program
# does not place itself, so the test needs one, and a display of its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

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
