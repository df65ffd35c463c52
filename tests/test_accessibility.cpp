// What the keyboard and a screen reader meet: tab order, names and
// descriptions, read through Qt's accessibility interface.

#include "harness.h"
#include "quiz_rules.h"
#include "toggle_button.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

QString accessible(QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QStringLiteral("<none>");
}

// The names of the controls that Tab visits, from the first one on.
QStringList tab_order(QWidget* first, int count)
{
    QStringList order;
    QWidget* w = first;
    QWidget* window = first->window();
    while (order.size() < count) {
        order << w->objectName();
        do {
            w = w->nextInFocusChain();
        } while (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) ||
                 !w->isVisibleTo(window) || w->objectName().isEmpty());
    }
    return order;
}

} // namespace

TEST(keyboard, every_window_tabs_in_its_designed_order)
{
    program_run run;
    app& a = run.the_app();
    EXPECT_EQ(tab_order(control(a.Welcome, QStringLiteral("test_name")), 6),
              (QStringList{"test_name", "test_description", "author_name2", "Start_Quiz",
                           "Command1", "test_name"}));
    run.agree();
    EXPECT_EQ(tab_order(control(a.pick_a_quiz, QStringLiteral("which_quiz_1")), 9),
              (QStringList{"which_quiz_1", "which_quiz_2", "which_quiz_3", "which_quiz_4",
                           "answer_when_wrong", "answer_when_right", "random_questions",
                           "random_answers", "Command1"}));
    a.Exhibit.load();
    EXPECT_EQ(tab_order(control(a.Exhibit, QStringLiteral("Text1")), 2),
              (QStringList{"Text1", "Command1"}));
    a.theanswer.load();
    EXPECT_EQ(tab_order(control(a.theanswer, QStringLiteral("Closeb")), 2),
              (QStringList{"Closeb", "Text1"}));
    a.theanswer.close();
}

TEST(keyboard, tab_and_shift_tab_reach_every_toggle_and_button_in_reading_order)
{
    program_run run;
    run.start_quiz(program_run::options::in_bank_order());
    QWidget* quest = run.the_app().quest.loaded_window();
    quest->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(quest));
    // Presses the key on whatever has the focus, n times, and says where
    // the focus landed each time.
    auto press = [&](Qt::KeyboardModifiers modifiers, int n) {
        QStringList landed;
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(quest->focusWidget(), Qt::Key_Tab, modifiers);
            landed << quest->focusWidget()->objectName();
        }
        return landed;
    };
    // Record 1: six choices and no attachment.
    ASSERT_EQ(quiz_state.current_index, 1);
    ASSERT_EQ(quest->focusWidget()->objectName(), QStringLiteral("NextButton"));
    const QStringList forward{"QChoice_1", "QChoice_2", "QChoice_3", "QChoice_4",
                              "QChoice_5", "QChoice_6", "quitquiz",  "NextButton"};
    EXPECT_EQ(press(Qt::NoModifier, 8), forward);
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << QStringLiteral("NextButton");
    EXPECT_EQ(press(Qt::ShiftModifier, 8), backward);

    // Record 13: four choices, a diagram and an exhibit.
    for (int i = 1; i < 4; ++i)
        run.answer_right();
    ASSERT_EQ(quiz_state.current_index, 13);
    ASSERT_EQ(count_choices(quiz_state.current_question), 4);
    EXPECT_EQ(press(Qt::NoModifier, 8),
              (QStringList{"QChoice_1", "QChoice_2", "QChoice_3", "QChoice_4", "diagrambutton_1",
                           "exhibitbutton_1", "quitquiz", "NextButton"}));

    // A typed answer: the typing box is a stop, the hidden toggles are not.
    while (!is_fill_in(quiz_state.current_question.question_type))
        run.answer_right();
    ASSERT_EQ(quiz_state.current_index, 25); // with a diagram
    ASSERT_EQ(quest->focusWidget()->objectName(), QStringLiteral("abox_1"));
    EXPECT_EQ(press(Qt::NoModifier, 4),
              (QStringList{"diagrambutton_1", "quitquiz", "NextButton", "abox_1"}));
    // A click into the question box still sends the focus to NEXT.
    click(control(run.the_app().quest, QStringLiteral("Q1")));
    EXPECT_EQ(quest->focusWidget()->objectName(), QStringLiteral("NextButton"));
}

TEST(screen_reader, reads_the_question_the_choices_and_the_score)
{
    program_run run;
    run.start_quiz(program_run::options::in_bank_order());
    const forms::form& quest = run.the_app().quest;
    for (int i = 1; i <= 6; ++i) {
        auto* toggle = control<forms::toggle_button>(quest, QStringLiteral("QChoice_%1").arg(i));
        EXPECT_EQ(accessible(toggle, QAccessible::Name),
                  QStringLiteral("Choice %1").arg(choice_letter(i)));
        EXPECT_EQ(accessible(toggle, QAccessible::Description),
                  quiz_state.current_question.choice_text(i));
    }
    EXPECT_EQ(accessible(control(quest, QStringLiteral("Q1")), QAccessible::Name),
              QStringLiteral("Question"));
    run.answer_wrong();
    QLabel* score = control<QLabel>(quest, QStringLiteral("score"));
    EXPECT_EQ(accessible(score, QAccessible::Name), QStringLiteral(" 0/ 1"));
    EXPECT_FALSE(accessible(score, QAccessible::Description).isEmpty());
    for (const char* name : {"Percent_Right", "question_number", "qid"}) {
        QLabel* l = control<QLabel>(quest, QString::fromLatin1(name));
        EXPECT_EQ(accessible(l, QAccessible::Name), l->text()) << name;
        EXPECT_FALSE(accessible(l, QAccessible::Description).isEmpty()) << name;
    }
    EXPECT_EQ(accessible(control(quest, QStringLiteral("Gauge1")), QAccessible::Description),
              QStringLiteral("100% of the answers so far are wrong"));
}
