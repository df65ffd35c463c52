#!/usr/bin/env bash
# Runs the window tests that depend on a compositor under a Wayland
# compositor started headless (no screen, no input devices: a 1280 x 1024
# virtual monitor) inside a private session bus, once for the whole lane:
# GNOME's mutter (the default) or KDE's KWin.
# - through its X server (XWayland): modal windows stay above the quiz window
#   and keep the keyboard, the viewers are windows of their own that a click
#   on the quiz window's title bar brings it in front of (KWin, which draws
#   its title bars where no X input reaches, is asked through a KWin script
#   to activate the window as such a click does), and centred windows have
#   their frames where the design puts them, also when the window manager
#   seems unable to tell a frame in advance;
# - under mutter, natively on Wayland: the answer window's surface has the
#   quiz window as its parent; and the program itself goes through XWayland
#   when the X server answers and natively on Wayland when there is none.
#   tests/lanes/compositor.sh [BUILD_DIR] [mutter|kwin]
# GTEST_REPEAT=N runs every test N times in the one session, and GTEST_FILTER
# picks tests of test_window_stacking: a test that fails once in a while
# under a loaded machine is caught here by repeating it.
#
# Compositors refuse to run as root. The lane works on a private copy of what
# it runs (the test programs, the program, the source's tests/ and data/) in
# a temporary folder; run as root, it hands that folder to the account every
# Debian system has for this, nobody, and runs everything as nobody. So the
# source may sit where nobody else can enter (/root, a private folder). The
# folder is removed at the end, and every process the lane starts ends by its
# id.
set -euo pipefail

if [ "${1:-}" != --inside-session ]; then
    build=$(cd "${1:-build}" && pwd)
    compositor=${2:-mutter}
    case $compositor in
        mutter | kwin) ;;
        *) echo "compositor: no lane for $compositor (mutter or kwin)" >&2; exit 2 ;;
    esac
    source_dir=$(cd "$(dirname "$0")/../.." && pwd)

    # Run as root, the lane's folder is one that nobody may reach: in /tmp
    # when the TMPDIR given is private (as Debian's libpam-tmpdir makes it).
    parent=${TMPDIR:-/tmp}
    if [ "$(id -u)" -eq 0 ] &&
        ! setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups -- test -x "$parent/." 2>/dev/null; then
        parent=/tmp
    fi
    work=$(mktemp -d "$parent/examdeck-compositor.XXXXXX")
    created_socket_folder=0
    x_locks_before=$(ls -d /tmp/.X[0-9]*-lock 2>/dev/null || true)
    cleanup() {
        rm -rf "$work"
        # An X server's lock and socket that this lane's X server left (one
        # ended with its compositor before it could remove them).
        local lock pid number
        for lock in /tmp/.X[0-9]*-lock; do
            [ -e "$lock" ] && ! grep -qxF "$lock" <<<"$x_locks_before" || continue
            pid=$(tr -dc 0-9 <"$lock" 2>/dev/null || true)
            [ -z "$pid" ] || [ ! -e "/proc/$pid" ] || continue
            number=${lock#/tmp/.X}
            rm -f "$lock" "/tmp/.X11-unix/X${number%-lock}"
        done
        # The X servers' socket folder, when the lane made it and left it empty.
        if [ "$created_socket_folder" = 1 ]; then rmdir /tmp/.X11-unix 2>/dev/null || true; fi
    }
    trap cleanup EXIT
    # The X servers' socket folder, as a booted system makes it (a container
    # or chroot may have none): mode 1777, root's, or the account's own when
    # not root (both are what the compositors take; one they make
    # themselves has mode 1755, which their X server cannot use).
    if [ ! -d /tmp/.X11-unix ] && mkdir -m 1777 /tmp/.X11-unix 2>/dev/null; then
        created_socket_folder=1
    fi

    mkdir -p "$work/build/tests" "$work/build/src" "$work/source" "$work/run" "$work/tmp"
    cp "$build/tests/test_window_stacking" "$build/tests/test_desktop" "$work/build/tests/"
    cp "$build/src/examdeck" "$work/build/src/"
    cp -r "$source_dir/tests" "$source_dir/data" "$work/source/"
    mkdir "$work/source/packaging"
    cp "$source_dir/packaging/org.example.examdeck.desktop.in" "$work/source/packaging/"
    if [ "$compositor" = kwin ]; then
        # KWin's binary carries a file capability (CAP_SYS_RESOURCE); where the
        # container cannot grant it, the kernel refuses to start the binary.
        # A copy without the capability runs the same code.
        # (Asked with the lane's folder as its home, where it makes its
        # settings folder, not in the user's.)
        if ! HOME="$work" XDG_CONFIG_HOME="$work/.config" kwin_wayland --version >/dev/null 2>&1; then
            cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
        fi
    fi

    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:"$(id -gn nobody)" "$work"
        as_user=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
    fi
    chmod 700 "$work" "$work/run"
    source "$source_dir/tests/lanes/noise.sh"
    status=0
    # (Caches and settings in the lane's folder: mesa takes its shader cache's
    # home from the account, not from HOME, when XDG_CACHE_HOME is not set.)
    without_noise "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/run" XDG_RUNTIME_DIR="$work/run" \
        XDG_CACHE_HOME="$work/run/.cache" XDG_CONFIG_HOME="$work/run/.config" \
        XDG_DATA_HOME="$work/run/.local/share" XDG_STATE_HOME="$work/run/.local/state" \
        GSETTINGS_BACKEND=memory LANG=C.UTF-8 EXAMDECK_SCREENSHOT="${EXAMDECK_SCREENSHOT:-}" \
        EXAMDECK_TEST_RUN="${EXAMDECK_TEST_RUN:-}" TMPDIR="$work/tmp" \
        GTEST_FILTER="${GTEST_FILTER:-*}" GTEST_REPEAT="${GTEST_REPEAT:-1}" \
        EXAMDECK_DATA_DIR="$work/source/data" \
        dbus-run-session -- "$work/source/tests/lanes/compositor.sh" --inside-session \
        "$compositor" "$work" || status=$?
    [ $status -eq 0 ] || echo "compositor: the $compositor lane failed; its logs are above" >&2
    exit $status
fi

compositor=$2
work=$3
build=$work/build
source_dir=$work/source
source "$source_dir/tests/lanes/noise.sh"
log=$XDG_RUNTIME_DIR/$compositor.log
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT

display=
if [ "$compositor" = mutter ]; then
    mutter --headless --wayland --virtual-monitor 1280x1024 >"$log" 2>&1 &
    pids+=($!)
    # mutter names the display of its X server once it runs. (Its log may
    # not be there yet.)
    for _ in $(seq 200); do
        display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null || true)
        [ -n "$display" ] && break
        kill -0 "${pids[0]}" 2>/dev/null || break
        sleep 0.05
    done
    version=$(mutter --version | sed -n '1s/mutter //p')
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1 || true)
else
    kwin=kwin_wayland
    [ -x "$work/kwin_wayland" ] && kwin=$work/kwin_wayland
    # KWin hands its X server's display to the programs it starts: a small
    # one writes it down.
    told=$XDG_RUNTIME_DIR/kwin-display
    printf '#!/bin/sh\necho "$DISPLAY $XAUTHORITY" >"%s.part" && mv "%s.part" "%s"\n' \
        "$told" "$told" "$told" >"$XDG_RUNTIME_DIR/tell-display"
    chmod 700 "$XDG_RUNTIME_DIR/tell-display"
    "$kwin" --virtual --xwayland --width 1280 --height 1024 --no-lockscreen \
        --no-global-shortcuts "$XDG_RUNTIME_DIR/tell-display" >"$log" 2>&1 &
    pids+=($!)
    for _ in $(seq 400); do
        [ -f "$told" ] && break
        kill -0 "${pids[0]}" 2>/dev/null || break
        sleep 0.05
    done
    [ -f "$told" ] && read -r display XAUTHORITY <"$told"
    version=$("$kwin" --version 2>/dev/null | sed -n 's/^kwin //p')
fi
# Whether the compositor still runs; when not, what it said, and how it ended.
compositor_runs() {
    kill -0 "${pids[0]}" 2>/dev/null && return 0
    local status=0
    wait "${pids[0]}" 2>/dev/null || status=$?
    pids=()
    echo "compositor: $compositor stopped (exit status $status$([ $status -le 128 ] || echo ", signal $(kill -l $((status - 128)))")); what it said:" >&2
    cat "$log" >&2
    return 1
}
[ -n "$display" ] || { compositor_runs && echo "compositor: $compositor did not start its X server within 20 s; what it said:" >&2 && cat "$log" >&2; exit 1; }
export DISPLAY=$display WAYLAND_DISPLAY=wayland-0 XAUTHORITY=${XAUTHORITY:-}
source "$source_dir/tests/lanes/window_manager.sh"
wait_for_window_manager "compositor ($compositor)" 2>/dev/null || {
    compositor_runs && echo "compositor ($compositor): no window manager on $DISPLAY; what it said:" >&2 && cat "$log" >&2
    exit 1
}
echo "compositor: $compositor $version, X server on $DISPLAY"

cd "$source_dir/tests"
failed=0
# Runs one test program and says which, should it fail.
run_tests() {
    local what=$1
    shift
    without_noise "$@" --gtest_brief=1 && return 0
    echo "compositor ($compositor): $what failed" >&2
    failed=1
}
run_tests "stacking (test_window_stacking)" \
    env QT_QPA_PLATFORM=xcb "$build/tests/test_window_stacking"
run_tests "centring (test_desktop)" \
    env QT_QPA_PLATFORM=xcb "$build/tests/test_desktop" --gtest_filter='centring.*'
# As under a window manager that cannot tell a frame in advance (KWin).
run_tests "centring on frames not told (test_desktop)" \
    env QT_QPA_PLATFORM=xcb "$build/tests/test_desktop" --gtest_filter='centring_on_frames_not_told.*'
if [ "$compositor" = kwin ]; then
    [ $failed -eq 0 ] || { echo "compositor: kwin's own log:" >&2; grep -v '^OpenGL\|^GL' "$log" >&2; }
    exit $failed
fi

# Natively: the program side, and the compositor's side of the protocol.
# (The protocol's log names an object interface@id up to libwayland 1.22,
# interface#id from 1.23 on.)
wayland_log=$XDG_RUNTIME_DIR/wayland.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$build/tests/test_window_stacking" --gtest_brief=1 \
    --gtest_filter='on_wayland.*' 2>"$wayland_log" ||
    { grep -v '^\[' "$wayland_log" >&2; echo "compositor (mutter): on_wayland failed" >&2; exit 1; }
grep -q 'xdg_toplevel[@#][0-9]*\.set_parent(xdg_toplevel[@#][0-9]*)' "$wayland_log" ||
    { echo "compositor: no toplevel was given a parent" >&2; exit 1; }

# The program's own choice of window system, as a user starts it; and its
# windows matched to its desktop entry, as the desktop's top bar, dock and
# task switcher match them: through X11 by the window's class (the entry's
# StartupWMClass), natively by the surface's application id (the entry's
# file name).
entry=$source_dir/packaging/org.example.examdeck.desktop.in
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
app_id=$(basename "$entry" .desktop.in)
started_through() {
    local pid=$1 log=$2
    for _ in $(seq 400); do
        for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
            if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
                xprop -id "$w" WM_CLASS | grep -q ", \"$wm_class\"\$" && { echo x11; return; }
                echo "x11 with $(xprop -id "$w" WM_CLASS), not the class $wm_class"
                return
            fi
        done
        if grep -q 'xdg_toplevel[@#][0-9]*\.set_title' "$log" 2>/dev/null; then
            grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" "$log" && { echo wayland; return; }
            echo "wayland with no application id $app_id"
            return
        fi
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
check_start x11 -u QT_QPA_PLATFORM || failed=1
check_start wayland -u QT_QPA_PLATFORM DISPLAY= || failed=1
check_start wayland -u QT_QPA_PLATFORM DISPLAY=:99 || failed=1
check_start wayland QT_QPA_PLATFORM=wayland || failed=1
exit $failed
