#pragma once

// The two pairs of hands that play the fuzzer's actions: offscreen, where an
// action is done at once with Qt Test and the event loop drained before the
// next; and on a real X server with a window manager, from outside the
// program, with real timing (hands_x11.cpp, on x_hands).

#include "actions.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace examdeck::fuzz {

// A top-level window of the program that the user can see, or get back
// from the taskbar.
struct shown_window {
    QWidget* widget;
    QString name; // its objectName
    bool minimised = false;
    std::uint32_t xid = 0;
};

class hands {
  public:
    virtual ~hands() = default;

    // True when actions take real time and the event loop runs freely
    // between them (gaps, runs of keys, a mnemonic's delayed click, title
    // bars); false when each is done at once and the event loop drained.
    virtual bool real_timing() const = 0;
    // Whether these hands can do this kind of action at all.
    virtual bool can(action::kind what) const = 0;
    // The windows the user sees, the newest last.
    virtual std::vector<shown_window> windows() = 0;
    // Does the action to its window (null for one without); false when it
    // cannot be done now (its window or control is not there).
    virtual bool perform(const action& a, const shown_window* window) = 0;
    // The time the action takes, its gap included, before the next step.
    virtual int time_of(const action& a) const = 0;
    // Lets go of every key and button held.
    virtual void let_go() {}
    // Closes a window as its title bar does.
    virtual void close(QWidget* window) = 0;
    // Each window as the hands see it, for a report.
    virtual QString describe_windows() { return {}; }
};

std::unique_ptr<hands> offscreen_hands();
// Null when this process cannot drive a real desktop; why says why.
std::unique_ptr<hands> x11_hands(QString& why);

} // namespace examdeck::fuzz
