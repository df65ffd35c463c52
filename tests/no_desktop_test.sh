#!/usr/bin/env bash
# Starts the program where no desktop session answers, and checks that it
# says so in one line and ends with its own status, not an abort.
#   tests/no_desktop_test.sh PROGRAM
set -uo pipefail
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
# A display number with no X server on this machine.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
runtime=$(mktemp -d)
trap 'rm -f "$out"; rm -rf "$runtime"' EXIT
check() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "$@" timeout 20 "$program" >"$out" 2>&1
    local status=$?
    if [ "$status" -ne 1 ] || [ "$(cat "$out")" != "$expected" ]; then
        echo "started with $*: status $status (expected 1), and said:"
        cat "$out"
        echo "expected: $expected"
        failed=1
    fi
}
needs="examdeck: needs a graphical desktop session (X11 or Wayland); found"
check "$needs no DISPLAY and no WAYLAND_DISPLAY"
check "$needs no X server at DISPLAY=:$n and no Wayland compositor at WAYLAND_DISPLAY=wayland-9" \
    DISPLAY=:$n WAYLAND_DISPLAY=wayland-9
exit $failed
