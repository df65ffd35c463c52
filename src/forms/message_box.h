#pragma once

#include <QString>

class QWidget;

namespace examdeck::forms {

// A message box named name (its object name, by which tests find it), with a
// title, the text as plain text, one OK button and no icon, kept above the
// window it blocks (blocked, else the program's window active when it opens)
// and put over its middle. It asks the window manager for what a message box
// has: a title bar with a close box, no minimise or maximise button, and a
// size the user cannot change (openbox draws its theme's buttons on every
// dialog all the same; there the maximise button does nothing). Returns when
// the user has closed it.
void plain_message(const QString& name, const QString& title, const QString& text,
                   QWidget* blocked = nullptr);

// How a message box is put over the window it blocks, once its size is
// known and before it appears. The window model knows no window system: the
// program hands it the placement by frames at start-up
// (desktop/centre_form.h). Until then, and with null, the toolkit centres
// the box by its own guess of the frames.
using message_placement = void (*)(QWidget* box, QWidget* blocked);
void set_message_placement(message_placement placement);

} // namespace examdeck::forms
