#!/usr/bin/env bash
# Runs the window tests that depend on a compositor under GNOME's mutter,
# started headless (no screen, no input devices: a 1280 x 1024 virtual
# monitor) inside a private session bus, once for the whole lane:
# - through its X server (XWayland): modal windows stay above the quiz window
#   and keep the keyboard, and centred windows have their frames where the
#   design puts them, also when the window manager seems unable to tell a
#   frame in advance;
# - natively on Wayland: the answer window's surface has the quiz window as
#   its parent;
# - the program itself goes through XWayland when the X server answers and
#   natively on Wayland when there is none.
# Compositors refuse to run as root: run as root, the lane runs everything as
# an unprivileged user of its own. Every process it starts ends by its id.
#   tests/lanes/compositor.sh [BUILD_DIR]
set -euo pipefail

if [ "${1:-}" != --inside-session ]; then
    build=$(cd "${1:-build}" && pwd)
    source_dir=$(cd "$(dirname "$0")/../.." && pwd)
    # The X servers' socket folder, as X servers expect it.
    if [ "$(id -u)" -eq 0 ]; then
        mkdir -p /tmp/.X11-unix
        chown root:root /tmp/.X11-unix
        chmod 1777 /tmp/.X11-unix
    fi
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        user=examdeck-desktop
        id "$user" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
        chown "$user" "$runtime"
        as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
    fi
    chmod 700 "$runtime"
    status=0
    "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        GSETTINGS_BACKEND=memory LANG=C.UTF-8 EXAMDECK_SCREENSHOT="${EXAMDECK_SCREENSHOT:-}" \
        dbus-run-session -- "$0" --inside-session "$build" "$source_dir" || status=$?
    exit $status
fi

build=$2
source_dir=$3
log=$XDG_RUNTIME_DIR/mutter.log
mutter --headless --wayland --virtual-monitor 1280x1024 >"$log" 2>&1 &
mutter_pid=$!
pids=("$mutter_pid")
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT

# mutter names the display of its X server once it runs.
display=
for _ in $(seq 200); do
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log")
    [ -n "$display" ] && break
    kill -0 "$mutter_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$display" ] || { echo "compositor: mutter did not start:" >&2; cat "$log" >&2; exit 1; }
export DISPLAY=$display WAYLAND_DISPLAY=wayland-0
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
export XAUTHORITY
source "$source_dir/tests/lanes/window_manager.sh"
wait_for_window_manager compositor || exit 1
echo "compositor: mutter $(mutter --version | sed 's/mutter //'), X server on $DISPLAY"

cd "$source_dir/tests"
QT_QPA_PLATFORM=xcb "$build/tests/test_window_stacking" --gtest_brief=1
QT_QPA_PLATFORM=xcb "$build/tests/test_desktop" --gtest_brief=1 --gtest_filter='centring.*'
# As under a window manager that cannot tell a frame in advance (KWin).
QT_QPA_PLATFORM=xcb "$build/tests/test_desktop" --gtest_brief=1 \
    --gtest_filter='centring_on_frames_not_told.*'

# Natively: the program side, and the compositor's side of the protocol.
wayland_log=$XDG_RUNTIME_DIR/wayland.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$build/tests/test_window_stacking" --gtest_brief=1 \
    --gtest_filter='on_wayland.*' 2>"$wayland_log" ||
    { grep -v '^\[' "$wayland_log" >&2; exit 1; }
grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$wayland_log" ||
    { echo "compositor: no toplevel was given a parent" >&2; exit 1; }

# The program's own choice of window system, as a user starts it.
started_through() {
    local pid=$1 log=$2
    for _ in $(seq 400); do
        for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
            xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" && { echo x11; return; }
        done
        grep -q 'xdg_toplevel@[0-9]*\.set_title' "$log" 2>/dev/null && { echo wayland; return; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo none
}
check_start() {
    local expected=$1
    shift
    local log=$XDG_RUNTIME_DIR/start.log
    (cd "$source_dir/data" && exec env "$@" WAYLAND_DEBUG=1 "$build/src/examdeck") 2>"$log" &
    local pid=$!
    pids+=("$pid")
    local got
    got=$(started_through "$pid" "$log")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ "$got" != "$expected" ]; then
        echo "compositor: started with $*: $got, expected $expected" >&2
        return 1
    fi
    echo "compositor: started with $*: through $got"
}
check_start x11 -u QT_QPA_PLATFORM
check_start wayland -u QT_QPA_PLATFORM DISPLAY=
check_start wayland -u QT_QPA_PLATFORM DISPLAY=:99
check_start wayland QT_QPA_PLATFORM=wayland
