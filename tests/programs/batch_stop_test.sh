#!/usr/bin/env bash
# Renders a movie without its frames kept in a batch run, as a background render does, stops it in its render window
# as a user does, and checks that "Stop" leaves none of the frames behind while "Save and stop" keeps them. It needs a
# display of its own.
# Arguments: the program and the example scene, whose output settings become those of a long movie.
set -euo pipefail

program_file=$1
scene=$2

source "$(dirname "$0")/under_window_manager.sh"

frames=$home/out/frames
movie=$home/out/movie.mp4
awk -v frames="$frames" -v movie="$movie" '
    /^load "zevrtopt.so" \{/ {
        print "load \"zevrtopt.so\" {"
        print "  \"use_realtime_renderer\" on, \"max_frames\" 16, \"effects\" off, \"no_wait\" off,"
        print "  \"render_width\" 160, \"render_height\" 90, \"render_output_type\" 0,"
        print "  \"animation_rendering\" on, \"video_output\" on, \"frames_output\" off,"
        print "  \"video_format\" 2, \"fps\" 10,"
        print "  \"animation_begin_time\" 0, \"animation_end_time\" 20, \"animation_number_of_frames\" 200,"
        print "  \"animation_first_frame\" 0, \"animation_last_frame\" 199, \"animation_filenames\" \"movie.%d.jpg\","
        print "  \"render_folder\" \"" frames "\", \"video_filename\" \"" movie "\""
        skipping = 1
    }
    skipping && /^\}/ { skipping = 0 }
    !skipping { print }
' "$scene" >"$home/movie.zsn"

# Renders until a few frames are written, then answers the render window's question with the button that lies the
# given number of Tab presses after "Continue", which has the focus: 1 is "Stop", 2 "Save and stop".
stop_after_a_few_frames() {
    rm -rf "$home/out"
    "$program_file" -render -threads 2 "$home/movie.zsn" 2>>"$home/log" >>"$home/log" &
    program=$!
    await test -e "$frames/movie.2.jpg"
    await find_window 'Animation frame'
    xdotool mousemove --window "$window" $(($(width_of "$window") - 26)) 9 click 1
    await find_window '^Warning$'
    send_to "$window" key --delay 100 $(printf 'Tab %.0s' $(seq "$1")) space
    local status=0
    wait "$program" || status=$?
    program=
    ((status == 255)) || { echo "The stopped run ended with $status" >&2; exit 1; }
    [[ ! -e $movie ]] || { echo "A stopped run made the movie" >&2; exit 1; }
}

stop_after_a_few_frames 1
[[ ! -e $frames ]] || { echo "Stop left $(ls "$frames" | wc -l) files in the frames folder" >&2; exit 1; }

stop_after_a_few_frames 2
[[ -e $frames/movie.2.jpg ]] || { echo "Save and stop removed the frames" >&2; exit 1; }
