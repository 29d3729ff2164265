#!/usr/bin/env bash
# Opens Render options for the first time over a main window that lies at the top of the screen and is lower than
# the dialog, under a window manager, and checks that the dialog's title bar is on the screen, where the user can
# take hold of it. It needs a display of its own.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

# The screen's row of the top of a window's inside, below the title bar that the window manager gives it.
inside_top() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *\([0-9-]*\).*/\1/p'; }

"$program_file" -nosplash -threads 2 "$scene" 2>>"$home/log" &
program=$!
await find_window '^Lumetra 4.3  - perfume.zsn  - 64 bit$'
main=$window
await shows_picture "$main"

# Lower than the dialog, at the top of the screen.
xdotool windowsize "$main" 800 380
xdotool windowmove "$main" 0 0
await has_size "$main" 800 380
sleep 0.5
# The main window's inside begins below its title bar.
title_bar=$(inside_top "$main")
((title_bar > 0 && title_bar < 60)) || { echo "The main window's inside begins at row $title_bar" >&2; exit 1; }

send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
sleep 1
(($(inside_top "$options") >= title_bar)) ||
    { echo "The dialog's inside begins at row $(inside_top "$options"): its title bar lies above the screen" >&2; exit 1; }
