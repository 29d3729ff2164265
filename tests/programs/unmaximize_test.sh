#!/usr/bin/env bash
# Gives the main window a size and place of its own, maximizes it with a double click on its title bar and quits, as a
# user does, then starts the program again, maximized, and checks that a double click on the title bar gives back the
# window's size and place from before it was maximized: at once, after a scene opened in the maximized window, at the
# start after the window was maximized again, after full screen over the maximized window, and at the start after it
# was left un-maximized. A window manager maximizes and frames the window, so the test needs one, and a display of
# its own.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

# The place of a window on the screen and its size, as "x,y WIDTHxHEIGHT".
geometry_of() { xdotool getwindowgeometry "$1" | awk '/Position:/ {p = $2} /Geometry:/ {g = $2} END {print p, g}'; }
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }
normal() { ! has_state "$1" MAXIMIZED_HORZ && [[ $(geometry_of "$1") == "$2" ]]; }

start() {
    start_program '^Lumetra 4.3 '
    sleep 1
}

# A double click on the window manager's title bar, above the window's inside, maximizes the window or gives it back.
toggle_maximized() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 200)) $((Y - 30)) click --repeat 2 --delay 80 1
}

# Un-maximizes the window and checks that it comes back as it was left, the window manager's answer being awaited.
expect_given_back() {
    toggle_maximized
    for _ in $(seq 50); do
        normal "$main" "$left" && return
        sleep 0.2
    done
    echo "$1 the un-maximized window lies at $(geometry_of "$main"), not at $left where it was left" >&2
    exit 1
}

start
shrink_main_to_top_left 900 600
xdotool windowmove --sync "$main" 240 160
sleep 0.5
left=$(geometry_of "$main")
toggle_maximized
await has_state "$main" MAXIMIZED_HORZ
quit_discarding

start
await has_state "$main" MAXIMIZED_HORZ
expect_given_back "After a start maximized"

# A scene opened with File > Open in the maximized window leaves the window maximized, as a view that fits it does.
toggle_maximized
await has_state "$main" MAXIMIZED_HORZ
sleep 1
send_to "$main" key ctrl+o
await find_window '^Open file$'
send_to "$window" type --delay 20 "$scene"
send_to "$window" key Return
await find_window '^Lumetra 4.3  - perfume.zsn  - 64 bit$'
await shows_picture "$main"
sleep 1
has_state "$main" MAXIMIZED_HORZ || { echo "Opening the scene un-maximized the window" >&2; exit 1; }
expect_given_back "After File > Open of a scene"
toggle_maximized
await has_state "$main" MAXIMIZED_HORZ
quit_discarding

start
await has_state "$main" MAXIMIZED_HORZ
expect_given_back "At the next start"

# Full screen (F) over the maximized window and F again give back the maximized window, and un-maximized it is as it
# was left.
toggle_maximized
await has_state "$main" MAXIMIZED_HORZ
sleep 1
send_to "$main" key f
await has_state "$main" FULLSCREEN
sleep 1
send_to "$main" key f
await has_state "$main" MAXIMIZED_HORZ
sleep 1
expect_given_back "After full screen over the maximized window"
quit_discarding

# Left un-maximized, the window starts at that size and place again. The window manager may frame a window that the
# program places itself a pixel off, as it does at any start.
near() {
    local x y w h x0 y0 w0 h0
    IFS=', x' read -r x y w h <<<"$(geometry_of "$1")"
    IFS=', x' read -r x0 y0 w0 h0 <<<"$2"
    ((w == w0 && h == h0 && x - x0 <= 2 && x0 - x <= 2 && y - y0 <= 2 && y0 - y <= 2))
}
start
! has_state "$main" MAXIMIZED_HORZ && near "$main" "$left" ||
    { echo "The next start lies at $(geometry_of "$main"), not at $left where it was left" >&2; exit 1; }
quit_discarding
