#pragma once

// What only a real desktop shows: the frames a window manager draws, and
// keys that go through the X server to whichever window has its focus.
// Tests that need them skip themselves elsewhere (Qt's offscreen platform).

#include "test_needs.h"

#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace examdeck::testing {

// True on an X server with a running window manager.
bool on_real_desktop();

#define SKIP_UNLESS_ON_A_REAL_DESKTOP()                                                            \
    do {                                                                                           \
        if (!::examdeck::testing::on_real_desktop())                                               \
            GTEST_SKIP() << "needs an X server with a window manager";                             \
    } while (false)

// The outer rectangle of a top-level window as the window manager framed it
// on the screen; empty while the window is not framed and mapped.
QRect outer_frame(QWidget* window);

// The inner (client) area of a top-level window on the screen, as the X
// server has it; empty while the window is not shown.
QRect inner_area(QWidget* window);

// The same two for an X window by its id, as the X server has it whatever
// the toolkit thinks (a window the program has hidden may still be on the
// screen, and the other way round). The outer rectangle of a window rolled
// up into its title bar is that of the title bar.
QRect outer_frame_of(std::uint32_t window);
QRect inner_area_of(std::uint32_t window);

// Waits (handling events) until the window is framed, mapped and shown on
// the screen (its frame window holds it where the frame is), and returns the
// first outer rectangle seen then.
QRect wait_until_framed(QWidget* window);
// Waits until the window is framed and stays where it is (the window manager
// has placed it, settled its frame, and the program has centred it), and
// returns its frame. Some window managers (muffin, budgie-wm) first declare
// a new window's frame with invisible borders, then without.
QRect steady_frame(QWidget* window);

// Waits, handling events, until done() holds or the time is up.
bool wait_for(const std::function<bool()>& done, int ms = 5000);

// Presses keys on the X server's keyboard (xdotool key names, such as "Tab",
// "shift+Tab", "space", "alt+n", "Return"), one after another, and returns
// once the X server has taken them; the program sees them as events later.
void press_keys(const QStringList& keys);
// Types text on the X server's keyboard.
void type_keys(const QString& text);

// Whether the window manager lists the hint among those it offers
// (_NET_SUPPORTED on the root window).
bool window_manager_offers(const char* hint);

// Whether the window manager, asked which frame it will draw around a new
// window with a title bar before it is shown (_NET_REQUEST_FRAME_EXTENTS),
// answers with that frame: openbox and mutter 43 do; KWin cannot be asked,
// and mutter 48 answers with no frame at all until it has drawn one.
bool window_manager_tells_frames_in_advance();

// The frame the window manager tells in advance (_NET_REQUEST_FRAME_EXTENTS)
// for a new window like this one (its flags, modality and sizes), asked for a
// probe that is never shown; none when it tells none.
std::optional<QMargins> frame_told_in_advance_like(const QWidget* window);

// The frame the window manager drew around a shown window: its outer frame
// less its inner area.
QMargins frame_drawn_around(QWidget* window);

// While it lives, the window manager seems not to offer one of its hints:
// the hint is taken out of the root window's list of supported hints, and
// put back at the end.
class hint_hidden {
  public:
    explicit hint_hidden(const char* name);
    ~hint_hidden();
    hint_hidden(const hint_hidden&) = delete;
    hint_hidden& operator=(const hint_hidden&) = delete;

  private:
    std::vector<std::uint32_t> supported_;
};

// Records where the keyboard focus lands, control by control, while it lives,
// as it moves from one control of the program to another.
class focus_recorder {
  public:
    focus_recorder();
    ~focus_recorder();
    QStringList landed;

  private:
    struct impl;
    impl* impl_;
};

} // namespace examdeck::testing
