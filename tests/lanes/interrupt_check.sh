#!/usr/bin/env bash
# Runs scripts/test at a terminal (a pseudo-terminal of its own, made by
# script), interrupts it in the middle of stages as a developer does, and
# checks that the whole run ends: within a few seconds, with the exit status
# of the signal (130 for Ctrl+C, 143 for SIGTERM), with the one line it
# promises ("scripts/test: interrupted during STAGE; ...") as the only line
# printed after the interruption (the terminal's own echo of Ctrl+C, "^C",
# aside), and nothing left 5 seconds later: no process of the run (each
# carries EXAMDECK_TEST_RUN, which starts with the pid of scripts/test), no
# temporary folder of the run, no X server's lock or socket whose server is
# gone, nothing new in /tmp (run it where no one else works at the same time,
# or read that part with care).
#   tests/lanes/interrupt_check.sh [BUILD_DIR]
# Each stage is interrupted twice: by Ctrl+C typed at the terminal and by
# SIGTERM to scripts/test alone, a few seconds after the stage's first line.
# EXAMDECK_INTERRUPT_STAGES (lines of seconds and a stage's name: "10 the
# KWin lane") changes which and when.
#
# As root, it first checks the set-up with a package to install: it removes
# one small test package (xdotool, or EXAMDECK_INTERRUPT_PACKAGE), which the
# set-up installs again, and checks
#   - that a run at the terminal goes through the set-up and the build and
#     ends with its count as its last line (the package manager, at a
#     terminal, must not stop it), with the package installed again;
#   - that Ctrl+C and SIGTERM while the package manager runs (a second after
#     the set-up's first line, and as it unpacks the package) end the run as
#     above, and that scripts/setup run afterwards installs the package and
#     leaves the package manager with nothing unfinished.
# EXAMDECK_INTERRUPT_PACKAGE=none leaves that part out.
#
# Takes some minutes; needs the packages of scripts/setup test and the build
# (scripts/test builds what is missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
# Seconds after the stage's first line, then the stage's name.
stages=${EXAMDECK_INTERRUPT_STAGES:-"3 the offscreen tests
10 the real-desktop lane
10 the mutter lane
10 the screen-reader lane"}
package=${EXAMDECK_INTERRUPT_PACKAGE:-xdotool}
# How long a run that is not interrupted may take: the set-up, and the build
# should it have to be made.
run_limit=${EXAMDECK_INTERRUPT_RUN_LIMIT:-1800}

command -v script >/dev/null ||
    { echo "interrupt_check: needs script (util-linux) for a terminal of its own" >&2; exit 2; }
work=$(mktemp -d)
log=$work/run.log
test_pid=
run=
# A run still going (one that did not end in time) is stopped as a
# developer would: SIGTERM to scripts/test, and what was stopped goes on.
stop_run() {
    exec 7>&-
    if [ -n "$run" ] && kill -0 "$run" 2>/dev/null; then
        [ -z "$test_pid" ] || kill -TERM "$test_pid" 2>/dev/null || true
        for pid in $(processes_of "$test_pid"); do kill -CONT "$pid" 2>/dev/null || true; done
        wait "$run" 2>/dev/null || true
    fi
}
trap 'stop_run; rm -rf "$work"' EXIT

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
    [ -n "$1" ] || return 0
    grep -lsz "^EXAMDECK_TEST_RUN=$1\." /proc/[0-9]*/environ |
        sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
}
# The run's output as the terminal showed it, from a byte on: lines without
# the terminal's carriage returns and its echo of Ctrl+C, empty ones left out.
output_from() { tail -c "+$(($1 + 1))" "$log" | tr -d '\r' | sed 's/\^C//g' | grep -v '^$' || true; }

# Starts scripts/test with the given settings (NAME=VALUE...) at a terminal
# of its own, as typed there: run is the terminal's pid (script), test_pid
# scripts/test's; what the terminal shows goes to the log, and what is
# written to file descriptor 7 is typed on its keyboard. SIGINT and SIGTERM
# do in the run what they do for a command typed at a terminal (a command
# started in the background of a script would ignore SIGINT).
start_at_terminal() {
    rm -f "$work/keys" "$work/pid"
    mkfifo "$work/keys"
    local command
    printf -v command 'cd %q && echo $$ >%q && exec env --default-signal=INT,TERM,HUP %s scripts/test' \
        "$root" "$work/pid" "${*@Q}"
    script -qefc "$command" /dev/null <"$work/keys" >"$log" 2>&1 &
    run=$!
    exec 7>"$work/keys"
    test_pid=
    for _ in $(seq 100); do
        test_pid=$(cat "$work/pid" 2>/dev/null || true)
        [ -z "$test_pid" ] || return 0
        sleep 0.1
    done
    echo "interrupt_check: scripts/test did not start at the terminal:" >&2
    output_from 0 | tail -5 >&2
    exit 1
}
# Waits until the run prints a line that matches (grep -E); fails when the
# run ends first.
wait_for_line() {
    until output_from 0 | grep -qE "$1"; do
        kill -0 "$run" 2>/dev/null || return 1
        sleep 0.05
    done
}

failed=0
# Interrupts scripts/test in STAGE by SIGNAL (INT: Ctrl+C typed at its
# terminal; TERM: to scripts/test alone), AFTER seconds after the line that
# matches AT (the stage's first line when not given), and checks that it
# ended and left nothing.
check() {
    local stage=$1 signal=$2 after=$3 at=${4:-}
    [ -n "$at" ] || at="^== $stage\$"
    local stale_before folders_before tmp_before
    stale_before=$(stale_x_files)
    folders_before=$(run_folders)
    tmp_before=$(tmp_entries)
    start_at_terminal EXAMDECK_SANITIZE=0 EXAMDECK_BUILD_DIR="$build" EXAMDECK_TEST_ONLY="^$stage\$"
    if ! wait_for_line "$at"; then
        echo "interrupt_check: scripts/test ended before $stage:" >&2
        output_from 0 | tail -5 >&2
        failed=1
        return
    fi
    sleep "$after"
    local shown sent=${EPOCHREALTIME/./}
    shown=$(stat -c %s "$log")
    if [ "$signal" = INT ]; then printf '\003' >&7; else kill -TERM "$test_pid"; fi
    local status=0
    wait "$run" || status=$?
    local took=$(((${EPOCHREALTIME/./} - sent) / 100000)) # tenths of a second
    exec 7>&-
    sleep 5
    local problems=()
    local expected=130
    [ "$signal" = INT ] || expected=143
    [ "$status" -eq "$expected" ] || problems+=("exit status $status, not $expected")
    [ "$took" -lt 100 ] || problems+=("took $((took / 10)).$((took % 10)) s to end")
    # After the interruption: its line, last and once. A line of the stage
    # that was on its way may come before it, but nothing that an
    # interruption provokes (a shell's note of a process it lost, an error).
    local promised="scripts/test: interrupted during $stage; stopped all it had started"
    local printed others
    printed=$(output_from "$shown")
    others=$(grep -vxF "$promised" <<<"$printed" || true)
    [ "$(tail -1 <<<"$printed")" = "$promised" ] && [ "$(grep -cxF "$promised" <<<"$printed")" -eq 1 ] ||
        problems+=("its last line: $(tail -1 <<<"$printed")")
    if [ "$(grep -c . <<<"$others")" -gt 1 ] ||
        grep -qiE 'killed|terminated|line [0-9]+:|no such file|error|warning|fail|interrupt|abort|signal|core dumped|exception' <<<"$others"; then
        problems+=("printed after the interruption: $(tr '\n' ';' <<<"$others")")
    fi
    local left
    left=$(processes_of "$test_pid")
    # shellcheck disable=SC2046,SC2086
    [ -z "$left" ] || problems+=("processes left: $(ps -o pid=,stat=,args= -p $(echo $left | tr ' ' ,) | tr '\n' ';')")
    left=$(comm -13 <(echo "$folders_before" | sort) <(run_folders | sort))
    [ -z "$left" ] || problems+=("folders left: $left")
    left=$(comm -13 <(echo "$stale_before" | sort) <(stale_x_files | sort))
    [ -z "$left" ] || problems+=("X server files left: $left")
    left=$(comm -13 <(echo "$tmp_before") <(tmp_entries) | tr '\n' ' ')
    [ -z "$left" ] || problems+=("new in /tmp: $left")
    local what=SIGTERM
    [ "$signal" = TERM ] || what=Ctrl+C
    if [ ${#problems[@]} -eq 0 ]; then
        echo "interrupt_check: $what in $stage: ended in $((took / 10)).$((took % 10)) s with $status, one line, nothing left"
    else
        echo "interrupt_check: $what in $stage: $(printf '%s; ' "${problems[@]}")" >&2
        output_from 0 | tail -4 >&2
        failed=1
    fi
}

package_installed() { [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ]; }
remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$package" >"$work/remove.log" 2>&1 ||
        { echo "interrupt_check: could not remove $package:" >&2; tail -3 "$work/remove.log" >&2; exit 1; }
}
# The set-up with a package to install: a whole run at the terminal, then
# interrupted while the package manager runs.
check_setup() {
    remove_package
    local limit=$run_limit status=0 started=$SECONDS
    start_at_terminal EXAMDECK_SANITIZE=0 EXAMDECK_BUILD_DIR="$build" EXAMDECK_TEST_ONLY='^$'
    while kill -0 "$run" 2>/dev/null && [ $((SECONDS - started)) -lt "$limit" ]; do sleep 1; done
    if kill -0 "$run" 2>/dev/null; then
        echo "interrupt_check: the run at a terminal with $package to install did not end within $limit s; its processes:" >&2
        # shellcheck disable=SC2046
        ps -o pid=,stat=,wchan:24=,args= -p $(processes_of "$test_pid" | tr '\n' , | sed 's/,$//') >&2 || true
        output_from 0 | tail -3 >&2
        stop_run
        failed=1
    else
        wait "$run" || status=$?
        exec 7>&-
        local last
        last=$(output_from 0 | tail -1)
        if [ "$status" -eq 0 ] && [[ $last =~ ^examdeck:\ [0-9]+\ passed,\ 0\ failed$ ]] && package_installed; then
            echo "interrupt_check: a run at a terminal with $package to install ended in $((SECONDS - started)) s with its count"
        else
            echo "interrupt_check: the run at a terminal with $package to install: exit status $status, last line: $last$(package_installed || echo "; $package not installed")" >&2
            failed=1
        fi
    fi
    # Interrupted a second after the set-up's first line (the package lists
    # are read), and as the package is unpacked (the next set-up has it
    # half unpacked to finish).
    local signal when
    for when in "1 ^installing:" "0 ^Unpacking $package "; do
        for signal in INT TERM; do
            remove_package
            check "the set-up" "$signal" "${when%% *}" "${when#* }"
            if (cd "$root" && scripts/setup test) >"$work/setup.log" 2>&1 && package_installed &&
                [ -z "$(dpkg --audit 2>&1)" ] && [ -z "$(ls -A /var/lib/dpkg/updates)" ]; then
                echo "interrupt_check: scripts/setup after it installed $package, the package manager's work finished"
            else
                echo "interrupt_check: scripts/setup after the interrupted set-up:" >&2
                tail -5 "$work/setup.log" >&2
                dpkg --audit >&2 || true
                failed=1
            fi
        done
    done
}

if [ "$package" = none ]; then
    :
elif [ "$(id -u)" -ne 0 ]; then
    echo "interrupt_check: the set-up with a package to install is checked only as root (it removes $package)"
elif ! package_installed; then
    echo "interrupt_check: $package is not installed: the set-up with a package to install is left out (scripts/setup test installs it)"
else
    check_setup
fi
while read -r after stage; do
    [ -n "$stage" ] || continue
    check "$stage" INT "$after"
    check "$stage" TERM "$after"
done <<<"$stages"
[ $failed -eq 0 ] && echo "interrupt_check: every interrupted run ended and left nothing"
exit $failed
