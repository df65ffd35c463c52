#pragma once

// What stands for the program's whole window group when a modal window is
// declared transient for it (forms::keep_above_blocked).

class QWindow;

namespace examdeck::desktop {

// On X11 the root window (a window transient for it is transient for its
// window group), as a foreign window that the toolkit only names; made once
// and gone with the application object. Null where there is no such thing
// (Wayland, Qt's offscreen platform).
QWindow* window_group();

// Hands window_group to the window model, which knows no window system.
// Once per process, after the application object exists.
void use_window_group();

} // namespace examdeck::desktop
