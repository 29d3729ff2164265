#!/usr/bin/env bash
# Renders a still from the render dialog under a window manager, as a user does, and checks that the render window
# comes up in front of the main window and the dialog and stays there while it renders, so that its progress is in
# sight from the start. It needs a display of its own.
# Arguments: the program and the scene to render.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

# The windows from the bottom of the stack to its top.
stacked() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'; }
on_top() { [[ $(stacked | awk '{print $NF}') == $(printf '0x%x' "$1") ]]; }

"$program_file" -nosplash -threads 2 "$scene" 2>>"$home/log" &
program=$!
await find_window '^Lumetra 4.3  - perfume.zsn  - 64 bit$'
main=$window
await shows_picture "$main"

send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
# The still page, and the Render button at the foot of the dialog.
xdotool mousemove --window "$options" 72 10 click 1
sleep 0.5
xdotool mousemove --window "$options" 310 24 click 1 mousemove --window "$options" 634 514 click 1
await find_window '^"perfume\.1" \[1200 x 675\]$'
render=$window
await on_top "$render"
# The dialog, shown again as the render starts, must not take the front back a moment later.
for _ in $(seq 10); do
    sleep 0.3
    on_top "$render" || { echo "The render window went behind: $(stacked)" >&2; exit 1; }
done
