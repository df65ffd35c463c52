#pragma once

// The one way the tests take a quiz: the steps a student's hands make on the
// quiz window (press a choice's toggle, type the answer, NEXT, close the
// answer window, Quit Test), each named by the control a mouse does it to
// and by the keys that do it on the keyboard; and what it takes to answer a
// question right or wrong, from its bank record and the order in which the
// window shows its choices.
//
// The keyboard tests, both fuzzers and the screen-reader lane (through
// tests/lanes/quiz_texts, which prints the steps) all walk a quiz with it.
// Keys are named as the X server's keyboard names them (xdotool's names:
// "Tab", "shift+Tab", "space", "alt+n", "Return", "Escape").

#include "question_bank.h"

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <vector>

namespace examdeck::testing {

struct quiz_step {
    enum class kind { toggle, type, next, close_answer, quit };
    kind what = kind::next;
    QString window;  // the window's object name: "quest", "theanswer"
    QString control; // the control's object name: "QChoice_2", "abox_1", "NextButton"
    QString text{};  // what is typed (type)
    int row = 0;     // the row of a toggle, from 1
    // The keys that do it from where the step before left the focus; the
    // first step of a question starts where the question puts the focus
    // (NEXT, or the typing box of a fill-in question). A typing step's
    // keys are empty: its text is typed.
    QStringList keys{};
};

// Row by row, the number of the record's choice that the quiz window shows
// there (1 to 6); blank choices are shown in no row.
using display_order = std::vector<int>;

// The rows of a record whose choices are shown in bank order.
display_order bank_order(const question_record& record);
// The display order of a record as the program keeps it for the shown
// question (its choices rearranged row by row), found by its texts.
display_order order_shown(const question_record& record, const question_record& shown);

// The steps that answer the question right (exactly its correct choices
// pressed, or its first choice typed) or wrong (every toggle pressed, or
// none where a question has two choices; a command no record accepts
// typed), NEXT last.
std::vector<quiz_step> answer_steps(const question_record& record, const display_order& order,
                                    bool right);
// The answer window closed: its Close button, or Escape.
quiz_step close_answer_step(bool by_escape = false);
// Quit Test, with the keys that reach it from where the question puts the
// focus.
quiz_step quit_step(const question_record& record);

// A key or chord by its X name, as Qt names it (Qt::Key_unknown when it has
// no such key), and back.
QKeyCombination qt_key_of(const QString& x_name);
QString x_key_name_of(QKeyCombination key);

// The step done to the running program's windows with Qt Test: by mouse
// (clicks, and text typed into the box), or by keys sent to whatever has
// the focus.
void do_by_mouse(const quiz_step& step);
void do_by_qt_keys(const quiz_step& step);
// The step done on the X server's keyboard (a real desktop only).
void do_by_x_keys(const quiz_step& step);

} // namespace examdeck::testing
