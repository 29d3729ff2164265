# Sourced by the tests of the real window that need a window manager: gives the program an empty home of its own,
# starts openbox (or skips the test where it is missing, outside CI), ends both and removes the home on exit, and
# brings in the shared window steps. Sets $home; the test sets $program to the window's process.

source "$(dirname "${BASH_SOURCE[0]}")/window_steps.sh"

home=$(mktemp -d)
export HOME=$home LUMETRA4=$home/resources XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMP=$home
export LUMETRA_DAEMON_IDLE_MS=500
# No session bus: nothing listens at this address, so none is started for the window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-session-bus
use_own_daemon
program=
manager=
leave() {
    show_log_after_failure $? "$home/log"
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
openbox >/dev/null 2>&1 &
manager=$!

