#!/usr/bin/env bash
# Interrupts scripts/test in the middle of stages, as a developer does, and
# checks that the whole run ends: within a few seconds, with the exit status
# of the signal (130 for Ctrl+C, 143 for SIGTERM), one line saying it was
# interrupted, and nothing left 5 seconds later: no process of the run (each
# carries EXAMDECK_TEST_RUN, which starts with the pid of scripts/test), no
# temporary folder of the run, no X server's lock or socket whose server is
# gone, nothing new in /tmp (run it where no one else works at the same time,
# or read that part with care).
#   tests/lanes/interrupt_check.sh [BUILD_DIR]
# Each stage is interrupted twice: by SIGINT to the run's whole process group
# (Ctrl+C in a terminal) and by SIGTERM to scripts/test alone, a few seconds
# after the stage's first line. EXAMDECK_INTERRUPT_STAGES (lines of seconds
# and a stage's name: "10 the KWin lane") changes which and when. Takes some minutes; needs the packages of scripts/setup test and the
# build (scripts/test builds what is missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
# Seconds after the stage's first line, then the stage's name.
stages=${EXAMDECK_INTERRUPT_STAGES:-"3 the offscreen tests
10 the real-desktop lane
10 the mutter lane
10 the screen-reader lane"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The X servers' locks and sockets whose server no longer runs (no process
# of that number, nothing bound to the socket).
stale_x_files() {
    local lock pid socket
    for lock in /tmp/.X[0-9]*-lock; do
        [ -e "$lock" ] || continue
        pid=$(tr -dc 0-9 <"$lock" 2>/dev/null || true)
        [ -n "$pid" ] && [ -e "/proc/$pid" ] || echo "$lock"
    done
    for socket in /tmp/.X11-unix/X[0-9]*; do
        [ -e "$socket" ] || continue
        grep -q " $socket\$" /proc/net/unix || echo "$socket"
    done
}
# What /tmp and the X servers' socket folder hold. On a machine where others
# work at the same time, what they add shows here too.
tmp_entries() { (cd /tmp && ls -Ad -- * .[!.]* .X11-unix/* 2>/dev/null | sort) || true; }
run_folders() { ls -d "${TMPDIR:-/tmp}"/examdeck-test.* 2>/dev/null || true; }
processes_of() {
    grep -lsz "^EXAMDECK_TEST_RUN=$1\." /proc/[0-9]*/environ |
        sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
}

failed=0
check() {
    local stage=$1 signal=$2 log=$work/run.log
    local stale_before folders_before tmp_before
    stale_before=$(stale_x_files)
    folders_before=$(run_folders)
    tmp_before=$(tmp_entries)
    # In a process group of its own, as a terminal starts a command, and with
    # SIGINT and SIGTERM doing what they do there (a command started in the
    # background of a script would ignore SIGINT).
    (cd "$root" && exec setsid env --default-signal=INT,TERM EXAMDECK_SANITIZE=0 EXAMDECK_BUILD_DIR="$build" \
        EXAMDECK_TEST_ONLY="^$stage\$" scripts/test) >"$log" 2>&1 &
    local run=$!
    until grep -qxF "== $stage" "$log"; do
        kill -0 "$run" 2>/dev/null || { echo "interrupt_check: scripts/test ended before $stage:" >&2; tail -5 "$log" >&2; failed=1; return; }
        sleep 0.5
    done
    sleep "$after"
    local sent=${EPOCHREALTIME/./}
    if [ "$signal" = INT ]; then kill -INT -- "-$run"; else kill -TERM "$run"; fi
    local status=0
    wait "$run" || status=$?
    local took=$(((${EPOCHREALTIME/./} - sent) / 100000)) # tenths of a second
    sleep 5
    local problems=()
    local expected=130
    [ "$signal" = INT ] || expected=143
    [ "$status" -eq "$expected" ] || problems+=("exit status $status, not $expected")
    [ "$took" -lt 100 ] || problems+=("took $((took / 10)).$((took % 10)) s to end")
    [ "$(grep -c 'interrupted' "$log")" -eq 1 ] && tail -1 "$log" | grep -q 'interrupted' ||
        problems+=("its last line: $(tail -1 "$log")")
    local left
    left=$(processes_of "$run")
    # shellcheck disable=SC2086
    [ -z "$left" ] || problems+=("processes left: $(ps -o pid=,args= -p $(echo $left | tr ' ' ,) | tr '\n' ';')")
    left=$(comm -13 <(echo "$folders_before" | sort) <(run_folders | sort))
    [ -z "$left" ] || problems+=("folders left: $left")
    left=$(comm -13 <(echo "$stale_before" | sort) <(stale_x_files | sort))
    [ -z "$left" ] || problems+=("X server files left: $left")
    left=$(comm -13 <(echo "$tmp_before") <(tmp_entries) | tr '\n' ' ')
    [ -z "$left" ] || problems+=("new in /tmp: $left")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "interrupt_check: SIG$signal in $stage: ended in $((took / 10)).$((took % 10)) s with $status, nothing left"
    else
        echo "interrupt_check: SIG$signal in $stage: $(printf '%s; ' "${problems[@]}")" >&2
        tail -3 "$log" >&2
        failed=1
    fi
}

while read -r after stage; do
    [ -n "$stage" ] || continue
    check "$stage" INT
    check "$stage" TERM
done <<<"$stages"
[ $failed -eq 0 ] && echo "interrupt_check: every interrupted run ended and left nothing"
exit $failed
