#pragma once

#include "form.h"

class QWidget;

namespace examdeck {

// Where centring puts a window's outer edge along one axis, in twips: half
// of what the screen has beyond the window, in single precision, less the
// offset. Nothing is clamped: a window larger than the screen goes negative.
float centred_position(float screen, float window, float offset);

// Puts the window in the middle of the screen, its outer size (frame
// included, as far as the window system tells it) taken into account.
// Reading the size of a window that is not loaded loads it first.
void centre_form(forms::form& window, float x_offset = 0, float y_offset = 0);

// Puts a top-level window, about to be shown, with the middle of its outer
// frame on the middle of the outer frame of over (a message box over the
// window it blocks), both frames as the window manager draws them, in the
// same way as centre_form: on the frame the window manager tells before the
// window appears, else on the one it last drew around a window of the kind,
// and again on the one it draws, once it has. Nothing is clamped to the
// screen. A window over nothing shown stays where it is.
void centre_over(QWidget* window, QWidget* over);

} // namespace examdeck
