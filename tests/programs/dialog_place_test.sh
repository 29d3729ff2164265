#!/usr/bin/env bash
# Over a main window at the top of the screen that is hardly taller than the windows opened over it, under a window
# manager, opens the log window from the View menu twice, and imports a model twice, the second time with the import
# settings shown, as a user does. Each window must have its title bar on the screen and leave the main window's title
# bar and menu bar in reach: the rows of the menu bar look the same while it is open. It needs a display of its own.
# Arguments: the program and a scene.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 3 4\nf 1 4 2\nf 2 4 3\n' >"$home/part.obj"

start_on_perfume

shrink_main_to_top_left 760 710
menu_rows() { import -window root -crop "740x14+$X+$((Y + 1))" -format %# info:; }
before=$(menu_rows)

# Checks the window $window, named by the first argument.
check_place() {
    sleep 1
    local top
    top=$(inside_top "$window")
    ((top >= Y)) || { echo "$1's inside begins at row $top: its title bar lies above the screen" >&2; exit 1; }
    [[ $(menu_rows) == "$before" ]] ||
        { echo "$1, at row $top, covers the main window's title bar or menu bar" >&2; exit 1; }
}
gone() { ! find_window "$1"; }
height_of() { xwininfo -id "$1" | sed -n 's/.*Height: *\([0-9]*\).*/\1/p'; }
shows_settings() {
    (($(height_of "$window") > 710)) && return
    send_to "$window" key alt+s
    sleep 1
    (($(height_of "$window") > 710))
}

for time in first second; do
    # View, then its sixth entry: Log...
    send_to "$main" key alt+v
    sleep 0.5
    send_to "$main" key Down Down Down Down Return
    await find_window '^Lumetra Log Window$'
    check_place "The $time time, the log window"
    send_to "$window" key Escape
    await gone '^Lumetra Log Window$'
done

for time in first second; do
    send_to "$main" key ctrl+i
    await find_window '^Import file$'
    check_place "The $time time, the file dialog of Import"
    xdotool type --delay 20 "$home/part.obj"
    xdotool key Return
    await find_window '^Lumetra Import$'
    check_place "The $time time, the import dialog"
    # The settings, once shown, are shown when the dialog opens again, taller than the main window.
    [[ $time == second ]] || await shows_settings
    send_to "$window" key Escape
    await gone '^Lumetra Import$'
done
