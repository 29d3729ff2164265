#!/usr/bin/env bash
# The library, dragged by its title wholly over the floating project window as a user does, hides it: Space in the
# view then brings the project window up over the library, where it had closed the window that the user could not see,
# and Space again, with the project window on top, closes it. A window manager stacks and frames the windows, so the
# test needs one, and a display of its own.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

# The frame of a window as "left top right bottom", its inside with the title bar that the program draws.
bounds() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$(inside_left "$1") $(inside_top "$1") $(($(inside_left "$1") + WIDTH - 1)) $(($(inside_top "$1") + HEIGHT - 1))"
}
# Whether the first window's frame holds the second's whole.
holds() {
    local over under
    read -ra over <<<"$(bounds "$1")"
    read -ra under <<<"$(bounds "$2")"
    ((over[0] <= under[0] && over[1] <= under[1] && over[2] >= under[2] && over[3] >= under[3]))
}

start_program '^Lumetra 4.3 '
open_docks
sleep 1
# The library's title, pressed and dragged in steps until its corner lies on the project window's.
from_x=$(($(inside_left "$library") + 60))
from_y=$(($(inside_top "$library") + 8))
to_x=$((from_x + $(inside_left "$project") - $(inside_left "$library")))
to_y=$((from_y + $(inside_top "$project") - $(inside_top "$library")))
xdotool mousemove "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) $((from_y + (to_y - from_y) * step / 8))
    sleep 0.1
done
xdotool mouseup 1
await stacked_above "$library" "$project"
sleep 1
holds "$library" "$project" ||
    { echo "The dragged library at $(bounds "$library") does not hide the project window at $(bounds "$project")" >&2; exit 1; }

# Space in the view: the project window comes up over the library.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 100)) $((Y + 150))
send_to "$main" key space
sleep 1.5
find_window '^Project$' && [[ $window == "$project" ]] ||
    { echo "Space closed the project window that lay wholly under the library" >&2; exit 1; }
await stacked_above "$project" "$library"

# On top, it closes.
send_to "$main" key space
closed() { ! find_window '^Project$'; }
await closed
quit_discarding
