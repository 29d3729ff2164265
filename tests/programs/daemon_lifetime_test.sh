#!/usr/bin/env bash
# Kills a window right after it has started its instance daemon, before it has had the time to register, as a crash
# at that moment would: the daemon knows the program that it waits for, and ends a few seconds after it instead of
# waiting a minute for an instance that will never come. It needs a display of its own.
set -euo pipefail

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
# The daemon waits for its first instance as long as it does for a user.
unset LUMETRA_DAEMON_IDLE_MS
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
source "$(dirname "$0")/window_steps.sh"
use_own_daemon

# The daemon of this test's windows: the one whose TMP is this test's home.
own_daemon() {
    local candidate
    for candidate in $(pgrep -x lumetra_daemon); do
        { tr '\0' '\n' <"/proc/$candidate/environ"; } 2>/dev/null | grep -qx "TMP=$home" && echo "$candidate" && return
    done
    return 1
}

daemon=
"$1" -nosplash -threads 2 2>>"$home/log" &
program=$!
trap 'show_log_after_failure $? "$home/log"; kill -9 "$program" $daemon 2>/dev/null || true; rm -rf "$home"' EXIT

deadline=$((SECONDS + 120))
until daemon=$(own_daemon); do
    ((SECONDS < deadline)) || { echo "The window started no daemon" >&2; exit 1; }
    kill -0 "$program"
    sleep 0.02
done
kill -9 "$program"
wait "$program" 2>/dev/null || true

command=$(tr '\0' ' ' <"/proc/$daemon/cmdline")
[[ " $command" == *" -started-by-instance $program "* ]] ||
    { echo "The daemon was not told which window started it: $command" >&2; exit 1; }

for _ in $(seq 50); do
    [[ -e /proc/$daemon ]] || exit 0
    sleep 0.2
done
echo "The daemon outlived the window that started it by more than 10 s" >&2
exit 1
