#pragma once

// What the window manager adds around a window: its title bar and borders.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace examdeck::desktop {

// The frame that the window manager draws (or will draw) around a top-level
// window: left, top, right and bottom, and whether the window manager has
// told it for this window. A window that has never been shown has no frame
// yet; the window manager is then asked what frame it would give the window,
// and the answer waited for briefly. One that cannot be asked is given the
// frame that it last drew around a window of the same kind, until it draws
// this one; so is one that tells no frame for a window that asks for one,
// before it has made it. Zero where there is no window manager (Qt's offscreen platform, a
// bare X server, a Wayland compositor that places windows itself).
struct window_frame {
    QMargins widths;
    bool told = true;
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

// For a window placed on a frame that was not told: runs again() once, when
// the window manager first frames the window with other widths than those,
// and the window is still shown. Nothing runs after the window is gone.
void when_framed_otherwise(QWidget* window, const window_frame& placed_on,
                           std::function<void()> again);

} // namespace examdeck::desktop
