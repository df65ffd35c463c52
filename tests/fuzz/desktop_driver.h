#pragma once

// Drives the program on a real X server with a window manager as a user's
// hands do, from outside: keys and pointer through the X server, closes and
// resizes through the window manager, with random gaps in which the
// program's event loop runs freely. The program runs in this process; its
// invariants are checked after every action and its gap.
//
// The choice of actions follows the seed; their timing is real, so that a
// replay of a list may take another course than the run that recorded it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace examdeck::fuzz {

// One thing a user's hands did, named by the window (and control) it was
// done to, with the time left to the program afterwards.
struct desktop_action {
    enum class kind { click, press, move, release, key, keys, resize, close, restore, pause };
    kind what = kind::click;
    QString window{};  // objectName (or title) of the top-level window
    QString control{}; // control name, or "frame" for anywhere in the window's frame
    double fx = 0.5;   // where in it, as fractions of its width and height
    double fy = 0.5;
    QStringList keys{}; // key chords ("alt+n", "Return", "shift+a")
    int number = 0;     // ms between keys of a run; width of a resize; ms of a pause
    int number2 = 0;    // height of a resize
    int gap = 0;        // ms in which the event loop runs freely afterwards

    QString serialise() const;
    static bool parse(const QString& line, desktop_action& out);
};

struct desktop_outcome {
    bool failed = false;
    QString violation;
    std::vector<desktop_action> actions; // every action performed, the failing one last
    long events = 0;
    long skipped = 0; // replayed actions whose window was not there
    int runs = 0;
    int result_boxes = 0;
    int answer_windows = 0;
    int deepest_question = 0;
    double seconds = 0;
};

// Whether this process can drive a real desktop, and if not, why not.
QString desktop_unavailable();

// A fault found while one of the program's modal windows runs its loop is
// printed ("FAULT: ...") and ends the process with exit code 1 at once: only
// the program can leave that loop.
//
// Random actions from the seed (and the program's random draws from it).
// log, when set, is called with each action before it is performed.
desktop_outcome desktop_run(std::uint64_t seed, long events,
                            const std::function<void(const desktop_action&)>& log = {});

// Replays a list with its recorded gaps.
desktop_outcome desktop_replay(std::uint64_t seed, const std::vector<desktop_action>& actions);

} // namespace examdeck::fuzz
