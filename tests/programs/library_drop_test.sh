#!/usr/bin/env bash
# Drags a material of the library's list onto the last folder that its tree shows, as a new user does, holds
# it there for a second and a half and lets go: the tree must not scroll under the pointer while it is held, and the
# material must go into the folder that the pointer rests on, which the tree then selects. It needs a display of its
# own; the positions are those of the library window's first size, in its own coordinates.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/window_steps.sh"

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
export XDG_RUNTIME_DIR=$home/runtime LUMETRA_DAEMON_IDLE_MS=500
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
use_own_daemon
program=
leave() {
    show_log_after_failure $? "$home/log"
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    rm -rf "$home" 2>/dev/null || { sleep 1 && rm -rf "$home"; }
}
trap leave EXIT

# In the library window's own coordinates: the first cell of the material list; the middle of the root row of the
# folder tree and the height of its rows; and the middle of the last row that the tree shows, which a tree under the
# toolkit's usual scroll margin scrolls away from under a resting pointer.
cell=(42 330)
root_row=92
row_height=18
last_row=(85 272)
# Rows of the tree left of the pointer, clear of the picture that the drag carries.
held_rows=70x188+4+84
upper_rows=70x150+4+104

shot() { import -window "$library" "$home/$1.png"; }
mean_at() { convert "$home/$1.png" -crop 15x15+$(($2 - 7))+$(($3 - 7)) -format '%[fx:int(255*mean)]' info:; }
# The search shows one material: the first cell holds a thumbnail, the second is empty.
one_material_shown() { shot list && (($(mean_at list 42 330) < 230 && $(mean_at list 116 330) > 240)); }
# Whether the row at that height is selected: the highlight is blue.
selected_at() {
    shot selected
    read -r red blue < <(convert "$home/selected.png" -crop 1x1+8+"$1" -format '%[fx:int(255*r)] %[fx:int(255*b)]' info:)
    ((blue > red + 60))
}
# Whether two shots show the same pixels in a region.
same() {
    convert "$home/$1.png" -crop "$3" +repage "$home/a.png"
    convert "$home/$2.png" -crop "$3" +repage "$home/b.png"
    [[ $(compare -metric AE "$home/a.png" "$home/b.png" null: 2>&1) == 0 ]]
}

start_program '^Lumetra 4.3  - untitled.zsn  - 64 bit$'
send_to "$main" key m
await find_window '^Lumetra Library$'
library=$window

# Once the list shows its first thumbnail, the library has read its folders.
first_thumbnail_shown() { shot list && (($(mean_at list 42 330) < 230)); }
await first_thumbnail_shown

# The tree lists the folders by name, whatever the case of their letters; the material comes from another folder than
# the one aimed at.
materials=$LUMETRA4/Materials
mapfile -t folders < <(ls "$materials" | LC_ALL=C sort -f)
target=${folders[$(((last_row[1] - root_row) / row_height - 1))]}
material=$(find "$materials" -name '*.mtl' -not -path "$materials/$target/*" | sort | head -1)
name=$(basename "$material" .mtl)
search_library "$name"

eval "$(xdotool getwindowgeometry --shell "$library")"
xdotool mousemove $((X + cell[0])) $((Y + cell[1])) mousedown 1
for i in $(seq 12); do
    xdotool mousemove $((X + cell[0] + (last_row[0] - cell[0]) * i / 12)) \
        $((Y + cell[1] + (last_row[1] - cell[1]) * i / 12))
    sleep 0.05
done
sleep 0.2
shot held
sleep 1.5
shot later
xdotool mouseup 1

same held later "$held_rows" || { echo "The folder tree scrolled under the held pointer" >&2; exit 1; }
await selected_at "${last_row[1]}"
shot dropped
same held dropped "$upper_rows" || { echo "The folder tree scrolled before the drop" >&2; exit 1; }
await test -f "$materials/$target/$name.mtl"
[[ ! -e $material ]] || { echo "$name is still in its folder" >&2; exit 1; }
quit_discarding
