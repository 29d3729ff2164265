#!/usr/bin/env bash
# Moves the floating library, project and animation windows under a window manager, as a user does, quits, starts the
# program again and checks that the three come back open where they were left, the one clicked last on top, and that one
# hidden before a quit stays hidden; then docks the library and project beside the maximized window and checks that the
# next start leaves the view room beside them and the window maximized, that the animation left open floating over it
# comes back open, and that a scene that could not be read, named on the command line or opened with File > Open, leaves
# the same program going on with a blank scene, the window maximized or full screen and the animation docked, or
# floating, where they were; and that a docked window undocked with a double click on its title leaves the main window's
# title bar and menus in reach. A window manager places and frames every window, so the test needs one, and a display of
# its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

# The place of a window on the screen, as "x,y", and its width.
place() { xdotool getwindowgeometry "$1" | awk '/Position:/ {print $2}'; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p'; }

# Waits until the window manager has the window in the given state (_NET_WM_STATE_ without its prefix), or says which
# state it has instead.
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }
await_state() {
    for _ in $(seq 50); do
        has_state "$1" "$2" && return
        sleep 0.2
    done
    echo "The window is not ${2,,} but $(xprop -id "$1" _NET_WM_STATE)" >&2
    exit 1
}

# The rows of the main window below its view, where the animation lies docked and the tool bar shows whether it is
# open, as a picture's signature; the pointer rests in the view, so that nothing below is lit up under it.
lower_rows() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 200))
    sleep 0.5
    import -window "$main" -crop "${WIDTH}x300+0+$((HEIGHT - 330))" -format %# info:
}

# After the box of a scene that could not be read, waits for the blank scene in the same program's window, $main.
await_blank_scene() {
    await find_window '^Lumetra 4.3 .*untitled'
    [[ $window == "$main" && $(xdotool getwindowpid "$window") == "$program" ]] ||
        { echo "Another program's window took the place of the one that opened the scene" >&2; exit 1; }
    await shows_picture "$main"
    sleep 1
}

# Opens the cut scene with File > Open in the main window, as a user does, confirms the box that tells the scene
# cannot be read, and waits for the blank scene.
open_cut_scene() {
    send_to "$main" key ctrl+o
    await find_window '^Open file$'
    send_to "$window" type --delay 20 "$home/cut.zsn"
    send_to "$window" key Return
    await find_window '^Lumetra$'
    send_to "$window" key Return
    await_blank_scene
}

start() { start_program '^Lumetra 4.3 '; }

# On a first start, the library opened floating, docked with a double click on its title and undocked with another, as
# a user does, comes to rest clear of the main window's title bar and menu bar: the rows of the menu bar look the same
# before and after.
start
X=$(inside_left "$main")
Y=$(inside_top "$main")
WIDTH=$(width_of "$main")
menu_rows() { import -window root -crop "${WIDTH}x14+$X+$((Y + 1))" -format %# info:; }
send_to "$main" key m
await find_window '^Lumetra Library$'
library=$window
sleep 1
xdotool mousemove $(($(inside_left "$library") + 60)) $(($(inside_top "$library") + 8)) click --repeat 2 --delay 80 1
await docked 'Lumetra Library'
settled_menus() {
    before=$(menu_rows)
    sleep 0.3
    [[ $(menu_rows) == "$before" ]]
}
await settled_menus
# Docked on the left, the library's title lies just below the menu bar.
xdotool mousemove $((X + 60)) $((Y + 30)) click --repeat 2 --delay 80 1
await find_window '^Lumetra Library$'
library=$window
sleep 1
library_top=$(inside_top "$library")
(($(inside_left "$library") >= X + WIDTH || library_top >= Y)) ||
    { echo "The undocked library lies at row $library_top, over the main window's title bar above row $Y" >&2; exit 1; }
[[ $(menu_rows) == "$before" ]] ||
    { echo "The undocked library, at row $library_top, covers the main window's menu bar below row $Y" >&2; exit 1; }
quit_discarding
# The steps below begin from a first start again.
rm -rf "$XDG_CONFIG_HOME"

# The floating library, project and animation windows, opened with their keys, moved and left open at a quit, come
# back open where they were left at the next start, without a key; the animation hidden with its key before a quit
# stays hidden at the next start, while the others come back again, each over the one below it at the quit.
start
open_docks
sleep 1
send_to "$main" key a
await find_window '^Animation$'
animation=$window
xdotool windowmove --sync "$library" 300 200
xdotool windowmove --sync "$project" 760 240
xdotool windowmove --sync "$animation" 420 600
sleep 0.5
library_place=$(place "$library")
project_place=$(place "$project")
animation_place=$(place "$animation")
quit_discarding

start
# A loaded machine may show the windows some seconds after the main window.
shown() {
    local deadline=$((SECONDS + 60))
    until find_window "^$2\$"; do
        ((SECONDS < deadline)) ||
            { echo "The $1 window, left open, did not come back open at the start" >&2; exit 1; }
        sleep 0.2
    done
    printf -v "$1" %s "$window"
}
sleep 3
shown library 'Lumetra Library'
shown project Project
shown animation Animation
for dock in library project animation; do
    left=${dock}_place
    [[ $(place "${!dock}") == "${!left}" ]] ||
        { echo "The $dock window came back at $(place "${!dock}"), not at ${!left} where it was left" >&2; exit 1; }
done
send_to "$main" key a
hidden() { ! find_window '^Animation$'; }
await hidden
quit_discarding

start
sleep 3
shown library 'Lumetra Library'
shown project Project
! find_window '^Animation$' || { echo "The animation window, hidden at the quit, came back open" >&2; exit 1; }

# The two floating windows come back over each other as they lay at the quit, the one clicked last on top, also once
# the library has shown and closed the box of its loading, which brings the library up with it.
for top in project library project; do
    [[ $top == project ]] && under=library || under=project
    eval "$(xdotool getwindowgeometry --shell "${!top}")"
    xdotool mousemove $((X + 150)) $((Y + 330)) click 1
    await stacked_above "${!top}" "${!under}"
    quit_discarding
    start
    sleep 3
    shown library 'Lumetra Library'
    shown project Project
    sleep 3
    stacked_above "${!top}" "${!under}" ||
        { echo "The $top window, over the $under window at the quit, came back below it" >&2; exit 1; }
done
quit_discarding

# Docked beside a maximized window, as a user docks them with a double click on their title bars, the docks come back
# docked on the next start, and the window leaves the view a usable share of its width beside them.
start
eval "$(xdotool getwindowgeometry --shell "$main")"
# A double click on the window manager's title bar, above the window's inside.
xdotool mousemove $((X + 200)) $((Y - 30)) click --repeat 2 --delay 80 1
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
maximized() { (($(width_of "$main") == screen_width)); }
await maximized
# Left open at the last quit, both are open again.
shown library 'Lumetra Library'
shown project Project
# The two floating windows' widths, near what each takes docked.
library_width=$(width_of "$library")
project_width=$(width_of "$project")
dock_by_title 'Lumetra Library' Project
quit_discarding

start
sleep 1
least=$((library_width + project_width + 320))
width=$(width_of "$main")
((width >= least)) ||
    { echo "With both docks beside it the window came back $width wide, leaving the view no room" >&2; exit 1; }
await_state "$main" MAXIMIZED_HORZ
left_size=$(size_of "$main")
# The animation opened with its key over the maximized window, floating, and left open at a quit is open again at the
# next start.
send_to "$main" key a
await find_window '^Animation$'
quit_discarding
start
await_state "$main" MAXIMIZED_HORZ
sleep 3
shown animation Animation
send_to "$main" key a
await hidden
quit_discarding

# A scene cut short, named on the command line, gives its box, and the program goes on with the blank start-up scene,
# in a window as the user left it, not at the size of the start-up scene's own view.
head -c 150 "$(dirname "$0")/../../src/desktop/resources/res/startup.zsn" >"$home/cut.zsn"
start_past_box 'Lumetra Startup Error' '^Lumetra 4.3 .*untitled' "$home/cut.zsn"
await_blank_scene
[[ $(size_of "$main") == "$left_size" ]] ||
    { echo "After the cut scene the window came back $(size_of "$main"), not $left_size as it was left" >&2; exit 1; }
await_state "$main" MAXIMIZED_HORZ

# The animation opened with its key over the maximized window, floating, and moved there: File > Open of a scene
# that cannot be read leaves it shown where it was over the blank scene that comes instead.
send_to "$main" key a
await find_window '^Animation$'
xdotool windowmove --sync "$window" 442 735
sleep 1
animation_place=$(place "$window")
open_cut_scene
await find_window '^Animation$'
[[ $(place "$window") == "$animation_place" ]] ||
    { echo "After File > Open of the cut scene the animation lies at $(place "$window"), not $animation_place" >&2; exit 1; }

# The same scene opened with File > Open in the maximized window, with the animation docked below the view, as a user
# does: the window stays maximized, and the animation stays docked where it was.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 60)) $((Y + 8)) click --repeat 2 --delay 80 1
await docked Animation
sleep 1
lower_rows_before=$(lower_rows)
open_cut_scene
[[ $(size_of "$main") == "$left_size" ]] ||
    { echo "After File > Open of the cut scene the window came back $(size_of "$main"), not $left_size" >&2; exit 1; }
await_state "$main" MAXIMIZED_HORZ
sleep 1
[[ $(lower_rows) == "$lower_rows_before" ]] ||
    { echo "After File > Open of the cut scene the animation is no longer docked below the view" >&2; exit 1; }

# Full screen stays full screen after the cut scene and at the next start, and gives back the maximized window.
send_to "$main" key f
await_state "$main" FULLSCREEN
open_cut_scene
await_state "$main" FULLSCREEN
quit_discarding
start
await_state "$main" FULLSCREEN
sleep 1
send_to "$main" key f
await_state "$main" MAXIMIZED_HORZ
quit_discarding
