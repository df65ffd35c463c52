#pragma once

#include <QString>

class QWidget;

namespace examdeck::forms {

// A message box named name (its object name, by which tests find it), with a
// title, the text as plain text, one OK button and no icon, kept above the
// window it blocks (blocked, else the program's window active when it opens).
// Returns when the user has closed it.
void plain_message(const QString& name, const QString& title, const QString& text,
                   QWidget* blocked = nullptr);

} // namespace examdeck::forms
