#pragma once

// What the window manager adds around a window: its title bar and borders.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace examdeck::desktop {

// The frame that the window manager draws (or will draw) around a top-level
// window: left, top, right and bottom; whether the window manager has told it
// for this window; and whether it has drawn it already. A window that has
// never been shown has no frame yet; the window manager is then asked what
// frame it would give the window, and the answer waited for briefly (told,
// not drawn: a window manager may draw another, see when_framed_otherwise).
// One that cannot be asked is given the frame that it last drew around a
// window of the same kind, until it draws this one; so is one that tells no
// frame for a window that asks for one, before it has made it. A window
// manager that drew another frame than it told around a window of the same
// kind is taken to do so again. Zero where there is no window manager (Qt's
// offscreen platform, a bare X server, a Wayland compositor that places
// windows itself).
struct window_frame {
    QMargins widths;
    bool told = true;
    bool drawn = true;
    // The widths as the window manager told them, before what it drew around
    // earlier windows of the kind corrected them.
    QMargins as_told;
};
window_frame frame_of(QWidget* window);

// The frame a window is expected to get, without asking: the one the window
// manager last drew around a window of its kind. Nothing is made on the
// window system for it.
QMargins frame_expected(const QWidget* window);

// Where a shown top-level window's frame is on the screen: on X11 its inner
// area where the X server has it, grown by the frame that frame_of tells;
// elsewhere (Wayland, Qt's offscreen platform) the toolkit's own rectangle.
QRect outer_rect(QWidget* window);

// For a window placed on a frame not yet drawn around it: runs again() once,
// when the window manager first frames the window with other widths than
// those, and the window is still shown. Nothing runs after the window is
// gone. A frame told in advance is no promise: marco 1.28 tells the frame of
// a plain window for a modal dialog asked before it is shown (the toolkit
// marks a window modal, and names the window it belongs to, only as it shows
// it), then draws the dialog's, a pixel lower.
void when_framed_otherwise(QWidget* window, const window_frame& placed_on,
                           std::function<void()> again);

} // namespace examdeck::desktop
