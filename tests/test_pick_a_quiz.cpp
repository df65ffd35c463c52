// The setup window (pick_a_quiz), through the real window: how the start
// window's Start_Quiz brings it up, its options, and how its Command1 takes
// them and opens the quiz window.

#include "bank_figures.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz_rules.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <set>

using namespace examdeck;
using namespace examdeck::testing;

TEST(setup_window, agree_shows_it_centred_with_defaults_and_hides_the_start_window)
{
    program_run run;
    run.agree();
    const forms::form& setup = run.the_app().pick_a_quiz;
    // The checks below use loaded_window(), which the window model tests show is null for a form
    // that is not loaded, so an ASSERT stops the test here rather than letting it dereference
    // null.
    ASSERT_TRUE(setup.is_loaded());
    QWidget* w = setup.loaded_window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), text_of("pick_a_quiz"));
    expect_centred(w);
    EXPECT_EQ(w->focusWidget(), control(setup, QStringLiteral("Command1")));
    EXPECT_TRUE(control<QRadioButton>(setup, QStringLiteral("which_quiz_1"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("answer_when_wrong"))->isChecked());
    // The caption is compared with the program texts rather than a literal, so this check follows
    // any change made to that text.
    EXPECT_EQ(control<QCheckBox>(setup, QStringLiteral("answer_when_wrong"))->text(),
              text_of("pick_a_quiz.answer_when_wrong"));
    EXPECT_FALSE(control<QCheckBox>(setup, QStringLiteral("answer_when_right"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("random_questions"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("random_answers"))->isChecked());
    // The start window has to be hidden and not closed. A loaded but hidden window keeps the
    // program running, and the close-box test below depends on that.
    EXPECT_TRUE(run.the_app().Welcome.is_loaded());
    EXPECT_FALSE(run.the_app().Welcome.loaded_window()->isVisible());
}

// The four which_quiz radio buttons must be one exclusive group, so clicking the third one
// unchecks the default first one.
TEST(setup_window, options_form_one_group_of_quizzes)
{
    program_run run;
    run.agree();
    const forms::form& setup = run.the_app().pick_a_quiz;
    click(control(setup, QStringLiteral("which_quiz_3")));
    // Adding up the checked states counts the checked buttons. A total of 1 shows the group is
    // exclusive, and the next check shows that the one left checked is the button that was
    // clicked.
    int selected = 0;
    for (int i = 1; i <= 4; ++i)
        selected +=
            control<QRadioButton>(setup, QStringLiteral("which_quiz_%1").arg(i))->isChecked();
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(control<QRadioButton>(setup, QStringLiteral("which_quiz_3"))->isChecked());
}

TEST(setup_window, its_close_box_closes_the_hidden_start_window_and_ends_the_program)
{
    program_run run;
    run.agree();
    // Closing the visible setup window from its title bar also has to unload the hidden start
    // window. Otherwise Welcome would stay loaded, and the program would never end.
    close_from_title_bar(run.the_app().pick_a_quiz.loaded_window());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
    // The program ends only after the event that closed its last window has been handled, never in
    // the middle of a procedure, so pending events are processed before ended() is checked.
    settle();
    EXPECT_TRUE(run.ended());
}

TEST(setup_window, controls_follow_its_size)
{
    program_run run;
    run.agree();
    QWidget* w = run.the_app().pick_a_quiz.loaded_window();
    QWidget* start = control(run.the_app().pick_a_quiz, QStringLiteral("Command1"));
    const QRect before = start->geometry();
    // Doubling both sides doubles the twips scale. Position and width are rounded to whole pixels
    // after scaling, hence the tolerances: for example, an x of 10 should land within 1 of 20.
    w->resize(w->width() * 2, w->height() * 2);
    EXPECT_NEAR(start->x(), before.x() * 2, 1);
    EXPECT_NEAR(start->width(), before.width() * 2, 2);
}

TEST(start_the_quiz, takes_the_options_and_opens_the_quiz_window)
{
    // The options as far from the design defaults as they go (every
    // combination is a table of the rules' own).
    program_run::options chosen;
    // Every option is set opposite to the setup window's design state checked in the first test:
    // quiz 1, answer when wrong on, answer when right off, both shuffles on.
    chosen.quiz = 4;
    chosen.show_when_wrong = false;
    chosen.show_when_right = true;
    chosen.shuffle_questions = false;
    chosen.shuffle_answers = false;
    program_run run;
    run.start_quiz(chosen);
    // Settling lets the closing of the start window complete. If the program still has not ended,
    // the quiz window is what keeps it alive.
    settle();
    EXPECT_FALSE(run.ended());

    EXPECT_EQ(quiz_state.quiz_number, chosen.quiz);
    EXPECT_EQ(quiz_state.chosen_quiz, chosen.quiz);
    // The shared state stores each option as the int 1 or 0, so each bool is mapped to those
    // values before comparing.
    EXPECT_EQ(quiz_state.show_when_wrong, chosen.show_when_wrong ? 1 : 0);
    EXPECT_EQ(quiz_state.show_when_right, chosen.show_when_right ? 1 : 0);
    EXPECT_EQ(quiz_state.shuffle_questions, chosen.shuffle_questions ? 1 : 0);
    EXPECT_EQ(quiz_state.shuffle_answers, chosen.shuffle_answers ? 1 : 0);
    EXPECT_EQ(quiz_state.question_count, 1);
    EXPECT_EQ(quiz_state.right_count, 0);

    // The start window is closed; the setup window is loaded again, hidden,
    // with its design defaults; the quiz window is up.
    const app& a = run.the_app();
    EXPECT_FALSE(a.Welcome.is_loaded());
    ASSERT_TRUE(a.pick_a_quiz.is_loaded());
    EXPECT_FALSE(a.pick_a_quiz.loaded_window()->isVisible());
    // These options were changed in chosen, yet they show the design states again. That proves the
    // setup window was unloaded and loaded afresh, not just hidden with its old values.
    EXPECT_TRUE(control<QRadioButton>(a.pick_a_quiz, QStringLiteral("which_quiz_1"))->isChecked());
    EXPECT_FALSE(
        control<QCheckBox>(a.pick_a_quiz, QStringLiteral("answer_when_right"))->isChecked());
    ASSERT_TRUE(a.quest.is_loaded());
    EXPECT_TRUE(a.quest.loaded_window()->isVisible());
    expect_centred(a.quest.loaded_window());

    // If the n orders for positions 1..n are all distinct, the smallest is 1 and the largest is n,
    // then together they are exactly 1..n, one position per question.
    const int n = built_in_bank().per_quiz;
    std::set<int> order;
    for (int i = 1; i <= n; ++i)
        order.insert(quiz_state.question_order(i));
    EXPECT_EQ(order.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(*order.begin(), 1);
    EXPECT_EQ(*order.rbegin(), n);
    // Slot 0 and every slot past n up to 200 have to stay 0, so no stale order is left outside the
    // quiz.
    EXPECT_EQ(quiz_state.question_order(0), 0);
    for (int i = n + 1; i <= 200; ++i)
        ASSERT_EQ(quiz_state.question_order(i), 0);
    // With shuffling off, position i must ask the i-th question. The if keeps the test valid if
    // the chosen options are changed to shuffle.
    if (!chosen.shuffle_questions) {
        for (int i = 1; i <= n; ++i)
            ASSERT_EQ(quiz_state.question_order(i), i);
    }
    // The record shown first must be the bank record that quiz_record gives for the chosen quiz at
    // the first position in the order.
    EXPECT_EQ(quiz_state.current_index, quiz_record(chosen.quiz, quiz_state.question_order(1)));
}
