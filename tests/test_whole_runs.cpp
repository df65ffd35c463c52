// Whole runs of the program through its real windows: whole quizzes, the
// score and the gauge, Quit Test, the result message and the return to the
// start window, and several quizzes in a row.

#include "bank_figures.h"
#include "design.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz/quest_form.h"
#include "quiz_rules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// The name is read as Latin-1, so control names passed here are plain ASCII.
QString label(const forms::form& quest, const char* name)
{
    return control<QLabel>(quest, QString::fromLatin1(name))->text();
}

// The questions a quiz asks.
int quiz_length()
{
    return built_in_bank().per_quiz;
}

using options = program_run::options;

// Ending a quiz hides the quiz form rather than unloading it. It must come back blank, with no
// score and the gauge hidden, and stay the only live window named quest, so that quizzes in a row
// do not pile up quiz windows.
void expect_back_at_the_start_window(program_run& run)
{
    app& a = run.the_app();
    ASSERT_TRUE(a.Welcome.is_loaded());
    QWidget* w = a.Welcome.loaded_window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), bank_title);
    EXPECT_EQ(control<QLineEdit>(a.Welcome, QStringLiteral("author_name2"))->text(), bank_author);
    EXPECT_EQ(w->focusWidget(), control(a.Welcome, QStringLiteral("Start_Quiz")));
    EXPECT_FALSE(a.pick_a_quiz.is_loaded());
    ASSERT_TRUE(a.quest.is_loaded());
    EXPECT_FALSE(a.quest.loaded_window()->isVisible());
    EXPECT_TRUE(label(a.quest, "score").isEmpty());
    EXPECT_TRUE(control(a.quest, QStringLiteral("the_gauge"))->isHidden());
    EXPECT_EQ(live_windows_named(QStringLiteral("quest")), 1);
}

} // namespace

TEST(whole_quiz, answered_all_right_or_all_wrong)
{
    struct row {
        int quiz;
        bool right;
        QString result;
    };
    const int n = quiz_length();
    // Each row gets its own program_run, so no score or count carries over from one row to the
    // next. Quiz 2 answered all right expects n of n, and quiz 3 answered all wrong expects 0 of
    // n.
    for (const row& r : {row{2, true, result_message(n, n)}, row{3, false, result_message(0, n)}}) {
        program_run run;
        run.start_quiz(options::quiet(r.quiz));
        // Made after start_quiz, so it records only the modal windows raised by the answers. With
        // quiet options the result box must be the only one.
        modal_answerer answers;
        for (int i = 1; i <= n; ++i)
            r.right ? run.answer_right() : run.answer_wrong();
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].name, QStringLiteral("result_box"));
        EXPECT_EQ(answers.seen[0].text, r.result);
        EXPECT_TRUE(answers.seen[0].text.endsWith(
            text_of(r.right ? "words.all_right" : "words.not_all_right")));
        expect_back_at_the_start_window(run);
    }
}

TEST(whole_quiz, the_running_score_is_exact)
{
    program_run run;
    run.start_quiz(options::quiet(4));
    const forms::form& quest = run.the_app().quest;
    EXPECT_TRUE(label(quest, "score").isEmpty());
    EXPECT_TRUE(label(quest, "Percent_Right").isEmpty());
    for (int i = 1; i <= 50; ++i)
        i <= 29 ? run.answer_right() : run.answer_wrong();
    EXPECT_EQ(label(quest, "score"), score_figure(29, 50));
    // 29 right of 50 answered is 0.58, shown as 58.
    EXPECT_EQ(label(quest, "Percent_Right"), percent_figure(58));
    modal_answerer answers;
    const int n = quiz_length();
    for (int i = 51; i <= n; ++i)
        run.answer_right();
    ASSERT_EQ(answers.seen.size(), 1u);
    // The remaining n - 50 answers are all right, so the final figure is 29 + (n - 50) of n. This
    // needs a quiz of more than 50 questions.
    EXPECT_EQ(answers.seen[0].text, result_message(29 + n - 50, n));
}

TEST(score_and_gauge, first_answer_right_or_wrong)
{
    for (bool right : {true, false}) {
        program_run run;
        run.start_quiz(options::quiet());
        right ? run.answer_right() : run.answer_wrong();
        quest_form& quest = run.the_app().quest;
        EXPECT_EQ(label(quest, "score"), score_figure(right ? 1 : 0, 1));
        EXPECT_EQ(label(quest, "Percent_Right"), percent_figure(right ? 100 : 0));
        QWidget* bar = control(quest, QStringLiteral("the_gauge"));
        QWidget* gauge = control(quest, QStringLiteral("Gauge1"));
        // The bar covers the share of wrong answers in Gauge1. It is hidden at 100% right, and at
        // 0% right it fills Gauge1 exactly.
        EXPECT_EQ(bar->isHidden(), right);
        if (!right) {
            EXPECT_EQ(bar->geometry(), gauge->geometry());
        }
    }
}

TEST(score_and_gauge, one_of_three_right_and_a_resize_keeps_the_share)
{
    program_run run;
    run.start_quiz(options::quiet());
    run.answer_right();
    run.answer_wrong();
    run.answer_wrong();
    quest_form& quest = run.the_app().quest;
    // 1 right of 3 is 33.3%, shown as 33.
    EXPECT_EQ(label(quest, "Percent_Right"), percent_figure(33));
    QWidget* bar = control(quest, QStringLiteral("the_gauge"));
    QWidget* gauge = control(quest, QStringLiteral("Gauge1"));
    EXPECT_FALSE(bar->isHidden());
    // 1210 is in the layout's design units and becomes pixels through forms::to_pixels. The bar
    // shares Gauge1's top edge.
    EXPECT_DOUBLE_EQ(quest.ui().layout->current_height(bar), 1210);
    EXPECT_EQ(bar->height(), forms::to_pixels(1210));
    EXPECT_EQ(bar->y(), gauge->y());
    QWidget* w = quest.loaded_window();
    w->resize(w->width(), w->height() * 2);
    // With the window twice as tall, the bar still covers two thirds of the resized gauge, within
    // 1.5 pixels for rounding. The layout keeps the share, not a fixed height.
    EXPECT_NEAR(bar->height(), gauge->height() * 2.0 / 3, 1.5);
}

TEST(quit_test, at_question_ten_with_six_right)
{
    program_run run;
    run.start_quiz(options::quiet());
    for (int i = 1; i <= 9; ++i)
        i <= 6 ? run.answer_right() : run.answer_wrong();
    // Nine answers given, so question 10 is showing when Quit Test is clicked.
    ASSERT_EQ(quiz_state.question_count, 10);
    modal_answerer answers;
    click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    ASSERT_EQ(answers.seen.size(), 1u);
    // The score counts against the whole quiz length, not the 9 questions answered, so unanswered
    // questions count as wrong.
    EXPECT_EQ(answers.seen[0].text, result_message(6, quiz_length()));
    // Quit Test moves question_count to the end of the quiz.
    EXPECT_EQ(quiz_state.question_count, quiz_length());
    expect_back_at_the_start_window(run);
}

TEST(quit_test, before_any_answer)
{
    program_run run;
    run.start_quiz(options::quiet());
    modal_answerer answers;
    click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    ASSERT_EQ(answers.seen.size(), 1u);
    // With no answer given the result is 0 of the full quiz length.
    EXPECT_EQ(answers.seen[0].text, result_message(0, quiz_length()));
}

TEST(several_quizzes, three_in_a_row_then_the_start_window_closes_the_program)
{
    program_run run;
    for (int quiz = 1; quiz <= 3; ++quiz) {
        run.agree();
        const forms::form& setup = run.the_app().pick_a_quiz;
        EXPECT_TRUE(control<QRadioButton>(setup, QStringLiteral("which_quiz_1"))->isChecked())
            << "defaults again";
        click(control(setup, QStringLiteral("which_quiz_%1").arg(quiz)));
        click(control(setup, QStringLiteral("Command1")));
        const forms::form& quest = run.the_app().quest;
        EXPECT_TRUE(label(quest, "score").isEmpty());
        EXPECT_TRUE(label(quest, "Percent_Right").isEmpty());
        EXPECT_TRUE(control(quest, QStringLiteral("the_gauge"))->isHidden());
        EXPECT_EQ(quiz_state.right_count, 0);
        // Only current_index modulo 4 is checked against the chosen quiz number.
        EXPECT_EQ(quiz_state.current_index % 4, quiz % 4);
        modal_answerer answers;
        // Without quiet options each wrong answer raises an answer window, which the answerer
        // closes. That gives five records before the result box.
        for (int i = 1; i <= 5; ++i)
            run.answer_wrong(); // the answer window comes up: wrong answers are shown by default
        EXPECT_EQ(answers.seen.size(), 5u);
        click(control(quest, QStringLiteral("quitquiz")));
        ASSERT_EQ(answers.seen.size(), 6u);
        EXPECT_EQ(answers.seen.back().name, QStringLiteral("result_box"));
        expect_back_at_the_start_window(run);
        settle();
        // Settling here shows that coming back to the start window does not end the run. Only
        // closing it from its title bar does, below.
        EXPECT_FALSE(run.ended());
    }
    close_from_title_bar(run.the_app().Welcome.loaded_window());
    settle();
    EXPECT_TRUE(run.ended());
    // Once the program has ended, the hidden quiz form is unloaded as well.
    EXPECT_FALSE(run.the_app().quest.is_loaded());
}
