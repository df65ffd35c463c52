#!/usr/bin/env bash
# Takes a quiz with the keyboard alone while the Orca screen reader listens,
# on a private X server with a window manager, and checks what Orca says and
# what the program exposes to assistive technology.
#   tests/lanes/screen_reader.sh [BUILD_DIR]
# EXAMDECK_KEEP_LANE=1 keeps the lane's folder (Orca's debug file, logs).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

work=$(mktemp -d)
chmod 700 "$work"
mkdir -m 700 "$work/home" "$work/run"
cleanup() {
    if [ "${EXAMDECK_KEEP_LANE:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A private home, runtime folder and settings: nothing of the machine's own
# desktop session or of a previous run is used.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache GSETTINGS_BACKEND=memory
unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export EXAMDECK_LANE_WORK=$work EXAMDECK_BUILD_DIR_ABS=$build EXAMDECK_ROOT=$root

# Everything that talks over D-Bus runs inside one private session bus.
source "$root/tests/lanes/noise.sh"
without_noise "$root/tests/lanes/with_desktop.sh" dbus-run-session -- /usr/bin/python3 \
    "$root/tests/lanes/screen_reader.py"
