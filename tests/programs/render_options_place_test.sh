#!/usr/bin/env bash
# Opens Render options for the first time over a main window that lies at the top of the screen and is lower than
# the dialog, under a window manager, and checks that the dialog's title bar is on the screen, where the user can
# take hold of it. It needs a display of its own.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

start_on_perfume

# Lower than the dialog, at the top of the screen.
shrink_main_to_top_left 800 380

send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
sleep 1
(($(inside_top "$options") >= Y)) ||
    { echo "The dialog's inside begins at row $(inside_top "$options"): its title bar lies above the screen" >&2; exit 1; }
