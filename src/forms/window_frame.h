#pragma once

// What the window manager adds around a window: its title bar and borders.

#include <QMargins>

class QWidget;

namespace examdeck::forms {

// The widths of the frame that the window manager draws (or will draw)
// around the top-level window: left, top, right and bottom. A window that
// has never been shown has no frame yet; the window manager is then asked
// what frame it would give the window, and the answer waited for briefly.
// Zero where there is no window manager to ask (Qt's offscreen platform, a
// bare X server, a Wayland compositor that places windows itself).
QMargins frame_extents(QWidget* window);

} // namespace examdeck::forms
