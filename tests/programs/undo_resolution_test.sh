#!/usr/bin/env bash
# Undoes the resolution change that maximizing the window and docking the library and the project window beside it
# leave, as a user does with Ctrl+Z, on a screen too small for the view's earlier size with the docks beside it: the
# window stays maximized and on the screen. Then does the same in the un-maximized window given a size by hand: the
# undo widens it as far as the screen holds, and no further. A window manager maximizes and frames the window, so the
# test needs one, and a display of its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }
maximized() { has_state "$main" MAXIMIZED_HORZ; }
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
screen_height=$(xwininfo -root | awk '/Height:/ {print $2}')

# A double click on the window manager's title bar, above the window's inside, maximizes the window or gives it back.
toggle_maximized() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 200)) $((Y - 30)) click --repeat 2 --delay 80 1
}

# Whether the main window's inside lies on the screen, with room above it for its title bar.
on_screen() {
    local left top
    left=$(inside_left "$main")
    top=$(inside_top "$main")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    ((left >= 0 && left + WIDTH <= screen_width && top >= 15 && top + HEIGHT <= screen_height))
}
describe() { xdotool getwindowgeometry "$main" | tr -s ' \n' ' '; }

# Undoes with Ctrl+Z, as the Edit menu's Undo does, and lets the window manager answer.
undo() {
    send_to "$main" key ctrl+z
    sleep 3
}

start_program '^Lumetra 4.3 '
sleep 1
toggle_maximized
await maximized
sleep 1
open_and_dock
undo
maximized || { echo "The undo took the window out of the maximized state: $(describe)" >&2; exit 1; }
on_screen || { echo "The undo pushed the maximized window off the screen: $(describe)" >&2; exit 1; }

# Un-maximized, the docks hidden with their keys, the window given a size by hand and the docks shown docked again
# with their keys: the view's size from before, with the docks beside it, is more than the screen holds.
toggle_maximized
await_normal() { ! maximized; }
await await_normal
sleep 1
send_to "$main" key m
sleep 0.5
send_to "$main" key space
sleep 1
xdotool windowsize "$main" 1000 560
xdotool windowmove "$main" 100 60
await has_size "$main" 1000 560
sleep 1
send_to "$main" key m
sleep 0.5
send_to "$main" key space
sleep 2
before=$(describe)
undo
[[ $(describe) != "$before" ]] || { echo "The undo left the normal window as it was: $before" >&2; exit 1; }
! maximized || { echo "The normal window was maximized by the undo" >&2; exit 1; }
on_screen || { echo "The undo pushed the normal window off the screen: $(describe)" >&2; exit 1; }
quit_discarding
