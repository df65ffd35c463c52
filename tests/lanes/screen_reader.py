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


# What the program exposes to assistive technology, read over AT-SPI.

def app_windows():
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "examdeck":
            return [w for w in app]
    return []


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

    def move_to(self, key_name, needle, limit=20):
        """Presses key_name until Orca names the control that needle names."""
        for _ in range(limit):
            said = self.press(key_name)
            if any(needle in u for u in said):
                return said
        raise AssertionError("%s never reached %r" % (key_name, needle))

    def title(self, expected):
        """The screen reader's read-title-bar command (Insert+KP_Enter)."""
        self.ear.new()
        subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "keyup", "Insert"],
                       check=True)
        return self.ear.heard(expected)


def said_once(said, text):
    joined = "\n".join(said)
    assert joined.count(text) == 1, "expected %r once in:\n%s" % (text, joined)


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


def sentence(text):
    """A part of a spoken text as the program ends it: with a full stop."""
    text = text.strip()
    return text if text[-1:] in ".?!:" else text + "."


def take_the_quiz(ear, bank):
    n = bank["questions_per_quiz"]
    W = bank["words"]

    def button(where):
        return W[where] + " push button"

    def question_said(number, record, score=None):
        parts = [sentence(fill(W["words.question_of"], number, n))]
        if score:
            parts.append(sentence(fill(W["words.score_so_far"], *score)))
        parts.append(record["question"])
        if record["fill_in"]:
            parts.append(sentence(W["words.type_the_answer"]))
        else:
            parts.append(sentence(fill(W["words.choices"], len(record["choices"]))))
        return " ".join(parts)
    q1, q2, q3, q4 = bank["records"][:4]
    assert not q1["fill_in"] and q2["fill_in"] and not q3["fill_in"] and q4["fill_in"]
    you = Student(ear)
    letters = "ABCDEF"

    def correct(record):
        return [(letters[i], c["text"]) for i, c in enumerate(record["choices"]) if c["correct"]]

    # The start window, then the setup window.
    you.press("space", expect=(W["pick_a_quiz"] + " frame", button("pick_a_quiz.Command1")))
    for option in (W["pick_a_quiz.random_answers"] + " check box",
                   W["pick_a_quiz.random_questions"] + " check box"):
        said = you.move_to("shift+Tab", option)
        if not any(option + " not checked" in u for u in said):
            you.press("space", expect=("not checked",))
    you.move_to("shift+Tab", W["pick_a_quiz.which_quiz_4"])
    you.press("space", expect=("selected",))
    you.move_to("Tab", button("pick_a_quiz.Command1"))

    # Question 1, multiple choice: spoken unasked as the quiz window opens.
    said = you.press("space", expect=(button("quest.NextButton"), q1["question"]))
    said_once(said, question_said(1, q1))
    # (no score before the first answer)
    score_words = [w.strip() for w in re.split(r"%\d", W["words.score_so_far"]) if w.strip()]
    assert not any(all(w in u for w in score_words) for u in said), said
    said = you.title(W["quest"])
    said = you.press("KP_Enter", expect=(q1["question"],))
    assert any(u.startswith(sentence(fill(W["words.question_of"], 1, n))) for u in said), said

    # The six rows tell the truth about what is on the screen.
    quest = children(shown_window(W["quest"]))
    for i in range(6):
        toggle = quest[W["quest.QChoice_%d@name" % (i + 1)]]
        assert showing(toggle) == (i < len(q1["choices"])), (letters[i], showing(toggle))
        if i < len(q1["choices"]):
            assert toggle.description == q1["choices"][i]["text"], toggle.description

    # A wrong answer, by the keys of the tests' quiz driver, then NEXT.
    said = take_steps(you, q1, q1["wrong"],
                      (W["theanswer"] + " dialog", button("theanswer.Closeb"), W["words.wrong"]))
    (letter, text), = correct(q1)
    said_once(said, "%s %s%s, %s %s" % (sentence(W["words.wrong"]), W["words.the_correct_answers"],
                                        letter, sentence(text), q1["explanation"]))
    you.title(W["theanswer"])
    answer = shown_window(W["theanswer"])
    assert answer.getRoleName() == "dialog", answer.getRoleName()

    # Question 2, fill-in, after the answer window closes.
    said = you.press(*bank["close_answer"]["keys"],
                     expect=(W["quest.abox_1@name#fill_in"] + " text", q2["question"]))
    said_once(said, question_said(2, q2, (0, 1, 0)))

    # Question 3, multiple choice, after a right typed answer.
    said = take_steps(you, q2, q2["right"], (button("quest.NextButton"), q3["question"]))
    said_once(said, question_said(3, q3, (1, 2, 50)))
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
    said = you.press("space", expect=(W["Exhibit"] + " frame", button("Exhibit.Command1"),
                                      W["words.exhibit_follows"].strip()))
    assert shown_window(W["Exhibit"]).getRoleName() == "frame"
    you.press("Escape")
    # The diagram is told in words after the window's name: a fact from
    # the description beside the picture, said once.
    you.move_to("shift+Tab", button("quest.diagrambutton_1"))
    fact = "Router A dials Router C at 5552000"
    said = you.press("space", expect=(W["Diagram"] + " frame", button("Diagram.Command1"), fact))
    said_once(said, fact)
    joined = "\n".join(said)
    assert joined.index(W["Diagram"] + " frame") < joined.index(fact), joined
    diagram = shown_window(W["Diagram"])
    assert diagram.getRoleName() == "frame"
    assert fact in children(diagram)[W["Diagram.Image1@name"]].description
    you.press("Escape")

    said = take_steps(you, q3, [next_step], (q4["question"],))
    said_once(said, question_said(4, q4, (2, 3, 66)))

    # Quit Test: the result, then the start window again.
    *reach, press = q4["quit"]["keys"]
    you.press(*reach, expect=(button("quest.quitquiz"),))
    said = you.press(press, expect=(W["words.completed"],))
    joined = " ".join(said)
    assert "2/ %d" % n in joined and "3%" in joined, joined
    you.press("space", expect=(bank["title"] + " frame", button("Welcome.Start_Quiz")))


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
        [os.path.join(BUILD, "tests", "quiz_texts"), "4", "4"],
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
    ear.heard(bank["title"] + " frame", bank["words"]["Welcome.Start_Quiz"] + " push button")
    assert shown_window(bank["title"]).getRoleName() == "frame"
    take_the_quiz(ear, bank)
    print("screen reader lane: passed")


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()
