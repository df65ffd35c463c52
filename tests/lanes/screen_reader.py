"""A quiz taken with the keyboard alone while Orca listens.

Runs inside a private D-Bus session (see screen_reader.sh): starts openbox,
the accessibility bus, speech-dispatcher with its silent output module,
Orca with a debug file and the program; presses keys with xdotool and reads
what Orca said from the "SPEECH OUTPUT" lines of its debug file. Every
process it starts it ends by its process id.
"""

import json
import os
import re
import subprocess
import sys
import threading
import time
import tty

WORK = os.environ["EXAMDECK_LANE_WORK"]
BUILD = os.environ["EXAMDECK_BUILD_DIR_ABS"]
ROOT = os.environ["EXAMDECK_ROOT"]
DEBUG_FILE = os.path.join(WORK, "orca-debug.out")
# Generous bounds on waiting for something that should happen; nothing is
# timed: a wait ends as soon as its condition holds.
PATIENCE = 60.0
QUIET = 1.0

processes = []


def start(args, log, **kw):
    out = open(os.path.join(WORK, log), "w")
    p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, **kw)
    processes.append(p)
    return p


def stop_all():
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
    for p in reversed(processes):
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def wait_until(condition, what):
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


# What Orca said.

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.S)


class Listener:
    def __init__(self):
        self.mark = 0

    def _text(self):
        try:
            with open(DEBUG_FILE, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def utterances(self, since=None):
        text = self._text()
        start = self.mark if since is None else since
        return [m.group(1) for m in SPEECH.finditer(text[start:])]

    def new(self):
        """Starts a new step: what is said from now on."""
        self.mark = len(self._text())

    def quiet(self):
        """Waits until the debug file has stopped growing."""
        last = -1
        still_since = time.monotonic()
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            size = os.path.getsize(DEBUG_FILE) if os.path.exists(DEBUG_FILE) else 0
            if size != last:
                last = size
                still_since = time.monotonic()
            elif time.monotonic() - still_since >= QUIET:
                return
            time.sleep(0.05)
        raise AssertionError("Orca never fell quiet")

    def heard(self, *needles):
        """Waits until every needle has been said since the step began, then
        until Orca is quiet; returns what was said."""
        def all_said():
            said = "\n".join(self.utterances())
            return all(n in said for n in needles)
        try:
            wait_until(all_said, "Orca to say " + repr(needles))
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said:\n%s"
                                 % (needles, "\n".join(self.utterances())))
        self.quiet()
        return self.utterances()


def debug_terminal():
    """Orca writes its debug file through a buffer that a terminal flushes at
    every line: hand it a pseudo-terminal and copy what arrives to
    DEBUG_FILE as it comes."""
    master, slave = os.openpty()
    tty.setraw(slave)

    def copy():
        with open(DEBUG_FILE, "ab", buffering=0) as out:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                out.write(chunk)

    threading.Thread(target=copy, daemon=True).start()
    return os.ttyname(slave)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def probe():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "examdeck":
            continue
        for win in app:
            print("WINDOW", win.getRoleName(), repr(win.name), win.getState().contains(pyatspi.STATE_SHOWING))
            for child in win:
                st = child.getState()
                print("  ", child.getRoleName(), repr(child.name), "showing" if st.contains(pyatspi.STATE_SHOWING) else "-", "visible" if st.contains(pyatspi.STATE_VISIBLE) else "-", repr(child.description[:40]))


def main():
    cfg = os.path.join(WORK, "speechd")
    os.makedirs(cfg, exist_ok=True)
    with open(os.path.join(cfg, "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                'AudioOutputMethod "alsa"\nLogLevel 2\n')
    # No sound card: ALSA's default device discards what it is given.
    with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    start(["openbox"], "openbox.log")
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "a11y-bus.log")
    start(["speech-dispatcher", "-s", "-t", "0", "-C", cfg, "-c", "unix_socket",
           "-S", "default"], "speechd.log")
    start(["orca", "--debug-file", debug_terminal()], "orca.log")
    ear = Listener()
    ear.heard("Screen reader on")
    ear.new()
    start([os.path.join(BUILD, "src", "examdeck")], "examdeck.log",
          cwd=os.path.join(ROOT, "data"))
    print("\n".join(ear.heard("I Agree")))
    steps = sys.argv[1:]
    for step in steps:
        ear.new()
        if step == "probe":
            probe()
            continue
        if step.startswith("type:"):
            type_text(step[5:])
        else:
            key(*step.split())
        ear.quiet()
        print("== " + step)
        print("\n".join(ear.utterances()))


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()
