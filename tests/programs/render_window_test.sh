#!/usr/bin/env bash
# Renders a still from the render dialog under a window manager, as a user does, and checks that the render window
# comes up in front of the main window and the dialog and stays there while it renders, so that its progress is in
# sight from the start. It needs a display of its own.
# Arguments: the program and the scene to render.
set -euo pipefail

program_file=$1
scene=$2

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
export LUMETRA_DAEMON_IDLE_MS=500
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
program=
manager=
leave() {
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    [[ -z $manager ]] || kill "$manager" 2>/dev/null || true
    rm -rf "$home" 2>/dev/null || { sleep 1 && rm -rf "$home"; }
}
trap leave EXIT

if ! command -v openbox >/dev/null; then
    [[ ${CI:-} != true ]] || { echo "openbox is missing" >&2; exit 1; }
    echo "openbox is not installed: skipped" >&2
    exit 0
fi
openbox --config-file /dev/null >/dev/null 2>&1 &
manager=$!

source "$(dirname "$0")/window_steps.sh"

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
