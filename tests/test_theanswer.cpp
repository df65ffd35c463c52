// The answer window (theanswer), through the real windows: when it opens,
// what it shows, and how it closes.

#include "harness.h"
#include "program_texts.h"
#include "quiz_rules.h"
#include "records.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

using options = program_run::options;

// A quiz started in bank order (the fixture of the viewers' tests, where
// the answer window's close box was first tested).
class viewers : public ::testing::Test {
  protected:
    void SetUp() override { run.start_quiz(options::in_bank_order()); }
    // Shows, as question 1 of quiz 1, a multiple-choice question.
    void show_question_with_no_attachments()
    {
        show_as_question_1(run.the_app(), record_of("multi_answer", {{"yes", 1}, {"no", 0}},
                                                    QStringLiteral("Refer to the attachments.")));
    }

    program_run run;
};

} // namespace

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
            EXPECT_EQ(seen.name, QStringLiteral("theanswer"));
            const bool great = seen.text.startsWith(text_of("words.right") + u'\n');
            EXPECT_TRUE(great ? r.when_right : r.when_wrong);
            // Nothing has been counted yet for the judged question.
            EXPECT_EQ(seen.right_count, great ? 0 : 1);
            EXPECT_EQ(seen.score, great ? QString() : score_figure(1, 1));
        }
        EXPECT_EQ(quiz_state.right_count, 1);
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
    answers.on_modal = [&](QWidget* modal) {
        click(modal->findChild<QWidget*>(QStringLiteral("Closeb")));
        close_from_title_bar(a.quest.loaded_window());
    };
    run.answer_wrong();
    settle();
    ASSERT_EQ(answers.seen.size(), 1u);
    ASSERT_TRUE(a.quest.is_loaded());
    EXPECT_TRUE(a.quest.loaded_window()->isVisible());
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
    const question_record shown = quiz_state.current_question;
    flags6 visible;
    for (int i = 1; i <= 6; ++i)
        visible(i) = !is_fill_in(shown.question_type) && !is_empty_text(shown.choice_text(i));
    modal_answerer answers;
    run.answer_right();
    ASSERT_EQ(answers.seen.size(), 1u);
    QString expected = answer_text(shown, true, visible);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(answers.seen[0].text, expected);
}

TEST_F(viewers, the_answer_window_closed_from_its_title_bar_goes_on_like_close)
{
    quiz_state.show_when_wrong = 1;
    show_question_with_no_attachments();
    quiz_state.question_order(2) = 1; // the next question is a multiple-choice one too
    modal_answerer answers(modal_answerer::how::title_bar);
    answers.on_modal = [&](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("theanswer"));
        auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        click(text);
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>(QStringLiteral("Closeb")));
    };
    run.next();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_FALSE(run.the_app().theanswer.is_loaded());
    EXPECT_EQ(quiz_state.question_count, 2);
    EXPECT_EQ(run.the_app().quest.loaded_window()->focusWidget(),
              control(run.the_app().quest, QStringLiteral("NextButton")));
}
