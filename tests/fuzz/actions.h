#pragma once

// The fuzzer's one list of user actions, whichever hands play them: each
// named by the window (and control) it is done to, written one a line and
// read back, so that a list can be replayed and kept as a regression test:
//
//   click quest NextButton                 click_text quest abox_1
//   click quest frame 0.40,0.02 +12ms      key quest NextButton Space
//   type quest abox_1 "  IP OSPF Priority 50 "
//   key Alt+N +3ms                         keys 5ms Tab Space Alt+N +40ms
//   press quest QChoice_2 0.30,0.50 +8ms   move ... / release +20ms
//   close result_box                       resize quest 640x480
//   restore quest +0ms                     pause 1200ms
//
// Keys are named as Qt's portable key names ("Space", "Esc", "Shift+Tab").
// A "+Nms" at the end is the time the event loop runs freely afterwards, on
// hands with real timing; hands that play synchronously write none.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace examdeck::fuzz {

struct action {
    enum class kind {
        click,      // a click on a control (or "frame": anywhere in the window's frame)
        click_text, // a click into a text box
        type,       // text typed into the control that has the focus
        key,        // a key, on the control that has the focus, or wherever the focus is
        close,      // the title bar's close box (the window manager's close)
        resize,
        keys,  // a run of keys a few milliseconds apart
        press, // a button pressed, moved and let go: a short drag
        move,
        release,
        restore, // a minimised window brought back, as a taskbar does
        pause,   // nothing for a while
    };
    kind what = kind::click;
    QString window{};  // objectName of the top-level window
    QString control{}; // objectName (or the text of an unnamed button), or "frame"
    QString text{};    // typed text
    int number = 0;    // key; ms between the keys of a run; width of a resize; ms of a pause
    int number2 = 0;   // height of a resize
    std::optional<QPointF> at{}; // where in the control, as fractions of it; the middle when none
    QList<int> keys{};           // the keys of a run
    int gap = -1;                // ms the event loop runs freely afterwards; -1: none

    // The line, with a long typed text cut short.
    QString describe() const;
    QString serialise() const;
    static bool parse(const QString& line, action& out);
};

// The name by which an action names a control: its objectName, or the text
// of a button that has none.
QString control_name(const QWidget* control);

// A key by its portable name ("Space", "Alt+N"), and back; 0 when unknown.
QString key_name(int key);
int key_of(const QString& name);

} // namespace examdeck::fuzz
