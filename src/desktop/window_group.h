#pragma once

// What stands for the program's whole window group when a modal window is
// declared transient for it (forms::keep_above_blocked).

class QWidget;
class QWindow;

namespace examdeck::desktop {

// On X11 the root window, as a foreign window that the toolkit only names;
// made once and gone with the application object. Null where there is no
// such thing (Wayland, Qt's offscreen platform).
//
// Why the root window. The ICCCM gives WM_TRANSIENT_FOR one window; a
// dialog that must stay above every window of its program has none to
// name. The EWMH extends the hint for it: a dialog whose WM_TRANSIENT_FOR
// is not set, or is the root window, is transient (and, with
// _NET_WM_STATE_MODAL, modal) for its window group, the WM_HINTS
// window_group that the toolkit gives every window of the program. Not
// setting the hint is not open to the program: for a dialog without a
// parent the toolkit names its own client leader instead, an unmapped
// window that the window manager does not manage either.
//
// marco and budgie-wm, of metacity's line, look the hint up among the
// windows they manage, find no root window there, log "Invalid
// WM_TRANSIENT_FOR window" and drop the hint, as if it were not set. A
// dialog with no transient parent is what that line itself keeps above
// every window of its group (transient for the group), so the box stays on
// top there all the same: above a viewer that the user raises, drags over
// it and clicks (the stacking tests show it on marco). The other window
// managers take the root window as the group without a word.
QWindow* window_group();

// On X11, while from has the input focus, moves it to to, a window of the
// program on the screen (ICCCM: a program that has the focus may move it
// between its own windows); the window manager follows, as it follows any
// change of the focus. Nothing elsewhere.
void hand_keyboard(QWidget* from, QWidget* to);

// Hands window_group and hand_keyboard to the window model, which knows no
// window system. Once per process, after the application object exists.
void use_window_group();

} // namespace examdeck::desktop
