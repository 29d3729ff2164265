#!/usr/bin/env bash
# Docks the library and the project window beside the un-maximized main window, narrows the window with the window
# manager's Alt and right-button drag until the two fill it, as a user does, quits, and checks that the next two starts
# give the window back the width that it was left at. A window manager frames and resizes the window, so the test needs
# one, and a display of its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

start() { start_program '^Lumetra 4.3 '; }

start
open_and_dock

# Alt and the right button held near the window's right edge drag that edge to the left, in steps.
narrow=795
eval "$(xdotool getwindowgeometry --shell "$main")"
((WIDTH > narrow)) || { echo "With both docks beside it the window is only $WIDTH wide" >&2; exit 1; }
from_x=$((X + WIDTH - 40))
at_y=$((Y + HEIGHT / 2))
xdotool mousemove "$from_x" "$at_y"
sleep 0.3
xdotool keydown alt mousedown 3
sleep 0.3
for step in $(seq 20); do
    xdotool mousemove $((from_x - (WIDTH - narrow) * step / 20)) "$at_y"
    sleep 0.05
done
sleep 0.5
xdotool mouseup 3 keyup alt
await has_size "$main" "$narrow" "$HEIGHT"
sleep 1
left=$(width_of "$main")
((left == narrow)) || { echo "The window narrowed by hand is $left wide, not $narrow" >&2; exit 1; }
quit_discarding

for run in first second; do
    start
    sleep 2
    width=$(width_of "$main")
    ((width == narrow)) ||
        { echo "At the $run start after the window was narrowed to $narrow it came back $width wide" >&2; exit 1; }
    quit_discarding
done
