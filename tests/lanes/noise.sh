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
    # The private session bus of a lane, as it starts the accessibility bus
    # and its registry for the first program that asks (the compositor's
    # frames, a test), and the registry's greeting.
    'Activating service name='"'"'org.a11y.'
    'Successfully activated service '"'"'org.a11y.'
    'SpiRegistry daemon is running with well-known name'
)
# The same for the package manager's run in the set-up (both streams), where a package's
# installation script asks for an init system or a system bus that a
# container or a chroot does not run (the service it would start is not one
# the tests use):
#   without_package_noise COMMAND [ARGS...]
package_noise_lines=(
    'invoke-rc.d: WARNING: No init system and policy-rc.d missing! Defaulting to block.'
    'invoke-rc.d: could not determine current runlevel'
    'System has not been booted with systemd as init system (PID 1). Can'"'"'t operate.'
    'Failed to connect to bus: Host is down'
    # A minimal system's package scripts that apply the kernel's settings
    # before procps, whose file that systemd's link names, is there.
    'sysctl: cannot open "/etc/sysctl.d/99-sysctl.conf": No such file or directory'
    # debconf on a minimal system, which answers the packages' questions
    # after unpacking them instead of before
    'debconf: delaying package configuration, since apt-utils is not installed'
    # systemctl of Debian 13 ("... via local transport: No such file or
    # directory")
    'Failed to connect to system scope bus'
    # systemd-tmpfiles of Debian 13, where two of its own files name the same
    # folder: '/usr/lib/tmpfiles.d/legacy.conf:14: Duplicate line for path
    # "/run/lock", ignoring.'
    'tmpfiles.d/legacy.conf:14: Duplicate line for path "/run/lock"'
)
# Runs the command with the lines of the named list taken out of its
# standard error.
without_lines() {
    local -n lines=$1
    shift
    local statuses
    {
        "$@" 2>&1 1>&3 3>&- | { grep --line-buffered -v -F "${lines[@]/#/-e}" || true; } >&2
        statuses=("${PIPESTATUS[@]}")
    } 3>&1 || true
    return "${statuses[0]}"
}
without_noise() { without_lines noise_lines "$@"; }
# (The package manager's scripts print on either stream: both are read, and
# what is left comes on standard output.)
without_package_noise() {
    "$@" 2>&1 | { grep --line-buffered -v -F "${package_noise_lines[@]/#/-e}" || true; }
    return "${PIPESTATUS[0]}"
}
