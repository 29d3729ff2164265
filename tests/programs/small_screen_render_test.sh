#!/usr/bin/env bash
# Renders a 1280 x 720 still from Render options on a screen hardly taller than the picture, as a laptop's, under a
# window manager, and checks that the render window lies whole on the screen and leaves the title bar and menu bar of
# the main window at the top of the screen in reach, its picture area scrolled where the picture does not fit: in the
# main window of a first start, or in that window maximized, as on a laptop, whose frame has no borders while the
# render window's has. The still is rendered at once, as a job in the background, or as a job of the queue, which
# both render in a process of their own. It needs a display of its own, of a laptop's size.
# Arguments: the program, a scene, "first-start" or "maximized", and "now", "background" or "queue".
set -euo pipefail

program_file=$1
scene=$2
maximize=$3
how=$4
job=

source "$(dirname "$0")/under_window_manager.sh"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
# The window manager places the main window of a first start at the top of the screen, as on a laptop.
start_on_perfume
shows_picture_at() { (($(import -window "$main" -crop 40x300+$1+60 -format %k info:) > 20)); }
if [[ $maximize == maximized ]]; then
    # A double click on the window manager's title bar, above the window's inside, maximizes the window.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 200)) $((Y - 30)) click --repeat 2 --delay 80 1
    maximized() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
    await maximized
    sleep 1
    # The next start shows the window maximized from its first moment, as a user who works so finds it.
    quit_discarding
    "$program_file" -nosplash -threads 2 "$scene" 2>>"$home/log" &
    program=$!
    await find_window '^Lumetra 4.3  - perfume.zsn  - 64 bit$'
    main=$window
    await maximized
    # The view, narrower than the maximized window, leaves a plain strip at the left.
    await shows_picture_at 600
    sleep 1
fi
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
# The dialog's button at its foot, whose text is the render mode's, or "Process queue" on the Queue page.
press_action() { xdotool mousemove --window "$options" $(($(width_of "$options") - 46)) 514 click 1; }
case $how in
now) press_action ;;
background)
    xdotool mousemove --window "$options" 139 466 click 1
    sleep 0.5
    press_action
    ;;
queue)
    xdotool mousemove --window "$options" 403 440 click 1
    sleep 0.5
    press_action
    sleep 2
    # The Queue page, from the list at the dialog's left.
    xdotool mousemove --window "$options" 72 50 click 1
    sleep 1
    press_action
    ;;
*)
    echo "Unknown way to render: $how" >&2
    exit 2
    ;;
esac
await find_window '^"perfume\.[0-9]+" \[1280 x 720\]$'
render=$window
if [[ $how != now ]]; then
    # The job's own process, which is stopped when the test ends.
    job=$(xdotool getwindowpid "$render")
    trap '[[ -z $job ]] || kill "$job" 2>/dev/null || true; leave' EXIT
fi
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
# The frame begins below the 14 rows under the title bar where the menu bar writes the names of its menus.
((top > main_inside_top + 14)) || { echo "$where, over the main window's menu bar below row $main_inside_top" >&2; exit 1; }
