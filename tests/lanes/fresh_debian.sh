#!/usr/bin/env bash
# Run as root: makes a fresh minimal Debian root (debootstrap, variant
# minbase, from Debian's own packages) of the given release, clones this
# repository's HEAD into /root/examdeck there (mode 700, as on any Debian
# system), and runs a command in it as root, as a new user of that Debian
# would type it: by default the README's test command, scripts/test.
#   tests/lanes/fresh_debian.sh RELEASE [COMMAND...]      e.g. trixie
# The root lives in a temporary folder and is removed at the end.
# EXAMDECK_DEBIAN_ROOT=DIR keeps it in DIR instead, and uses it again when it
# is already there (then the clone is made anew, the packages stay).
#
# Everything runs in a mount and process namespace of its own: the root's
# mounts (/proc, /sys, /dev, /dev/pts, /dev/shm, /run, /tmp) exist only there,
# and when the command ends, fails or is interrupted (Ctrl+C, SIGTERM,
# SIGHUP), every process started in the root ends with it and the mounts go
# with the namespace; nothing is left mounted or running on the machine.
# The exit status is the command's (130, 143 or 129 when interrupted).
set -euo pipefail
lane=tests/lanes/fresh_debian.sh
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
release=${1:?usage: $lane RELEASE [COMMAND...]}
shift
[ $# -gt 0 ] || set -- scripts/test
[ "$(id -u)" -eq 0 ] || { echo "$lane: run it as root" >&2; exit 2; }

if [ "${1:-}" != --in-namespace ]; then
    for tool in debootstrap git unshare; do
        command -v "$tool" >/dev/null ||
            { echo "$lane: needs $tool (apt-get install debootstrap git util-linux)" >&2; exit 2; }
    done
fi

keep=${EXAMDECK_DEBIAN_ROOT:-}
if [ -n "$keep" ]; then
    root=$keep
    mkdir -p "$root"
else
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/examdeck-$release.XXXXXX")
fi
# The root's own top folder, as on any system: every account may enter it
# (the compositor lanes run as nobody there).
chmod 755 "$root"
root=$(cd "$root" && pwd)

ns_pid=
remove_root() {
    # Only a root that nothing is mounted under any more is removed.
    [ -z "$keep" ] || return 0
    if findmnt -rn -o TARGET | grep -qF "$root/"; then
        echo "$lane: $root still has mounts; left in place" >&2
        return 0
    fi
    rm -rf --one-file-system "$root"
}
on_signal() {
    trap '' INT TERM HUP
    # The signal goes to the namespace's first process, the command (unshare
    # itself ignores it); the kernel ends every other process there when
    # that one ends, and unshare then ends it, should it not end by itself.
    local first
    if [ -n "$ns_pid" ]; then
        first=$(pgrep -P "$ns_pid" || true)
        [ -z "$first" ] || kill "-$2" "$first" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$ns_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$ns_pid" 2>/dev/null || true
        wait "$ns_pid" 2>/dev/null || true
    fi
    remove_root
    echo "$lane: interrupted; the Debian $release root is stopped and removed" >&2
    exit "$1"
}
trap remove_root EXIT
trap 'on_signal 130 INT' INT
trap 'on_signal 143 TERM' TERM
trap 'on_signal 129 HUP' HUP

if [ ! -x "$root/bin/bash" ]; then
    echo "$lane: making a minimal Debian $release root"
    log=$root.debootstrap.log
    if ! debootstrap --variant=minbase "$release" "$root" \
        http://deb.debian.org/debian >"$log" 2>&1; then
        tail -20 "$log" >&2
        rm -f "$log"
        echo "$lane: debootstrap of $release failed" >&2
        exit 1
    fi
    rm -f "$log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/examdeck"
git clone -q "$source_dir" "$root/root/examdeck"
# The commit under test, also when it is not on a branch.
git -C "$root/root/examdeck" checkout -q "$(git -C "$source_dir" rev-parse HEAD)"
chmod 700 "$root/root"
echo "$lane: $(cat "$root/etc/os-release" | sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p') in $root, as root in /root/examdeck: $*"

# In the namespace: the root's own mounts, then the command in the root with
# a new user's environment (no locale set, as on a fresh minimal system).
inside='
set -e
root=$1; shift
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" USER=root LOGNAME=root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" \
    /bin/bash -c "cd /root/examdeck && exec \"\$@\"" command "$@"
'
status=0
# (Started in the background so that a signal's trap runs at once; with the
# interrupt of a terminal not ignored, as it otherwise is there.)
(
    trap - INT QUIT
    exec unshare --mount --pid --fork --propagation private --kill-child=SIGKILL -- \
        bash -c "$inside" inside "$root" "$@"
) &
ns_pid=$!
wait "$ns_pid" || status=$?
ns_pid=
exit $status
