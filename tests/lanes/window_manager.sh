# Sourced by the lanes: waits until a window manager has announced itself on
# the root window of $DISPLAY, or says so and fails.
#   wait_for_window_manager LANE-NAME
wait_for_window_manager() {
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "$1: no window manager on $DISPLAY" >&2
    return 1
}
