"""A quiz taken with the keyboard alone while Orca listens.

Runs inside a private D-Bus session on a private desktop (see
screen_reader.sh): starts the accessibility bus, speech-dispatcher with its silent output module,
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
# How the lane answers the quiz's first questions (quiz_texts prints what a
# screen reader is told then): the first wrong, the next two right.
ANSWERS = "wrr"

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
        until Orca is quiet; returns what was said. A needle is a text Orca
        says, or a control or window (Named) that Orca announces."""
        def all_said():
            said = self.utterances()
            joined = "\n".join(said)
            return all(n.announced_in(said) if isinstance(n, Named) else n in joined
                       for n in needles)
        try:
            wait_until(all_said, "Orca to say " + repr(needles))
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said:\n%s"
                                 % (needles, "\n".join(self.utterances())))
        self.quiet()
        for n in needles:
            if isinstance(n, Named):
                n.check_exposed()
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


# What the program exposes to assistive technology, read over AT-SPI.

def app_windows():
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "examdeck":
            return [w for w in app]
    return []


def role(*names):
    """The AT-SPI roles of a kind of control, as pyatspi names them (a newer
    AT-SPI has ROLE_BUTTON for a push button)."""
    import pyatspi
    return tuple(getattr(pyatspi, n) for n in names if hasattr(pyatspi, n))


BUTTON = ("ROLE_PUSH_BUTTON", "ROLE_BUTTON")
CHECK_BOX = ("ROLE_CHECK_BOX",)
RADIO_BUTTON = ("ROLE_RADIO_BUTTON",)
TYPING_BOX = ("ROLE_TEXT", "ROLE_ENTRY")
FRAME = ("ROLE_FRAME",)
DIALOG = ("ROLE_DIALOG",)
WINDOWS = FRAME + DIALOG


def focused_object():
    """The control of the program's active window that has the focus."""
    import pyatspi

    def find(obj, depth):
        if obj is None or depth > 12:
            return None
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
        for child in obj:
            found = find(child, depth + 1)
            if found is not None:
                return found
        return None
    for w in app_windows():
        if w.getState().contains(pyatspi.STATE_ACTIVE):
            return find(w, 0)
    return None


class Named:
    """A control or window that Orca announces: Orca says its name (an
    utterance that begins with it, its role words after it, in whatever words
    Orca's version has for the role), and over AT-SPI the program shows it
    with that name and one of the roles: the window active, the control
    focused."""

    def __init__(self, name, roles):
        self.name = name
        self.roles = roles

    def __repr__(self):
        return "%r (%s)" % (self.name, " or ".join(self.roles))

    def announced_in(self, said):
        return any(u.strip().startswith(self.name) for u in said)

    def index_in(self, said):
        return next(i for i, u in enumerate(said) if u.strip().startswith(self.name))

    def is_window(self):
        return set(self.roles) <= set(WINDOWS)

    def exposed(self):
        import pyatspi
        if self.is_window():
            return any(w.name == self.name and w.getRole() in role(*self.roles)
                       and w.getState().contains(pyatspi.STATE_ACTIVE) for w in app_windows())
        obj = focused_object()
        return obj is not None and obj.name == self.name and obj.getRole() in role(*self.roles)

    def check_exposed(self):
        try:
            wait_until(self.exposed, "AT-SPI to show " + repr(self))
        except AssertionError:
            obj = focused_object()
            raise AssertionError("over AT-SPI, %r is not shown; the focus is on %s" % (
                self, "nothing" if obj is None else "%r, %s" % (obj.name, obj.getRoleName())))


def shown_window(name):
    import pyatspi

    def find():
        for w in app_windows():
            if w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return wait_until(find, "a shown window named " + repr(name))


def children(window):
    return {c.name: c for c in window}


def showing(obj):
    import pyatspi
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def accessibility_bus_ready():
    """Whether the accessibility bus is there for every kind of client: its
    address on the X server's root window and from the session bus's
    org.a11y.Bus, and its registry answering on it."""
    from gi.repository import Gio, GLib
    if "AT_SPI_BUS" not in subprocess.run(["xprop", "-root", "AT_SPI_BUS"],
                                          capture_output=True, text=True).stdout:
        return False
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address, = session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 5000, None).unpack()
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                          "org.freedesktop.DBus.Peer", "Ping", None, None,
                          Gio.DBusCallFlags.NONE, 5000, None)
        finally:
            bus.close_sync(None)
    except GLib.Error:
        return False
    return True


# The user's keyboard.

class Student:
    def __init__(self, ear):
        self.ear = ear

    def press(self, *keys, expect=()):
        """Presses keys; waits for what Orca must say, or for quiet."""
        self.ear.new()
        key(*keys)
        if expect:
            return self.ear.heard(*expect)
        self.ear.quiet()
        return self.ear.utterances()

    def move_to(self, key_name, control, limit=20):
        """Presses key_name until Orca announces the control (Named) and
        AT-SPI shows the focus on it."""
        for _ in range(limit):
            said = self.press(key_name)
            if control.announced_in(said) and control.exposed():
                return said
        raise AssertionError("%s never reached %r" % (key_name, control))

    def title(self, expected):
        """The screen reader's read-title-bar command (Insert+KP_Enter)."""
        self.ear.new()
        subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "keyup", "Insert"],
                       check=True)
        return self.ear.heard(expected)


def checked(obj):
    import pyatspi
    return obj is not None and obj.getState().contains(pyatspi.STATE_CHECKED)


def said_once(said, text):
    """The text is said, and never twice for one control: a screen reader
    may also tell it on a control that the focus passes on its way (Orca 48
    does now and then on NEXT, as the quiz window comes back from the answer
    window before the focus moves to the typing box), each after that
    control's name."""
    joined = "\n".join(said)
    lines = joined.split("\n")
    at = [i for i, line in enumerate(lines) if text in line]
    after = [lines[i - 1] if i > 0 else "" for i in at]
    assert at and joined.count(text) == len(at) and len(set(after)) == len(after) and \
        all(text not in name for name in after), \
        "expected %r once for each control in:\n%s" % (text, joined)


def take_steps(you, record, steps, expect=()):
    """Takes the steps of the tests' quiz driver (quiz_texts prints them) by
    their keys: Orca names each choice the focus lands on and says it is
    checked once pressed; a typing step types its text. The last step's
    keys wait for expect; what was said then is returned."""
    said = []
    for i, step in enumerate(steps):
        last = i == len(steps) - 1
        if step["text"]:
            you.ear.new()
            type_text(step["text"])
            you.ear.quiet()
        if step["row"]:
            *moves, press = step["keys"]
            you.press(*moves, expect=(record["choices"][step["row"] - 1]["text"],))
            said = you.press(press, expect=expect if last and expect else ("checked",))
        elif step["keys"]:
            said = you.press(*step["keys"], expect=expect if last else ())
    return said


def fill(template, *values):
    """A text of the program with its %1, %2, ... filled in."""
    for i, value in reversed(list(enumerate(values, 1))):
        template = template.replace("%%%d" % i, str(value))
    return template


def take_the_quiz(ear, bank):
    n = bank["questions_per_quiz"]
    W = bank["words"]

    def button(where):
        return Named(W[where], BUTTON)

    def window(where, roles=FRAME):
        return Named(W[where], roles)

    q1, q2, q3, q4 = bank["records"][:4]
    assert not q1["fill_in"] and q2["fill_in"] and not q3["fill_in"] and q4["fill_in"]
    you = Student(ear)
    letters = "ABCDEF"

    def correct(record):
        return [(letters[i], c["text"]) for i, c in enumerate(record["choices"]) if c["correct"]]

    # The start window, then the setup window.
    you.press("space", expect=(window("pick_a_quiz"), button("pick_a_quiz.Command1")))
    for option in ("pick_a_quiz.random_answers", "pick_a_quiz.random_questions"):
        you.move_to("shift+Tab", Named(W[option], CHECK_BOX))
        if checked(focused_object()):
            you.press("space", expect=("not checked",))
            assert not checked(focused_object()), option
    you.move_to("shift+Tab", Named(W["pick_a_quiz.which_quiz_4"], RADIO_BUTTON))
    you.press("space", expect=("selected",))
    assert checked(focused_object()), "Quiz 4 not chosen"
    you.move_to("Tab", button("pick_a_quiz.Command1"))

    # Question 1, multiple choice: spoken unasked as the quiz window opens.
    said = you.press("space", expect=(button("quest.NextButton"), q1["question"]))
    said_once(said, q1["told"])
    # (no score before the first answer)
    score_words = [w.strip() for w in re.split(r"%\d", W["words.score_so_far"]) if w.strip()]
    assert not any(all(w in u for w in score_words) for u in said), said
    said = you.title(W["quest"])
    said = you.press("KP_Enter", expect=(q1["question"],))
    assert any(q1["told"] in u for u in said), said

    # The six rows tell the truth about what is on the screen.
    quest = children(shown_window(W["quest"]))
    for i in range(6):
        toggle = quest[W["quest.QChoice_%d@name" % (i + 1)]]
        assert showing(toggle) == (i < len(q1["choices"])), (letters[i], showing(toggle))
        if i < len(q1["choices"]):
            assert toggle.description == q1["choices"][i]["text"], toggle.description

    # A wrong answer, by the keys of the tests' quiz driver, then NEXT.
    said = take_steps(you, q1, q1["wrong"],
                      (window("theanswer", DIALOG), button("theanswer.Closeb"), W["words.wrong"]))
    said_once(said, q1["verdict_told"])
    you.title(W["theanswer"])
    answer = shown_window(W["theanswer"])
    assert answer.getRole() in role(*DIALOG), answer.getRoleName()

    # Question 2, fill-in, after the answer window closes.
    said = you.press(*bank["close_answer"]["keys"],
                     expect=(Named(W["quest.abox_1@name#fill_in"], TYPING_BOX), q2["question"]))
    said_once(said, q2["told"])

    # Question 3, multiple choice, after a right typed answer.
    said = take_steps(you, q2, q2["right"], (button("quest.NextButton"), q3["question"]))
    said_once(said, q3["told"])
    quest = children(shown_window(W["quest"]))
    for i in range(6):
        shown = i < len(q3["choices"])
        assert showing(quest[W["quest.QChoice_%d@name" % (i + 1)]]) == shown, letters[i]
        assert showing(quest[W["quest.abox_%d@name" % (i + 1)]]) == shown, letters[i]

    # A right answer: exactly the correct choices, NEXT later.
    *choose, next_step = q3["right"]
    take_steps(you, q3, choose)
    assert [s["row"] for s in choose] == [ord(l) - ord("A") + 1 for l, _ in correct(q3)], choose

    # Its exhibit and its diagram say their captions; the exhibit its text.
    you.move_to("Tab", button("quest.exhibitbutton_1"))
    said = you.press("space", expect=(window("Exhibit"), button("Exhibit.Command1"),
                                      W["words.exhibit_follows"].strip()))
    assert shown_window(W["Exhibit"]).getRole() in role(*FRAME)
    you.press("Escape")
    # The diagram is told in words after the window's name: a fact from
    # the description beside the picture, said once.
    you.move_to("shift+Tab", button("quest.diagrambutton_1"))
    fact = "Router A dials Router C at 5552000"
    said = you.press("space", expect=(window("Diagram"), button("Diagram.Command1"), fact))
    said_once(said, fact)
    assert window("Diagram").index_in(said) < next(
        i for i, u in enumerate(said) if fact in u), said
    diagram = shown_window(W["Diagram"])
    assert diagram.getRole() in role(*FRAME)
    assert fact in children(diagram)[W["Diagram.Image1@name"]].description
    you.press("Escape")

    said = take_steps(you, q3, [next_step], (q4["question"],))
    said_once(said, q4["told"])

    # Quit Test: the result, then the start window again.
    *reach, press = q4["quit"]["keys"]
    you.press(*reach, expect=(button("quest.quitquiz"),))
    # The answers right of the quiz's questions: the score and the whole
    # percentage.
    right = ANSWERS.count("r")
    score = W["words.right_total"] + fill(W["figure.score"], right, n)
    percent = W["words.percent_right"] + fill(W["figure.percent"], 100 * right // n)
    said = you.press(press, expect=(W["words.completed"], score, percent))
    you.press("space", expect=(Named(bank["title"], FRAME), button("Welcome.Start_Quiz")))


def start_orca():
    """Starts Orca and waits until it says it is on. On a busy machine its
    start has once hung before it said anything: then it is stopped and
    started once more, and what it logged is shown."""
    for attempt in (1, 2):
        orca = start(["orca", "--debug-file", debug_terminal()], "orca-%d.log" % attempt)
        ear = Listener()
        ear.new()
        try:
            ear.heard("Screen reader on")
        except AssertionError:
            with open(os.path.join(WORK, "orca-%d.log" % attempt), errors="replace") as f:
                sys.stderr.write("Orca did not start; its log ends:\n" + f.read()[-2000:] + "\n")
            if attempt == 2:
                raise
            orca.terminate()
            try:
                orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait()
            continue
        ear.new()
        return ear


def main():
    bank = json.loads(subprocess.run(
        [os.path.join(BUILD, "tests", "quiz_texts"), "4", "4", ANSWERS],
        check=True, capture_output=True, text=True).stdout)
    cfg = os.path.join(WORK, "speechd")
    os.makedirs(cfg, exist_ok=True)
    with open(os.path.join(cfg, "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                'AudioOutputMethod "alsa"\nLogLevel 2\n')
    # No sound card: ALSA's default device discards what it is given.
    with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "a11y-bus.log")
    # Whatever starts before the accessibility bus is ready finds none and
    # does without: the tests' program, Orca, the program, this lane's AT-SPI.
    wait_until(accessibility_bus_ready, "the accessibility bus")
    start(["speech-dispatcher", "-s", "-t", "0", "-C", cfg, "-c", "unix_socket",
           "-S", "default"], "speechd.log")
    # Before Orca starts: the accessibility events of the windows, caught in
    # the program with the accessibility bus there to switch them on.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               EXAMDECK_REQUIRE_ACCESSIBILITY="1")
    subprocess.run([os.path.join(BUILD, "tests", "test_accessibility"),
                    "--gtest_filter=screen_reader.*", "--gtest_brief=1"],
                   env=env, cwd=os.path.join(ROOT, "tests"), check=True)
    ear = start_orca()
    start([os.path.join(BUILD, "src", "examdeck")], "examdeck.log",
          cwd=os.path.join(ROOT, "data"))
    ear.heard(Named(bank["title"], FRAME), Named(bank["words"]["Welcome.Start_Quiz"], BUTTON))
    take_the_quiz(ear, bank)
    print("screen reader lane: passed")


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()
