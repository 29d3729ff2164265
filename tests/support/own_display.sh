#!/usr/bin/env bash
# Runs a command on a virtual display of its own and passes on its exit status:
#
#     tests/support/own_display.sh [--shared] WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
#
# The server chooses a free display number itself and writes it once it listens (-displayfd), so commands started
# side by side never race for a number, nor end up on one another's display. It does not reset when its last client
# leaves: a window started at that moment would find no display. The command runs in a process group of its own with
# DISPLAY set and LUMETRA_OWN_DISPLAY=1, which tells the Qt tests' main that this display is theirs alone, so that it
# starts no other; with --shared the display is for all that the command runs (a whole suite), and each Qt test
# process still starts its own. The server ends however the command ends: when it exits, when this script is told to
# end (the command's group is asked to end first, and killed if still there 10 s later), and when it is killed outright
# (the command is then asked to end, and its windows lose their display).
set -uo pipefail

shared=
if [[ ${1:-} == --shared ]]; then
    shared=1
    shift
fi
if (($# < 2)) || [[ ! $1 =~ ^[0-9]+x[0-9]+x[0-9]+$ ]]; then
    echo "usage: $(basename "$0") [--shared] WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]" >&2
    exit 2
fi
screen=$1
shift

work=$(mktemp -d)
server=
command=

# Asks the command's whole group to end, and kills what is left of it after a while.
end_command() {
    [[ -n $command ]] && kill -0 -- -"$command" 2>/dev/null || return 0
    kill -TERM -- -"$command" 2>/dev/null
    for _ in $(seq 100); do
        kill -0 -- -"$command" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL -- -"$command" 2>/dev/null
}

end_server() {
    [[ -n $server ]] || return 0
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
}

leave() {
    local status=$1
    trap '' TERM INT HUP
    end_command
    end_server
    rm -rf "$work"
    exit "$status"
}
trap 'leave 143' TERM
trap 'leave 130' INT
trap 'leave 129' HUP

fail() {
    echo "$(basename "$0"): $1" >&2
    [[ ! -s $work/server.log ]] || sed 's/^/    /' "$work/server.log" >&2
    leave 1
}

# The server, like the command below, gets SIGTERM when this script dies, even by SIGKILL, which no trap sees.
mkfifo "$work/number"
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$work/number" >"$work/server.log" 2>&1 &
server=$!
number=
read -r -t 60 number <"$work/number"
[[ $number =~ ^[0-9]+$ ]] || fail "no virtual display could be started"
export DISPLAY=:$number
unset XAUTHORITY
xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY does not answer"
if [[ -z $shared ]]; then
    export LUMETRA_OWN_DISPLAY=1
fi

setsid -- setpriv --pdeathsig TERM -- "$@" &
command=$!
wait "$command"
status=$?
command=
leave "$status"
