#!/usr/bin/env bash
# Renders a still from the render dialog under a window manager, as a user does, and checks that the render window
# comes up in front of the main window and the dialog and stays there while it renders, so that its progress is in
# sight from the start, also when the user clicks the main window beside it, and that the dialog keeps the width
# that the user gave it. It needs a display of its own.
# Arguments: the program and the scene to render.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

# The windows from the bottom of the stack to its top.
stacked() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'; }
on_top() { [[ $(stacked | awk '{print $NF}') == $(printf '0x%x' "$1") ]]; }
# Whether the window manager has given the window the focus: it has then answered every request made before.
is_active() { [[ $(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //') == $(printf '0x%x' "$1") ]]; }
# The render window stays in front for a few seconds.
stays_on_top() {
    for _ in $(seq 10); do
        on_top "$render" || { echo "$1: $(stacked)" >&2; exit 1; }
        sleep 0.3
    done
}

start_on_perfume

send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
# The still page, and the Render button at the foot of the dialog.
xdotool mousemove --window "$options" 72 10 click 1
sleep 0.5
xdotool mousemove --window "$options" 310 24 click 1
# The user makes the dialog wider at its edge, which only the window manager sees, and it keeps that width while it
# renders (it opens as narrow as its pages let it be).
width() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }
given=$(($(width "$options") + 60))
xdotool windowsize "$options" "$given" "$(height "$options")"
await has_size "$options" "$given" "$(height "$options")"
xdotool mousemove --window "$options" $((given - 46)) 514 click 1
await find_window '^"perfume\.1" \[1200 x 675\]$'
render=$window
# The dialog, shown again as the render starts, asks for the front before the render window does; once the window
# manager has answered the render window, it has answered the dialog, however slowly a loaded machine runs them.
await is_active "$render"
(($(width "$options") == given)) || { echo "The dialog became $(width "$options") wide as it rendered, not $given" >&2; exit 1; }
# The dialog must not take the front back a moment later.
stays_on_top "The render window went behind"

# A click on the main window beside the render window, which the window manager answers by raising the main window
# and the dialog that is modal over it, must leave the render window in front of both.
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$render" | sed 's/^/render_/')"
# A point of the main window outside the render window: left of it if there is room, else below it.
if ((render_X - main_X > 20)); then
    spot_x=$((main_X + 10)) spot_y=$((main_Y + main_HEIGHT / 2))
else
    spot_x=$((main_X + main_WIDTH / 2)) spot_y=$((main_Y + main_HEIGHT - 10))
fi
xdotool mousemove "$spot_x" "$spot_y" click 1
# The window manager answers the click by giving the main window the focus; only then does the stack tell.
await is_active "$main"
stays_on_top "A click on the main window at $spot_x,$spot_y buried the render window"
