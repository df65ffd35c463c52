#!/usr/bin/env bash
# Run as root: clones this repository into a folder only root can enter
# (under /root, mode 700) and into a path with a space, builds each clone and
# runs the test lanes there: the real-desktop lane, both compositor lanes and
# the screen-reader lane (with --full, the whole of scripts/test). Checks that
# they pass, that no account or group was added, that no process of the
# account the compositor lanes borrow (nobody) is left and that the window
# manager left no log in root's home; removes the clones at the end.
#   tests/lanes/from_any_folder.sh [--full]
# Needs git, and the packages of scripts/setup test. Takes about 10 to 20
# minutes per clone on two cores.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
full=0
[ "${1:-}" = --full ] && full=1
[ "$(id -u)" -eq 0 ] || { echo "from_any_folder: run it as root" >&2; exit 2; }
command -v git >/dev/null || { echo "from_any_folder: needs git (apt-get install git)" >&2; exit 2; }

private=$(mktemp -d /root/examdeck-check.XXXXXX)
spaced=$(mktemp -d)
cleanup() { rm -rf "$private" "$spaced"; }
trap cleanup EXIT
chmod 700 "$private"
mkdir -m 755 "$spaced/my projects"

accounts_before=$(getent passwd; getent group)
openbox_log=/root/.cache/openbox/openbox.log
log_before=$(stat -c %Y "$openbox_log" 2>/dev/null || echo none)

failed=0
check_clone() {
    local checkout=$1
    echo "from_any_folder: $checkout"
    git clone -q "$source_dir" "$checkout"
    # The commit under test, also when it is not yet on a branch.
    git -C "$checkout" checkout -q "$(git -C "$source_dir" rev-parse HEAD)"
    if [ $full = 1 ]; then
        (cd "$checkout" && scripts/test) || return 1
        return 0
    fi
    local build=$checkout/build
    cmake -S "$checkout" -B "$build" -G Ninja -DEXAMDECK_TESTS=ON -DEXAMDECK_BENCH=OFF >/dev/null
    cmake --build "$build" -j2 --target examdeck lane_programs >/dev/null
    local status=0
    export QT_QPA_PLATFORM=offscreen
    "$checkout/tests/lanes/with_desktop.sh" ctest --test-dir "$build" --output-on-failure \
        --timeout 600 -L windows || status=1
    "$checkout/tests/lanes/compositor.sh" "$build" mutter || status=1
    "$checkout/tests/lanes/compositor.sh" "$build" kwin || status=1
    "$checkout/tests/lanes/screen_reader.sh" "$build" || status=1
    unset QT_QPA_PLATFORM
    return $status
}
check_clone "$private/examdeck" || { echo "from_any_folder: failed in $private/examdeck" >&2; failed=1; }
check_clone "$spaced/my projects/examdeck" ||
    { echo "from_any_folder: failed in $spaced/my projects/examdeck" >&2; failed=1; }

if [ "$(getent passwd; getent group)" != "$accounts_before" ]; then
    echo "from_any_folder: the accounts changed:" >&2
    diff <(echo "$accounts_before") <(getent passwd; getent group) >&2 || true
    failed=1
fi
if pgrep -u nobody >/dev/null; then
    echo "from_any_folder: processes of nobody are left (this run's, or another's run at the same time):" >&2
    ps -u nobody -o pid,args >&2
    failed=1
fi
if [ "$(stat -c %Y "$openbox_log" 2>/dev/null || echo none)" != "$log_before" ]; then
    echo "from_any_folder: a window manager wrote $openbox_log (this run's, or another's run at the same time)" >&2
    failed=1
fi
[ $failed = 0 ] && echo "from_any_folder: passed from a private folder and a path with a space"
exit $failed
