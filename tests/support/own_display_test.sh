#!/usr/bin/env bash
# The display script passes on its command's status and leaves neither its server nor the command's processes
# behind, however the command ends: by itself, by a signal, or with the script told to end or killed outright.
# Argument: the script.
set -euo pipefail

own_display=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
    echo "$1" >&2
    failed=1
}

# Inside the command: notes whether the display is given as its own, and once it answers, the command's process;
# then waits until the test has seen the server.
note='echo ${LUMETRA_OWN_DISPLAY:-shared} >'$work'/own; xdpyinfo >/dev/null && echo $$ >'$work'/command;
      while [[ ! -e '$work'/seen ]]; do sleep 0.1; done'

# Fails when the process $1 is still there 10 s later, and ends it.
gone() {
    for _ in $(seq 100); do
        [[ -d /proc/$1 && $(cut -d' ' -f3 /proc/$1/stat 2>/dev/null) != Z ]] || return 0
        sleep 0.1
    done
    fail "$what: $2 was left running"
    kill -KILL "$1" 2>/dev/null || true
}

# The process named $1 that $2 started.
child() {
    local stat pid name state parent
    for stat in /proc/[0-9]*/stat; do
        read -r pid name state parent _ 2>/dev/null <"$stat" || continue
        [[ $parent != "$2" || $name != "($1)" ]] || echo "$pid"
    done
}

# Runs the script with a command; $2 is the status expected, $3 what the script is sent once the command runs.
check() {
    local what=$1 expected=$2 signal=$3
    shift 3
    rm -f "$work"/*
    "$own_display" "$@" &
    local script=$! status=0
    for _ in $(seq 300); do
        [[ ! -s $work/command ]] || break
        sleep 0.1
    done
    local server
    server=$(child Xvfb $script)
    if [[ -z $server || ! -s $work/command ]]; then
        fail "$what: the command did not reach its display"
        kill $script
        return
    fi
    touch "$work/seen"
    [[ -z $signal ]] || kill -"$signal" $script
    wait $script 2>/dev/null || status=$?
    ((status == expected)) || fail "$what: ended with $status instead of $expected"
    gone "$server" "the server"
    gone "$(<"$work/command")" "the command"
    [[ ! -s $work/child ]] || gone "$(<"$work/child")" "the command's child"
}

check "a command that fails" 3 "" 1280x800x24 bash -c "$note; exit 3"
[[ $(<"$work/own") == 1 ]] || fail "a display of the command's own is not said to be its own"
check "a shared display" 0 "" --shared 640x480x24 bash -c "$note"
[[ $(<"$work/own") == shared ]] || fail "a shared display is said to be the command's own"
check "a command killed" 137 "" 640x480x24 bash -c "$note; kill -KILL \$\$"
# A command that ignores the request to end is killed; its child, in its group, goes with it.
check "the script told to end" 143 TERM 640x480x24 \
    bash -c "trap '' TERM; sleep 600 & echo \$! >$work/child; $note; wait"
check "the script killed outright" 137 KILL 640x480x24 bash -c "$note; exec sleep 600"

if "$own_display" 640x480x7 true 2>"$work/error"; then
    fail "a display that could not be started counted as a success"
fi
grep -q "no virtual display could be started" "$work/error" || fail "no reason given for a display not started"
exit $failed
