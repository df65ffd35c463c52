#!/usr/bin/env bash
# Takes a quiz with the keyboard alone while the Orca screen reader listens,
# on a private X server with a window manager, and checks what Orca says and
# what the program exposes to assistive technology.
# Usage: tests/lanes/screen_reader.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

work=$(mktemp -d)
chmod 700 "$work"
mkdir -m 700 "$work/home" "$work/run"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ "${EXAMDECK_KEEP_LANE:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A free display number: no lock file and no socket.
display=
for n in $(seq 47 99); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

export DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON SESSION_MANAGER
export EXAMDECK_LANE_WORK=$work EXAMDECK_BUILD_DIR_ABS=$build EXAMDECK_ROOT=$root

# Everything that talks over D-Bus runs inside one private session bus.
dbus-run-session -- /usr/bin/python3 "$root/tests/lanes/screen_reader.py" "${@:2}"
