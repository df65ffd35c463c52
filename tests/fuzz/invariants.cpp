/*
 * Checks the fuzzer runs on the live program; each returns an empty string when every rule holds,
 * or a message naming the first rule broken. check_modal_windows counts the visible top-level
 * windows by name and modality. check_program_at_rest checks quiz_state's counts against the
 * figures of the built-in bank, that the program is ended exactly when no window is loaded, that
 * no program window is alive twice, and, while the question window is shown, that it shows the
 * bank record quiz_state points at.
 */
#include "invariants.h"

#include "bank_figures.h"
#include "harness.h"
#include "quiz_rules.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <map>
#include <set>

namespace examdeck::fuzz {

using testing::control;

// Makes text look as a plain-text box gives it back: "a\r\nb\rc" becomes "a\nb\nc". Pairs go
// first, since turning each \r into \n first would leave "\n\n" for every "\r\n".
QString visible_text(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

bool is_program_window_name(const QString& name)
{
    static const QStringList names{"Welcome", "pick_a_quiz", "quest",
                                   "Diagram", "Exhibit",     "theanswer"};
    return names.contains(name);
}

// at_rest is true when nothing waits on a modal window's loop, so any visible modal window is then
// a fault. The checks run in order, so several result boxes are reported ahead of several modal
// windows.
QString check_modal_windows(bool at_rest)
{
    int modals = 0, results = 0, answers = 0;
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        results += w->objectName() == u"result_box";
        answers += w->objectName() == u"theanswer";
        if (w->isModal()) {
            ++modals;
            names << w->objectName();
        }
    }
    if (results > 1)
        return QStringLiteral("%1 result boxes at once").arg(results);
    if (answers > 1)
        return QStringLiteral("%1 answer windows at once").arg(answers);
    if (modals > 1)
        return QStringLiteral("%1 modal windows at once: %2").arg(modals).arg(names.join(", "));
    if (at_rest && modals > 0)
        return QStringLiteral("the modal window '%1' is shown, but nothing waits for it")
            .arg(names.join(", "));
    return {};
}

QString check_program_at_rest(app& a, bool ended)
{
    const auto& s = quiz_state;
    if (s.right_count < 0 || s.right_count > s.question_count)
        return QStringLiteral("right_count %1 outside 0 to question_count %2")
            .arg(s.right_count)
            .arg(s.question_count);
    // A quiz's shape, from the bank.
    static const testing::bank_figures figures = testing::built_in_bank();
    // A count one past the quiz's length is still accepted.
    if (s.question_count > figures.per_quiz + 1)
        return QStringLiteral("question_count %1 past the quiz").arg(s.question_count);
    // The program must be ended exactly when it has no window loaded, and the message names which
    // side broke.
    if (ended == a.program.any_loaded())
        return ended ? QStringLiteral("the program ended with a window loaded")
                     : QStringLiteral("no window is loaded but the program goes on");
    // Counts every top-level widget, hidden ones too, so a window left alive after closing shows
    // as a duplicate or adds to the total.
    std::map<QString, int> live;
    int total = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        ++total;
        if (is_program_window_name(w->objectName()))
            ++live[w->objectName()];
    }
    for (const auto& [name, n] : live)
        if (n > 1)
            return QStringLiteral("%1 live windows named %2").arg(n).arg(name);
    if (total > 40)
        return QStringLiteral("%1 top-level widgets alive").arg(total);
    if (ended)
        return {};
    // A record belongs to a quiz when it is in range and a whole number of quizzes past the quiz
    // number: with 5 quizzes, quiz 2 owns records 2, 7, 12 and so on.
    const bool in_quiz = s.question_count >= 1 && s.question_count <= figures.per_quiz;
    if (in_quiz) {
        const int index = s.current_index;
        if (index < 1 || index > figures.size || (index - s.quiz_number) % figures.quizzes != 0)
            return QStringLiteral("current_index %1 is not a record of quiz %2")
                .arg(index)
                .arg(s.quiz_number);
    }
    // The remaining checks need the question window loaded and visible during a quiz.
    if (!a.quest.is_loaded() || !a.quest.loaded_window()->isVisible() || !in_quiz)
        return {};
    const forms::form& quest = a.quest;
    // The shown question is its bank record, choices in display order.
    const question_record& bank = question_bank(s.current_index);
    const question_record& shown_q = s.current_question;
    if (shown_q.question_text != bank.question_text ||
        control<QPlainTextEdit>(quest, QStringLiteral("Q1"))->toPlainText() !=
            visible_text(bank.question_text))
        return QStringLiteral("the shown question is not record %1").arg(s.current_index);
    // Multisets compare the choices whatever their display order, counting repeated text and
    // correctness pairs.
    std::multiset<std::pair<QString, int>> from_bank, on_screen;
    for (int i = 1; i <= 6; ++i) {
        from_bank.insert({bank.choice_text(i), bank.choice_correct(i)});
        on_screen.insert({shown_q.choice_text(i), shown_q.choice_correct(i)});
    }
    if (from_bank != on_screen)
        return QStringLiteral("the choices of record %1 are not its own").arg(s.current_index);
    // Fill-in questions skip the box check; for the others, choices 2 to 6 must have their box
    // hidden exactly when their text is empty, and shown with that text otherwise.
    if (!is_fill_in(shown_q.question_type)) {
        for (int i = 2; i <= 6; ++i) {
            auto* box = control<QPlainTextEdit>(quest, QStringLiteral("abox_%1").arg(i));
            const bool want = !is_empty_text(shown_q.choice_text(i));
            if (box->isHidden() == want ||
                (want && box->toPlainText() != visible_text(shown_q.choice_text(i))))
                return QStringLiteral("choice %1 of record %2 is not shown as it should be")
                    .arg(i)
                    .arg(s.current_index);
        }
    }
    return {};
}

} // namespace examdeck::fuzz
