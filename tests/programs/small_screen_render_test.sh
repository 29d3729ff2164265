#!/usr/bin/env bash
# Renders a 1280 x 720 still from Render options on a screen hardly taller than the picture, as a laptop's, under a
# window manager, and checks that the render window lies whole on the screen and below the title bar of the main
# window at the top of the screen, its picture area scrolled where the picture does not fit. It needs a display of
# its own, of that size.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
# The window manager places the main window of a first start at the top of the screen, as on a laptop.
start_on_perfume
main_inside_top=$(inside_top "$main")
((main_inside_top > 0)) || { echo "The main window's inside begins at row $main_inside_top" >&2; exit 1; }

send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
sleep 1
# The still page, its size typed into both fields, and the Render button at the foot of the dialog.
xdotool mousemove --window "$options" 310 24 click 1
sleep 0.5
xdotool mousemove --window "$options" 261 177 click --repeat 3 1 key ctrl+a type 1280
xdotool key Tab
xdotool mousemove --window "$options" 407 177 click --repeat 3 1 key ctrl+a type 720
xdotool key Tab
sleep 0.5
xdotool mousemove --window "$options" $(($(width_of "$options") - 46)) 514 click 1
await find_window '^"perfume\.1" \[1280 x 720\]$'
render=$window
sleep 2

frame=$(xwininfo -id "$render" -tree | awk '/Parent window id:/ {print $4}')
read -r left top width height < <(xwininfo -id "$frame" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
         END {print x, y, w, h}')
where="The render window's frame lies at $left,$top and is $width x $height on a screen of $screen_width x $screen_height"
if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
    echo "$where" >&2
    exit 1
fi
((top >= main_inside_top)) || { echo "$where, over the main window's title bar above row $main_inside_top" >&2; exit 1; }
