#!/usr/bin/env bash
# Opens the VR wizard for the first time, with the key V as a user does, over a maximized main window that leaves no
# room beside it, under a window manager, and checks that the wizard leaves the main window's title bar and menu bar
# in reach: the rows of the menu bar where the wizard opens look the same before and after. It needs a display of its
# own.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

start_on_perfume

# A double click on the window manager's title bar, above the window's inside, maximizes the window.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 200)) $((Y - 30)) click --repeat 2 --delay 80 1
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
maximized() { (($(width_of "$main") == screen_width)); }
await maximized
# The upper rows of the menu bar across the right half of the window, where the wizard finds no room beside it, below
# the window's title bar as it lies at the time.
menu_rows() {
    import -window root -crop "$((screen_width / 2))x14+$((screen_width / 2))+$(($(inside_top "$main") + 1))" -format %# info:
}
# A window that a busy machine holds back keeps its picture from before for a while, and the room that it has gained
# shows what lay there before: the rows count once the window has drawn its menu bar out to the screen's right edge,
# its free end alike at the middle of the screen and near the edge.
menu_bar_column() { import -window root -crop "1x14+$1+$(($(inside_top "$main") + 1))" -format %# info:; }
drawn_to_edge() { [[ $(menu_bar_column $((screen_width / 2))) == $(menu_bar_column $((screen_width - 10))) ]]; }
await drawn_to_edge
# Then they stay as they are: for a whole second, since the window manager and the window may answer the maximizing
# in several steps.
await stays_same menu_rows
before=$settled
top=$(inside_top "$main")

send_to "$main" key v
await find_window '^LumetraVR Wizard$'
wizard=$window
has_frame() { xprop -id "$wizard" _NET_FRAME_EXTENTS | grep -q ' = '; }
await has_frame
frame_top=$(($(inside_top "$wizard") - $(xprop -id "$wizard" _NET_FRAME_EXTENTS | awk -F', ' '{print $3}')))
((frame_top >= top)) ||
    { echo "The wizard's title bar begins at row $frame_top, over the main window's title bar above row $top" >&2; exit 1; }
# The main window may draw its menu bar anew as the wizard takes the focus, and under load in several steps: the rows
# count once they look as before, which they never do while the wizard covers them. A whole suite beside it may hold
# the last step back for many seconds.
menus_as_before() { [[ $(menu_rows) == "$before" ]]; }
for _ in $(seq 200); do
    menus_as_before && break
    sleep 0.2
done
menus_as_before || {
    echo "The wizard, at row $frame_top as it was framed and at row $(inside_top "$wizard") inside now, covers the" \
        "main window's menu bar below row $top, or something else does" >&2
    show_windows >&2
    exit 1
}
