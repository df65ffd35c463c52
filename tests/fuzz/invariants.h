#pragma once

// What holds of the program whenever no procedure of it is running (no
// modal window open), whoever drives it: the quiz counters in range, the
// program ended exactly when no window is loaded, each window once, and the
// shown question equal to its bank record, choices in display order.

#include "app/app.h"

#include <QString>

namespace examdeck::fuzz {

// Empty when everything holds, else what does not.
QString check_program_at_rest(app& a, bool ended);

// At any moment: at most one modal window, one result box and one answer
// window shown; and no modal window shown at rest (when no procedure of the
// program waits for it).
QString check_modal_windows(bool at_rest);

// A text as a text box shows it: every line break as one LF.
QString visible_text(QString text);

// The program's windows, by the names their controls are reached by.
bool is_program_window_name(const QString& name);

} // namespace examdeck::fuzz
