# Sourced by the lanes: runs a command with the known, harmless lines of the
# toolkit and of the desktop's own programs taken out of its standard error;
# every other line, and the command's exit status, pass unchanged.
#   without_noise COMMAND [ARGS...]
# The lines taken out, each matched as a fixed string:
noise_lines=(
    # Qt's offscreen platform (no window manager) and its Wayland platform (a
    # client may not raise itself: the compositor decides), when the program
    # raises a window.
    'This plugin does not support raise()'
    # Qt's offscreen platform, when a window's size limits change: with no
    # window manager there is no one to tell.
    'This plugin does not support propagateSizeHints()'
    # A private session bus started as root where the system does not let
    # root raise its limit of open files (a container).
    'Failed to set fd limit to 65536: Operation not permitted'
)
without_noise() {
    local statuses
    {
        "$@" 2>&1 1>&3 3>&- | { grep --line-buffered -v -F "${noise_lines[@]/#/-e}" || true; } >&2
        statuses=("${PIPESTATUS[@]}")
    } 3>&1 || true
    return "${statuses[0]}"
}
