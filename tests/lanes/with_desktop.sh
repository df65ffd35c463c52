#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1280 x 1024) with the openbox
# window manager, then stops both by their process ids. The display number is
# the first free one from 40 on; the command finds it in DISPLAY. The window
# manager gets a private home for its settings and log, removed at the end.
#   tests/lanes/with_desktop.sh COMMAND [ARGS...]
set -euo pipefail

for n in $(seq 40 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
done
[ -n "${display:-}" ] || { echo "with_desktop: no free display number" >&2; exit 1; }

pids=()
wm_home=$(mktemp -d)
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$wm_home"
}
trap stop EXIT

Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || { echo "with_desktop: Xvfb did not start on $display" >&2; exit 1; }

HOME=$wm_home XDG_CONFIG_HOME=$wm_home/.config XDG_CACHE_HOME=$wm_home/.cache \
    XDG_DATA_HOME=$wm_home/.local/share openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# The window manager is ready once it has announced itself on the root window.
source "$(dirname "$0")/window_manager.sh"
wait_for_window_manager with_desktop || exit 1

export QT_QPA_PLATFORM=xcb
"$@"
