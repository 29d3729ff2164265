#!/usr/bin/env bash
# Opens a scene whose view is as large as the screen under a window manager, as a user opens a scene saved from a
# maximized window, and checks that the whole window, its status bar too, lies on the screen. The window learns its
# frame only once the window manager has framed it, so the test needs one, and a display of its own. Then it names a
# file that is no scene, whose box comes before the window, and at a first start a scene cut short, whose box comes
# before the blank scene that takes its place, and checks each time that the window's title bar lies on the screen.
# Last, a window left in the screen's corner comes back wholly on it.
# Arguments: the program.
set -euo pipefail

program_file=$1

source "$(dirname "$0")/under_window_manager.sh"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
sed "s/^  resolution [0-9]* [0-9]*$/  resolution $((screen_width - 4)) $((screen_height - 70))/" \
    "$(dirname "$program_file")/startup.zsn" >"$home/large.zsn"
grep -q "^  resolution $((screen_width - 4)) " "$home/large.zsn"

start_program '^Lumetra 4.3 ' "$home/large.zsn"
sleep 1
read -r left top width height < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
         END {print x, y, w, h}')
if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
    echo "The window lies at $left,$top and is $width x $height on a screen of $screen_width x $screen_height" >&2
    exit 1
fi
quit_discarding

# A box at start, before the window is shown, must not leave the window placed by its inside, its frame and title bar
# above the screen's top edge: the box, titled as given, is answered, and the window's frame is checked.
title_bar_on_screen_after_box() {
    local box_title=$1
    start_past_box "$box_title" '^Lumetra 4.3 ' "$2"
    await shows_picture "$main"
    sleep 1
    frame=$(xwininfo -id "$main" -tree | awk '/Parent window id:/ {print $4}')
    read -r left top < <(xwininfo -id "$frame" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
                                                      END {print x, y}')
    if ((left < 0 || top < 0)); then
        echo "After the box \"$box_title\" at start the window's frame lies at $left,$top, its title bar off the screen" >&2
        exit 1
    fi
    quit_discarding
}
echo "not a scene" >"$home/not a scene.zsn"
title_bar_on_screen_after_box Lumetra "$home/not a scene.zsn"
# A first start, with nothing kept from the starts before.
rm -rf "$XDG_CONFIG_HOME" "$LUMETRA4"
head -c 150 "$(dirname "$program_file")/startup.zsn" >"$home/cut.zsn"
title_bar_on_screen_after_box 'Lumetra Startup Error' "$home/cut.zsn"

# A window left in the bottom right corner of the screen, and partly past it, comes back at the next start wholly on
# the screen, its frame, tool bar and status bar too: placed before the window manager frames it, it is moved in once
# it has its frame.
start_program '^Lumetra 4.3 '
xdotool windowmove "$main" $((screen_width - 300)) $((screen_height - 200))
sleep 1
quit_discarding
start_program '^Lumetra 4.3 '
sleep 1
frame=$(xwininfo -id "$main" -tree | awk '/Parent window id:/ {print $4}')
read -r left top width height < <(xwininfo -id "$frame" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
         END {print x, y, w, h}')
if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
    echo "Left in the screen's corner, the window came back with its frame at $left,$top, $width x $height," \
        "on a screen of $screen_width x $screen_height" >&2
    exit 1
fi
quit_discarding
