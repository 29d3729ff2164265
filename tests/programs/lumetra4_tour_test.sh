#!/usr/bin/env bash
# A short tour of the window as a new user takes it, with the pointer and the keyboard: import a STEP assembly, drag
# three library materials onto its parts, undo the last, change the environment, orbit, save, render a still with a
# depth pass, add a turntable and render a movie of it, quit, and reopen the scene. It needs a display of its own.
# Arguments: the program, the writer of the assembly, and a Python that has numpy and PIL.
# LUMETRA_TOUR_SHOTS may name a folder that then keeps the screenshots and the log.
set -euo pipefail

program_file=$1
python=$3
look="$python $(dirname "$0")/look.py"

source "$(dirname "$0")/window_steps.sh"

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
export XDG_RUNTIME_DIR=$home/runtime LUMETRA_DAEMON_IDLE_MS=500
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
use_own_daemon
shots=$home/shots
mkdir "$shots"
"$2" "$home/lamp.step" >/dev/null
program=
leave() {
    show_log_after_failure $? "$home/log"
    if [[ -n ${LUMETRA_TOUR_SHOTS:-} ]]; then
        shoot last
        xdotool search --onlyvisible --name . getwindowname %@ >"$shots/windows.txt" || true
        cp -r "$shots/." "$home/log" "$LUMETRA_TOUR_SHOTS/"
    fi
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    # The instance daemon may still be leaving its file behind.
    rm -rf "$home" 2>/dev/null || { sleep 1 && rm -rf "$home"; }
}
trap leave EXIT

step() { echo "--- $*" >&2; }

start() {
    "$program_file" -nosplash -threads 2 "$@" 2>>"$home/log" &
    program=$!
}

# Sets $window to the one visible window with that name. A window that closes during a search makes xdotool fail.
gone() {
    for _ in 1 2; do
        [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] || return 1
        sleep 0.1
    done
}

shoot() { import -window root "$shots/$1.png"; }

# The view of the main window, as left, top, width, height on the screen.
view_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    view=("$X" $((Y + 20)) "$WIDTH" $((HEIGHT - 20 - 65)))
}


# Types a path into the file dialog of that name and accepts it; the first Return may only take the completion.
# Keys that a busy dialog lost are made good by typing the path again.
choose_file() {
    await find_window "$1"
    local dialog=$window
    for _ in 1 2 3; do
        send_to "$dialog" key ctrl+a type --delay 10 "$2"
        for _ in $(seq 6); do
            gone "$1" && return
            send_to "$dialog" key Return
            sleep 0.5
        done
    done
    echo "The dialog $1 did not take $2" >&2
    return 1
}

# Drags with the left button in small steps, so that the drop target sees the pointer arrive.
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    for i in $(seq 12); do
        xdotool mousemove $(($1 + ($3 - $1) * i / 12)) $(($2 + ($4 - $2) * i / 12))
        sleep 0.05
    done
    sleep 0.3
    xdotool mousemove "$3" "$4" mouseup 1
}

# The library's search shows one material: its first cell holds a thumbnail, the second is empty.
one_material_shown() {
    import -window "$library" "$shots/library.png"
    (($($look brightness "$shots/library.png" 116 330) > 240 && $($look brightness "$shots/library.png" 42 330) < 230))
}

# Drags the one material that the library's search finds for a name onto a point of the screen.
drop_material() {
    search_library "$1"
    eval "$(xdotool getwindowgeometry --shell "$library")"
    drag $((X + 42)) $((Y + 330)) "$2" "$3"
}

screen_has() { shoot now && [[ $($look count "$shots/now.png" "$1") -lt $2 ]]; }
brightness_at() { shoot now && $look brightness "$shots/now.png" "$1" "$2"; }
darker_than() { (($(brightness_at "$1" "$2") < $3)); }
brighter_than() { (($(brightness_at "$1" "$2") > $3)); }

step "start"
start
await find_window '^Lumetra 4.3  - untitled.zsn  - 64 bit$'
main=$window
await shows_picture "$main"

step "import the assembly"
send_to "$main" key ctrl+i
choose_file '^Import file$' "$home/lamp.step"
await find_window '^Lumetra Import$'
send_to "$window" key Return
await gone '^Lumetra Import$'
# The library opens beside the window where the screen has room: the window moves aside for it.
xdotool windowmove --sync "$main" 470 0
ball_seen() { shoot imported && read -r ball_x ball_y _ < <($look find "$shots/imported.png" blue 500); }
await ball_seen
post_seen() { read -r post_x post_y post_bottom_x post_bottom_y < <($look find "$shots/imported.png" red 100); }
await post_seen
base_x=$post_bottom_x base_y=$((post_bottom_y + 25))
base_before=$($look brightness "$shots/imported.png" "$base_x" "$base_y")

step "drag three materials onto the parts"
send_to "$main" key m
await find_window '^Lumetra Library$'
library=$window
drop_material Chrome "$ball_x" "$ball_y"
await screen_has blue 100
drop_material Brass "$post_x" "$post_y"
await screen_has red 30
drop_material "Black Gloss" "$base_x" "$base_y"
await darker_than "$base_x" "$base_y" $((base_before - 40))

step "undo the last drop"
send_to "$main" key ctrl+z
await brighter_than "$base_x" "$base_y" $((base_before - 20))

step "change the environment"
send_to "$main" key ctrl+e
choose_file '^Open Environment$' "$LUMETRA4/Environments/Sunny Sky.hdr"
view_geometry
sky_shown() { shoot now && $look sky "$shots/now.png" "${view[0]}" "${view[1]}" "${view[2]}" 40; }
await sky_shown

step "orbit"
shoot before_orbit
drag $((view[0] + 100)) $((view[1] + view[3] - 60)) $((view[0] + 300)) $((view[1] + view[3] - 40))
orbited() { shoot now && $look differs "$shots/before_orbit.png" "$shots/now.png"; }
await orbited

step "save"
send_to "$main" key ctrl+s
choose_file '^Save ZSN file as$' "$home/lamp.zsn"
await find_window '^Lumetra 4.3  - lamp.zsn  - 64 bit$'
for expected in '"Ball"' '"Post"' '"Base"' Chrome Brass 'Sunny Sky.hdr'; do
    grep -aqF "$expected" "$home/lamp.zsn" || { echo "The saved scene lacks $expected" >&2; exit 1; }
done
! grep -aqF "Black Gloss" "$home/lamp.zsn" || { echo "The undone material was saved" >&2; exit 1; }

step "render a still with a depth pass"
send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
for field in "263 169 320" "408 169 180"; do
    read -r x y value <<<"$field"
    xdotool mousemove --window "$options" "$x" "$y" click --repeat 3 1 type "$value"
done
xdotool mousemove --window "$options" 72 90 click 1
sleep 0.5
xdotool mousemove --window "$options" 139 52 click 1 mousemove --window "$options" 634 514 click 1
rendered() { compgen -G "$LUMETRA4/Renderings/lamp.*.jpg" >/dev/null && compgen -G "$LUMETRA4/Renderings/lamp.*_depth.exr" >/dev/null; }
await rendered
await find_window '^"lamp\.[0-9]*" \[320 x 180\]$'
still=$(compgen -G "$LUMETRA4/Renderings/lamp.*.jpg")
$look picture "$still" 320 180
[[ $(head -c 4 "$(compgen -G "$LUMETRA4/Renderings/lamp.*_depth.exr")" | od -An -tx1 | tr -d ' ') == 762f3101 ]]
# Its button at the top right, which stops a rendering and closes a finished one.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 49)) 11 click 1
await gone '\[320 x 180\]$'
send_to "$options" key Escape
await gone '^Render options$'

step "add a turntable"
send_to "$main" key a
await find_window '^Animation$'
xdotool mousemove --window "$window" 465 36 click 1
await find_window '^Animation Wizard$'
wizard=$window
# Each click leads to the next page: turntable, then the model, then the settings as they are.
for click in "27 143" "110 128" "0 0"; do
    [[ $click == "0 0" ]] || xdotool mousemove --window "$wizard" $click click 1
    import -window "$wizard" "$shots/page.png"
    xdotool mousemove --window "$wizard" 299 526 click 1
    next_page() { gone '^Animation Wizard$' || { import -window "$wizard" "$shots/now.png" && $look differs "$shots/page.png" "$shots/now.png"; }; }
    await next_page
done
await gone '^Animation Wizard$'

step "render a movie"
send_to "$main" key ctrl+p
await find_window '^Render options$'
options=$window
# One sample a pixel and no depth pass keep the movie quick. The dialog opens on the page it was left on.
xdotool mousemove --window "$options" 139 52 click 1
xdotool mousemove --window "$options" 72 30 click 1
sleep 0.5
xdotool mousemove --window "$options" 354 111 click --repeat 3 1 type 1
xdotool mousemove --window "$options" 72 10 click 1
sleep 0.5
xdotool mousemove --window "$options" 392 24 click 1
sleep 0.5
for field in "255 52 160" "402 52 90"; do
    read -r x y value <<<"$field"
    xdotool mousemove --window "$options" "$x" "$y" click --repeat 3 1 type "$value"
done
# The first second of the turntable's turn, at thirty frames a second: the frame range from 0 to 29.
xdotool mousemove --window "$options" 413 79 click 1
sleep 0.5
xdotool mousemove --window "$options" 631 81 click --repeat 3 1 type 29
xdotool mousemove --window "$options" 127 145 click 1 mousemove --window "$options" 634 514 click 1
# The movie is encoded as soon as the last frame is rendered, without waiting for the render window to be closed.
movie_made() {
    movie=$(compgen -G "$LUMETRA4/Animations/lamp.*/lamp.*.mp4") || return 1
    [[ $(ffprobe -v error -select_streams v -count_frames -show_entries stream=width,height,nb_read_frames \
        -of csv=p=0 "$movie" 2>/dev/null) =~ ^160,90,([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 20))
}
await movie_made
# The encoder's progress and then the box that tells where the movie lies; both are called "Lumetra 4".
answered=0
box_answered() {
    if find_window '^Lumetra 4$'; then
        send_to "$window" key Return
        answered=1
        return 1
    fi
    ((answered))
}
await box_answered
send_to "$options" key Escape
await gone '^Render options$'
send_to "$main" key ctrl+s
saved_turntable() { grep -aq turntable "$home/lamp.zsn"; }
await saved_turntable
quit_discarding

step "reopen the scene"
start "$home/lamp.zsn"
await find_window '^Lumetra 4.3  - lamp.zsn  - 64 bit$'
main=$window
await shows_picture "$main"
view_geometry
await sky_shown
quit_discarding

if grep -iE 'error|fail|critical|no such method' "$home/log"; then
    echo "The log reports a fault" >&2
    exit 1
fi
