#!/usr/bin/env bash
# Run as root: makes a fresh minimal Debian root (debootstrap, variant
# minbase, from Debian's own packages) of the given release, clones this
# repository's HEAD into the home folder of the account that runs it there,
# and runs a command in it as a new user of that Debian would type it: by
# default the README's test command, scripts/test.
#   tests/lanes/fresh_debian.sh [--student] RELEASE [COMMAND...]   e.g. trixie
# As root, in /root/examdeck (mode 700, as on any Debian system). With
# --student, as a new account, student, in group sudo (sudo installed, the
# account given a password), in /home/student/examdeck, typed at a terminal
# of its own (a pseudo-terminal, made by script), where the lane types the
# password whenever sudo asks for it there.
# Afterwards it lists what the run left in /tmp and in the home folder (the
# clone aside), and fails when anything is there.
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
user=root
if [ "${1:-}" = --student ]; then
    user=student
    shift
fi
release=${1:?usage: $lane [--student] RELEASE [COMMAND...]}
shift
[ $# -gt 0 ] || set -- scripts/test
[ "$(id -u)" -eq 0 ] || { echo "$lane: run it as root" >&2; exit 2; }

for tool in debootstrap git unshare; do
    command -v "$tool" >/dev/null ||
        { echo "$lane: needs $tool (apt-get install debootstrap git util-linux)" >&2; exit 2; }
done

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
# The lane's own folder outside the root: the terminal's keys and output.
lane_dir=$(mktemp -d)
remove_root() {
    rm -rf "$lane_dir"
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
# The machine's name and its address, as an installed system has them (sudo
# looks its host up).
[ -e "$root/etc/hosts" ] ||
    printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
        "$(cat "$root/etc/hostname" 2>/dev/null || hostname)" >"$root/etc/hosts"
home=/root
[ "$user" = root ] || home=/home/$user
commit=$(git -C "$source_dir" rev-parse HEAD)
echo "$lane: $(sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p' "$root/etc/os-release") in $root, as $user in $home/examdeck: $*"

# In the namespace: the root's own mounts; for the account, sudo and the
# account itself; the clone; then the command in the root with a new user's
# environment (no locale set, as on a fresh minimal system).
inside='
set -e
root=$1 user=$2 home=$3 source_dir=$4 commit=$5 lane_dir=$6
shift 6
# (The first process of the namespace passes a signal on to the command and
# ends with it; every other process of the namespace ends then.)
child=
pass_on() {
    trap "" INT TERM HUP
    [ -z "$child" ] || { kill "-$1" "$child" 2>/dev/null; wait "$child"; }
    exit "$2"
}
trap "pass_on INT 130" INT
trap "pass_on TERM 143" TERM
trap "pass_on HUP 129" HUP
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "$@"
}
password=
if [ "$user" != root ]; then
    # An account with sudo, as the installer makes the first one when root
    # has no password.
    if [ ! -x "$root/usr/bin/sudo" ]; then
        { in_root apt-get update -q && in_root apt-get install -y -q --no-install-recommends sudo; } \
            >"$lane_dir/sudo.log" 2>&1 || { tail -20 "$lane_dir/sudo.log" >&2; exit 1; }
    fi
    in_root id "$user" >/dev/null 2>&1 || in_root useradd -m -s /bin/bash -G sudo "$user"
    password=$(tr -dc a-z0-9 </dev/urandom | head -c 16 || true)
    echo "$user:$password" | in_root chpasswd
fi
rm -rf "$root$home/examdeck"
git clone -q "$source_dir" "$root$home/examdeck"
# The commit under test, also when it is not on a branch.
git -C "$root$home/examdeck" checkout -q "$commit"
chown -R "$(in_root id -u "$user"):$(in_root id -g "$user")" "$root$home/examdeck"
chmod 700 "$root$home"
# What the home folder and /tmp hold before the run.
# (Not the note of sudo of Debian 13 that its user has used it, which its
# first use makes.)
listing() {
    (cd "$root$1" && find . -mindepth 1 -path ./examdeck -prune -o ! -path ./.sudo_as_admin_successful -print | sort)
}
listing "$home" >"$lane_dir/home.before"
listing /tmp >"$lane_dir/tmp.before"
environment=(HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash TERM="${TERM:-dumb}" CI="${CI:-}"
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
status=0
if [ "$user" = root ]; then
    env --default-signal=INT,QUIT chroot "$root" /usr/bin/env -i "${environment[@]}" \
        /bin/bash -c "cd ~/examdeck && exec \"\$@\"" command "$@" &
    child=$!
    wait "$child" || status=$?
else
    environment[-1]=PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
    # At a terminal of its own, as typed there; the lane types the password
    # at each prompt of sudo.
    mkfifo "$lane_dir/keys" "$lane_dir/screen"
    tee "$lane_dir/terminal" <"$lane_dir/screen" &
    printf -v typed "%q " "$@"
    env --default-signal=INT,QUIT chroot "$root" /usr/bin/env -i "${environment[@]}" \
        setpriv --reuid="$user" --regid="$user" --init-groups -- \
        script -qefc "cd ~/examdeck && exec $typed" /dev/null <"$lane_dir/keys" >"$lane_dir/screen" 2>&1 &
    child=$!
    terminal=$child
    exec 7>"$lane_dir/keys"
    # (The keyboard is closed once the command, the one child of the terminal,
    # has ended: script waits for that.)
    asked=0 began=0
    while kill -0 "$terminal" 2>/dev/null; do
        prompts=$(grep -c "password for $user" "$lane_dir/terminal" 2>/dev/null || true)
        if [ "${prompts:-0}" -gt "$asked" ] && [ "$asked" -lt 3 ]; then
            sleep 0.2
            printf "%s\n" "$password" 2>/dev/null >&7 || true
            asked=$((asked + 1))
        fi
        if [ -n "$(cat "$root/proc/$terminal/task/$terminal/children" 2>/dev/null)" ]; then
            began=1
        elif [ "$began" = 1 ]; then
            exec 7>&-
        fi
        sleep 0.5
    done
    wait "$terminal" || status=$?
    exec 7>&-
    wait
fi
# What the run left in the home folder and /tmp.
left=0
for place in home:"$home" tmp:/tmp; do
    what=$(comm -13 "$lane_dir/${place%%:*}.before" <(listing "${place#*:}") | sed "s|^\\.|${place#*:}|" | head -20)
    place=${place#*:}
    if [ -n "$what" ]; then
        echo "fresh_debian: left in $place by the run:" $what >&2
        left=1
    fi
done
[ "$status" -ne 0 ] || status=$left
exit $status
'
status=0
# (Started in the background so that a signal's trap runs at once; with the
# interrupt of a terminal not ignored, as it otherwise is there.)
(
    trap - INT QUIT
    exec unshare --mount --pid --fork --propagation private --kill-child=SIGKILL -- \
        bash -c "$inside" inside "$root" "$user" "$home" "$source_dir" "$commit" "$lane_dir" "$@"
) &
ns_pid=$!
wait "$ns_pid" || status=$?
ns_pid=
exit $status
