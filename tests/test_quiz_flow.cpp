// Whole quizzes through the real windows: judging, the score, the gauge,
// the answer window, the result message and the return to the start window.

#include "design.h"
#include "harness.h"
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

// Drives whole quizzes through the real windows via program_run, which starts a quiz with chosen
// options and answers the current question right or wrong. A modal_answerer is built just before
// the steps whose modal windows a test counts, and its seen list records each window's title, text
// and the score state visible at that moment. label reads a QLabel's text by object name, and
// result builds the expected completion message. Every test that ends a quiz finishes with
// expect_back_at_the_start_window, which checks the state the program must return to. Each test
// makes its own program_run, so no quiz state carries over between tests.
QString label(const forms::form& quest, const char* name)
{
    return control<QLabel>(quest, QString::fromLatin1(name))->text();
}

// Each figure goes through number_text, which puts a space before non-negative numbers, so 6 right
// of 57 reads " 6/ 57" after the text's own "= ". The closing sentence depends only on the all
// flag.
QString result(int right, int count, int percent, bool all)
{
    return QStringLiteral(
               "You have completed the test\n\n Right/Total  = %1/%2\nPercent Right = %3%\n\n%4")
        .arg(number_text(right), number_text(count), number_text(percent),
             all ? QStringLiteral("Congratulations, try a different test")
                 : QStringLiteral("Take this test until you get 100%"));
}

using options = program_run::options;

// After a quiz ends, the start window must be showing with its title, the bank author and focus on
// Start_Quiz. The setup window must be unloaded. The quiz window stays loaded but hidden, with its
// score cleared and gauge hidden, and only one quiz window may exist.
void expect_back_at_the_start_window(program_run& run)
{
    app& a = run.the_app();
    // ASSERT in a void helper returns only from this helper, so the calling test goes on with its
    // own checks.
    ASSERT_TRUE(a.Welcome.is_loaded());
    QWidget* w = a.Welcome.loaded_window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Korvex Quiz 1.3"));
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

// Quiz 2 is answered all right and quiz 3 all wrong. In both, the quiet options show no answer
// windows, so the only modal is the completion message.
TEST(whole_quiz, answered_all_right_or_all_wrong)
{
    struct row {
        int quiz;
        bool right;
        QString result;
    };
    for (const row& r :
         {row{2, true, result(57, 57, 100, true)}, row{3, false, result(0, 57, 0, false)}}) {
        program_run run;
        run.start_quiz(options::quiet(r.quiz));
        modal_answerer answers;
        for (int i = 1; i <= 57; ++i)
            r.right ? run.answer_right() : run.answer_wrong();
        // The 57th answer ends the quiz, so exactly one modal appears for the whole run.
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Test Complete!"));
        EXPECT_EQ(answers.seen[0].text, r.result);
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
    // After 29 right of 50, the score shows both numbers with their leading space, and the percent
    // is 29*100/50 = 58.
    EXPECT_EQ(label(quest, "score"), QStringLiteral(" 29/ 50"));
    EXPECT_EQ(label(quest, "Percent_Right"), QStringLiteral(" 58%"));
    modal_answerer answers;
    for (int i = 51; i <= 57; ++i)
        run.answer_right();
    ASSERT_EQ(answers.seen.size(), 1u);
    // Seven more right answers make 36 of 57. 3600/57 is about 63.2, which truncates to 63, and
    // since not all are right the closing sentence is the "not 100%" one.
    EXPECT_EQ(answers.seen[0].text, result(36, 57, 63, false));
}

// A right first answer leaves no wrong share, so the gauge bar stays hidden. A wrong one is a full
// share, so the bar takes the whole Gauge1 frame.
TEST(score_and_gauge, first_answer_right_or_wrong)
{
    for (bool right : {true, false}) {
        program_run run;
        run.start_quiz(options::quiet());
        right ? run.answer_right() : run.answer_wrong();
        quest_form& quest = run.the_app().quest;
        EXPECT_EQ(label(quest, "score"), right ? QStringLiteral(" 1/ 1") : QStringLiteral(" 0/ 1"));
        EXPECT_EQ(label(quest, "Percent_Right"),
                  right ? QStringLiteral(" 100%") : QStringLiteral(" 0%"));
        QWidget* bar = control(quest, QStringLiteral("the_gauge"));
        QWidget* gauge = control(quest, QStringLiteral("Gauge1"));
        EXPECT_EQ(bar->isHidden(), right);
        if (!right) {
            EXPECT_EQ(bar->geometry(), gauge->geometry());
        }
    }
}

// One right of three leaves a wrong share of 2/3, and 100/3 truncates to 33%. Doubling the window
// height must scale the bar with its frame and keep it at two thirds, within 1.5 pixels for
// rounding.
TEST(score_and_gauge, one_of_three_right_and_a_resize_keeps_the_share)
{
    program_run run;
    run.start_quiz(options::quiet());
    run.answer_right();
    run.answer_wrong();
    run.answer_wrong();
    quest_form& quest = run.the_app().quest;
    EXPECT_EQ(label(quest, "Percent_Right"), QStringLiteral(" 33%"));
    QWidget* bar = control(quest, QStringLiteral("the_gauge"));
    QWidget* gauge = control(quest, QStringLiteral("Gauge1"));
    EXPECT_FALSE(bar->isHidden());
    // 1210 is two thirds of 1815, the same height gauge_for(1, 3, 1815) gives in the rules tests.
    // The layout keeps it in form units and to_pixels converts it.
    EXPECT_DOUBLE_EQ(quest.ui().layout->current_height(bar), 1210);
    EXPECT_EQ(bar->height(), forms::to_pixels(1210));
    EXPECT_EQ(bar->y(), gauge->y());
    QWidget* w = quest.loaded_window();
    w->resize(w->width(), w->height() * 2);
    EXPECT_NEAR(bar->height(), gauge->height() * 2.0 / 3, 1.5);
}

// Each row sets the two show options and gives the number of answer windows expected after one
// right and one wrong answer.
TEST(answer_window, opens_as_the_options_say_before_the_score_changes)
{
    struct row {
        bool when_right, when_wrong;
        int expected; // answer windows for one right and one wrong answer
    };
    for (const row& r :
         {row{true, false, 1}, row{false, true, 1}, row{true, true, 2}, row{false, false, 0}}) {
        program_run run;
        options o = options::quiet();
        o.show_when_right = r.when_right;
        o.show_when_wrong = r.when_wrong;
        run.start_quiz(o);
        modal_answerer answers;
        run.answer_right();
        run.answer_wrong();
        ASSERT_EQ(static_cast<int>(answers.seen.size()), r.expected);
        for (const modal_seen& seen : answers.seen) {
            EXPECT_EQ(seen.title, QStringLiteral("The Answer"));
            const bool great = seen.text.startsWith(QStringLiteral("Great Job.\n"));
            EXPECT_TRUE(great ? r.when_right : r.when_wrong);
            // Nothing has been counted yet for the judged question.
            EXPECT_EQ(seen.right_count, great ? 0 : 1);
            EXPECT_EQ(seen.score, great ? QString() : QStringLiteral(" 1/ 1"));
        }
        EXPECT_EQ(quiz_state.right_count, 1);
        // After the answer windows are dismissed, the answer form is no longer loaded.
        EXPECT_FALSE(run.the_app().theanswer.is_loaded());
    }
}

TEST(answer_window, closed_together_with_the_quiz_window_leaves_the_quiz_going)
{
    // The answer window's Close and the quiz window's close box in one
    // moment: the close of the window under the modal one does nothing, and
    // the quiz goes on at question 2 on the screen.
    program_run run;
    options o = options::quiet();
    o.show_when_wrong = true;
    run.start_quiz(o);
    app& a = run.the_app();
    modal_answerer answers;
    // This runs while the answer window is up. It clicks the window's Closeb, then closes the quiz
    // window from its title bar.
    answers.on_modal = [&](QWidget* modal) {
        click(modal->findChild<QWidget*>(QStringLiteral("Closeb")));
        close_from_title_bar(a.quest.loaded_window());
    };
    run.answer_wrong();
    settle();
    ASSERT_EQ(answers.seen.size(), 1u);
    ASSERT_TRUE(a.quest.is_loaded());
    EXPECT_TRUE(a.quest.loaded_window()->isVisible());
    // A question_count of 2 means the wrong first answer was judged and the quiz moved on.
    EXPECT_EQ(quiz_state.question_count, 2);
    EXPECT_EQ(live_windows_named(QStringLiteral("quest")), 1);
    EXPECT_FALSE(run.ended());
}

TEST(answer_window, shows_the_answer_text_of_the_judged_question)
{
    program_run run;
    options o = options::quiet();
    o.show_when_right = true;
    run.start_quiz(o);
    // The question is copied before answering, because answering moves the quiz to the next
    // question.
    const question_record shown = quiz_state.current_question;
    flags6 visible;
    // These flags match what the form shows: a fill-in question shows no choices, and a choice
    // with empty text is hidden.
    for (int i = 1; i <= 6; ++i)
        visible(i) = !is_fill_in(shown.question_type) && !is_empty_text(shown.choice_text(i));
    modal_answerer answers;
    run.answer_right();
    ASSERT_EQ(answers.seen.size(), 1u);
    QString expected = answer_text(shown, true, visible);
    // answer_text breaks lines with "\r\n" and the window text uses "\n", so the expected text is
    // converted before comparing.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(answers.seen[0].text, expected);
}

TEST(quit_test, at_question_ten_with_six_right)
{
    program_run run;
    run.start_quiz(options::quiet());
    for (int i = 1; i <= 9; ++i)
        i <= 6 ? run.answer_right() : run.answer_wrong();
    // Nine answers put the quiz on question 10.
    ASSERT_EQ(quiz_state.question_count, 10);
    modal_answerer answers;
    click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    ASSERT_EQ(answers.seen.size(), 1u);
    // Quitting scores against the full 57 questions, not the 9 answered: 600/57 is about 10.5, so
    // 10%. The count then jumps to 57.
    EXPECT_EQ(answers.seen[0].text, result(6, 57, 10, false));
    EXPECT_EQ(quiz_state.question_count, 57);
    expect_back_at_the_start_window(run);
}

TEST(quit_test, before_any_answer)
{
    program_run run;
    run.start_quiz(options::quiet());
    modal_answerer answers;
    click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    ASSERT_EQ(answers.seen.size(), 1u);
    // Quitting with nothing answered gives 0 of 57 and 0%.
    EXPECT_EQ(answers.seen[0].text, result(0, 57, 0, false));
}

TEST(several_quizzes, three_in_a_row_then_the_start_window_closes_the_program)
{
    program_run run;
    for (int quiz = 1; quiz <= 3; ++quiz) {
        // Each loop runs agree and the setup window again. The quiz radio buttons must be back on
        // quiz 1, whichever quiz the previous loop chose.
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
        // The start index is tied to the chosen quiz only modulo 4.
        EXPECT_EQ(quiz_state.current_index % 4, quiz % 4);
        modal_answerer answers;
        for (int i = 1; i <= 5; ++i)
            run.answer_wrong(); // the answer window comes up: wrong answers are shown by default
        EXPECT_EQ(answers.seen.size(), 5u);
        click(control(quest, QStringLiteral("quitquiz")));
        // Quitting adds the completion message as the sixth modal after the five answer windows.
        ASSERT_EQ(answers.seen.size(), 6u);
        EXPECT_EQ(answers.seen.back().title, QStringLiteral("Test Complete!"));
        expect_back_at_the_start_window(run);
        settle();
        // Finishing a quiz never ends the program. Only closing the start window below does that.
        EXPECT_FALSE(run.ended());
    }
    close_from_title_bar(run.the_app().Welcome.loaded_window());
    settle();
    EXPECT_TRUE(run.ended());
    EXPECT_FALSE(run.the_app().quest.is_loaded());
}
