#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1280 x 1024) with a window
# manager, then stops both by their process ids.
#   [EXAMDECK_WM=openbox|xfwm4|marco|muffin|mutter] tests/lanes/with_desktop.sh COMMAND [ARGS...]
# The window manager runs alone, as the desktop's own would, with its
# defaults: openbox (the default), Xfce's xfwm4, MATE's marco or Cinnamon's
# muffin, or mutter as an X11 window manager (GNOME on X11; Budgie's
# budgie-wm is mutter underneath). All but openbox get a private session bus
# (xfwm4's settings service, xfconf, is started there; the others keep their
# settings in memory); the command uses that bus too, as a program of that desktop does.
# The X server takes a display number that no other X server holds and tells
# it (-displayfd): never one that merely answers, such as another user's, or
# that of a checkout in a chroot or another mount namespace, whose lock files
# this one cannot see. The command finds it in DISPLAY. The window manager
# gets a private home for its settings and log, removed at the end.
#
# Should the X server stop before the command ends, the lane stops the
# command, keeps back what it printed from then on (a program that lost its
# X server seems to have crashed) and says so in one line:
#   tests/lanes/with_desktop.sh: the X server :N stopped during the run
# and its exit status is 1. Interrupted (SIGINT, SIGTERM, SIGHUP), it stops
# the command, the window manager and the X server, and ends as the signal
# asks (130, 143, 129).
set -euo pipefail
lane=tests/lanes/with_desktop.sh

socket_folder_was_there=0
[ -d /tmp/.X11-unix ] && socket_folder_was_there=1
pids=()
xvfb=
command_pid=
wm_home=$(mktemp -d)
wm=${EXAMDECK_WM:-openbox}
case $wm in
    openbox) wm_command=(openbox --sm-disable) ;;
    xfwm4) wm_command=(xfwm4 --sm-client-disable) ;;
    marco) wm_command=(marco --sm-disable) ;;
    # (muffin 6 picks X11 or Wayland by the session type unless told.)
    muffin) wm_command=(muffin --x11 --sm-disable) ;;
    # GNOME on X11, and Budgie's window manager (budgie-wm is mutter as an
    # X11 window manager)
    mutter) wm_command=(mutter --x11 --sm-disable) ;;
    *)
        echo "$lane: no lane for the window manager $wm (openbox, xfwm4, marco, muffin or mutter)" >&2
        rm -rf "$wm_home"
        exit 2
        ;;
esac
stop() {
    # The command first (its own process group), while the X server it uses
    # still runs; then the window manager and the X server.
    if [ -n "$command_pid" ]; then
        kill -TERM -- "-$command_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 -- "-$command_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL -- "-$command_pid" 2>/dev/null || true
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do { wait "$pid"; } 2>/dev/null || true; done
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        for _ in $(seq 50); do [ -e "/proc/$xvfb" ] || break; sleep 0.1; done
    fi
    rm -rf "$wm_home"
    # The X servers' socket folder, when this lane's server made it (a
    # container or chroot may have none) and left it empty.
    [ "$socket_folder_was_there" = 1 ] || rmdir /tmp/.X11-unix 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

mkfifo "$wm_home/display"
# (Its shader cache in the lane's folder, also when the lane runs alone.)
XDG_CACHE_HOME=$wm_home/.cache Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
    3>"$wm_home/display" >/dev/null 2>"$wm_home/xvfb.log" &
xvfb=$!
# Out of the shell's list of jobs: a server that a signal ends is this lane's
# to report, not the shell's.
disown "$xvfb"
# Xvfb writes the display's number once it accepts connections; the read
# ends at end of file if it stops before.
number=
read -r -t 30 number <"$wm_home/display" || true
if [ -z "$number" ]; then
    echo "$lane: Xvfb did not start:" >&2
    cat "$wm_home/xvfb.log" >&2
    exit 1
fi
display=:$number
export DISPLAY=$display
unset XAUTHORITY

# The window manager's home, for its settings and log, and that of the
# services its bus starts.
wm_env=(HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/.config" XDG_CACHE_HOME="$wm_home/.cache"
    XDG_DATA_HOME="$wm_home/.local/share")
if [ "$wm" != openbox ]; then
    # The session bus, which tells its address once it listens; the
    # services it starts (xfconf) end with it.
    mkfifo "$wm_home/bus"
    env "${wm_env[@]}" dbus-daemon --session --address="unix:dir=$wm_home" --nofork --nopidfile \
        --print-address=3 3>"$wm_home/bus" \
        >/dev/null 2>"$wm_home/bus.log" &
    pids+=($!)
    address=
    read -r -t 30 address <"$wm_home/bus" || true
    if [ -z "$address" ]; then
        echo "$lane: the session bus did not start:" >&2
        cat "$wm_home/bus.log" >&2
        exit 1
    fi
    export DBUS_SESSION_BUS_ADDRESS=$address
fi
# Their settings as a new user's: the defaults (marco and muffin read them
# through GSettings, here from memory). Without the accessibility bridge,
# which would start the accessibility bus for the window manager.
env "${wm_env[@]}" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 "${wm_command[@]}" >"$wm_home/wm.log" 2>&1 &
pids+=($!)
# The window manager is ready once it has announced itself on the root window.
source "$(dirname "$0")/window_manager.sh"
wait_for_window_manager "with_desktop ($wm)" || { cat "$wm_home/wm.log" >&2; exit 1; }

# A client of the lane's own that lives as long as its connection to the X
# server: it ends, as every client's connection ends, when the server stops.
xprop -root -spy _NET_ACTIVE_WINDOW >/dev/null 2>&1 &
watcher=$!
pids+=("$watcher")

# Whether the X server still runs: its process and the lane's own client.
server_runs() {
    local pid state
    for pid in "$xvfb" "$watcher"; do
        { read -r _ _ state _ <"/proc/$pid/stat"; } 2>/dev/null || return 1
        [ "$state" != Z ] || return 1
    done
}
# Passes the lines of a stream on while the X server runs, and drops them
# from the moment it has stopped.
relay() {
    local line
    while IFS= read -r line || [ -n "$line" ]; do
        server_runs && printf '%s\n' "$line"
    done
    return 0
}

export QT_QPA_PLATFORM=xcb
# No session bus unless one is handed to the lane (the screen-reader lane's):
# with none, libdbus would start one for the X server (dbus-launch
# --autolaunch) whose daemon leaves the lane and outlives it.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || export DBUS_SESSION_BUS_ADDRESS=disabled:
exec 4> >(relay)
relays=($!)
exec 5> >(relay >&2)
relays+=($!)
# In a session of its own, so that the lane can stop it with all it started.
setsid "$@" >&4 2>&5 &
command_pid=$!
exec 4>&- 5>&-

status=0
# (The shell's own note of a process ended by a signal left out.)
{ wait -n "$command_pid" "$watcher"; } 2>/dev/null || true
if kill -0 "$command_pid" 2>/dev/null && ! server_runs; then
    status=1
else
    { wait "$command_pid"; } 2>/dev/null || status=$?
    server_runs || status=1
fi
if ! server_runs; then
    kill -TERM -- "-$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
fi
# What the command printed, before this lane's own last word (a process it
# left behind may hold its output open: not for long).
relays_run() {
    local pid
    for pid in "${relays[@]}"; do kill -0 "$pid" 2>/dev/null && return 0; done
    return 1
}
for _ in $(seq 30); do
    relays_run || break
    sleep 0.1
done
kill "${relays[@]}" 2>/dev/null || true
if ! server_runs; then
    echo "$lane: the X server $display stopped during the run" >&2
fi
exit $status
