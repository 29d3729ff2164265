# Steps that the tests of the real window share. They expect $program to be the process of the window.

# The first port from which a test draws the one of its instance daemon.
first_daemon_port=20000

# Gives the test's windows an instance daemon of their own, on a port that no other test is likely to take. Call it
# before the first window starts, with TMP set. The ports that the system hands to connections of its own are left
# out: any of them may be taken at any moment.
use_own_daemon() {
    local handed_out=32768
    read -r handed_out _ </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
    ((handed_out > first_daemon_port + 1000)) || handed_out=32768
    echo $((first_daemon_port + RANDOM % (handed_out - first_daemon_port))) >"$TMP/.lumetra_daemon"
}

# After a failure, shows what the program wrote last to its log.
show_log_after_failure() { (($1 == 0)) || tail -n 40 "$2" >&2 2>/dev/null || true; }

# Repeats a command until it succeeds, for up to two minutes, which a loaded machine may need; fails when the
# program ends first or the time runs out.
await() {
    local deadline=$((SECONDS + 120))
    while ((SECONDS < deadline)); do
        "$@" && return
        kill -0 "$program"
        sleep 0.2
    done
    echo "Timed out: $*" >&2
    show_windows >&2
    exit 1
}

# Lists the visible windows with their titles, the places and sizes of their insides, and the colours in the strip
# that `shows_picture` looks at, to tell after a failure what lay on the screen. The place is the screen's own: the
# position that xdotool reports of a framed window counts the title bar twice (0,38 for an inside at row 19).
show_windows() {
    local shown
    echo "Visible windows:"
    for shown in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "  $shown \"$(xdotool getwindowname "$shown" 2>/dev/null)\"" \
            "inside at $(inside_left "$shown" 2>/dev/null),$(inside_top "$shown" 2>/dev/null)" \
            "$(xdotool getwindowgeometry "$shown" 2>/dev/null | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p')" \
            "colours in the view's strip: $(import -window "$shown" -crop 40x300+5+60 -format %k info: 2>/dev/null)"
        # Whether the window manager holds it maximized, and the frame that it gives it.
        echo "    $(xprop -id "$shown" _NET_WM_STATE _NET_FRAME_EXTENTS 2>/dev/null | tr '\n' ' ')"
    done
}

# Whether a window is as wide and as high as given, as the window server has it when asked: `await has_size` asks
# again at each try, while a size taken once in the arguments of `await` would never change.
has_size() { [[ $(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p') == "$2x$3" ]]; }

# The screen's column and row of the top left corner of a window's inside, below the title bar that the window
# manager gives it, and its width.
inside_left() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *\([0-9-]*\).*/\1/p'; }
inside_top() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *\([0-9-]*\).*/\1/p'; }
width_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }

# Whether what the given command prints stays the same for a whole second, as rows of a window drawn anew in several
# steps do once it has settled; sets $settled to it. With `await`, it waits for that.
stays_same() {
    local before
    before=$("$@")
    sleep 1
    settled=$("$@")
    [[ $settled == "$before" ]]
}

# Sets $window to the first visible window whose title matches.
find_window() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $window ]]; }

# Whether the view of the given window (by default $window) shows a picture: a strip at its left edge, clear of
# everything that is drawn over it, holds more than a few colours.
shows_picture() { (($(import -window "${1:-$window}" -crop 40x300+5+60 -format %k info:) > 20)); }

# Starts $program_file with the arguments after the first, and waits until its main window, $main, whose title
# matches the first, shows a picture.
start_program() {
    local title=$1
    shift
    "$program_file" -nosplash -threads 2 "$@" 2>>"$home/log" &
    program=$!
    await find_window "$title"
    main=$window
    await shows_picture "$main"
}

# Starts $program_file with the arguments after the first two, answers with Return the box titled as the first, which
# comes before the main window, and waits for the main window, $main, whose title matches the second.
start_past_box() {
    local box_title=$1 title=$2
    shift 2
    "$program_file" -nosplash -threads 2 "$@" 2>>"$home/log" &
    program=$!
    await find_window "^$box_title\$"
    send_to "$window" key Return
    await find_window "$title"
    main=$window
}

# Starts $program_file on the example scene $scene.
start_on_perfume() { start_program '^Lumetra 4.3  - perfume.zsn  - 64 bit$' "$scene"; }

# Gives the main window the size asked for at the top left corner of the screen, and sets $Y to the row where its
# inside begins, below its title bar, and $X to the column.
shrink_main_to_top_left() {
    xdotool windowsize "$main" "$1" "$2"
    xdotool windowmove "$main" 0 0
    await has_size "$main" "$1" "$2"
    sleep 0.5
    X=$(inside_left "$main")
    Y=$(inside_top "$main")
    ((Y > 0 && Y < 60)) || { echo "The main window's inside begins at row $Y" >&2; exit 1; }
}

# Focuses a window and sends it keys. A window that is not yet shown refuses the focus; then it is tried again.
send_to() {
    local target=$1
    shift
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$target" 2>/dev/null && xdotool "$@" && return
        sleep 0.2
    done
    echo "Cannot focus window $target" >&2
    return 1
}

# Quits the main window with Ctrl+Q, answers its question about unsaved changes with Discard, and waits for the
# program to end.
quit_discarding() {
    await find_window '^Lumetra 4.3 '
    send_to "$window" key ctrl+q
    await find_window '^Lumetra 4$'
    send_to "$window" key Tab space
    wait "$program"
    program=
}

# Types a name into the library's search until it shows one material: $library is the library's window, and the
# test's `one_material_shown` tells. Keys that arrive while the library is still busy may be lost, so the name is
# typed again.
search_library() {
    for _ in $(seq 5); do
        xdotool mousemove --window "$library" 360 61 click --repeat 3 1 type --delay 20 "$1"
        for _ in $(seq 10); do
            one_material_shown && return
            sleep 0.5
        done
    done
    one_material_shown
}

# Opens the library (M) and the project window (Space) of $main, floating, and sets $library and $project to them.
open_docks() {
    send_to "$main" key m
    await find_window '^Lumetra Library$'
    library=$window
    # The new window takes the focus a moment after it shows; a key sent before that would go to it.
    sleep 1
    send_to "$main" key space
    await find_window '^Project$'
    project=$window
}

# Whether the first window lies over the second in the window manager's stacking.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tr '\n' ' ')
    local over=" ${order#*"$(printf '0x%x' "$2")"} "
    [[ $over == *" $(printf '0x%x' "$1") "* ]]
}

# Whether the window of that title is docked: it no longer shows as a window of its own.
docked() { ! find_window "^$1\$"; }

# Docks each floating window of the given titles with a double click on its title bar, as a user does.
dock_by_title() {
    local title
    for title in "$@"; do
        find_window "^$title\$"
        # A window that has just shown may still be on its way to its place, first reported at the screen's origin.
        await stays_same xdotool getwindowgeometry "$window"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove $((X + 60)) $((Y + 8)) click --repeat 2 --delay 80 1
        await docked "$title"
        sleep 1
    done
}

# Opens the library (M) and the project window (Space) of $main, floating, and docks both.
open_and_dock() {
    open_docks
    sleep 1
    dock_by_title 'Lumetra Library' Project
}
