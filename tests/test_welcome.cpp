// The start window (Welcome), through the real window: what it shows after
// start-up, and its two ways out, Exit and the close box.

#include "bank_figures.h"
#include "harness.h"
#include "program_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// Shared by tests that need the start window as start-up leaves it. Its ASSERTs return from this
// helper only, so the calling test goes on after one of them fails.
void expect_start_window_as_after_start_up(program_run& run)
{
    const forms::form& welcome = run.the_app().Welcome;
    ASSERT_TRUE(welcome.is_loaded());
    QWidget* w = welcome.loaded_window();
    EXPECT_TRUE(w->isVisible());
    // The bank's title, as caption and as title.
    ASSERT_FALSE(bank_title.isEmpty());
    EXPECT_EQ(w->windowTitle(), bank_title);
    EXPECT_EQ(control<QLineEdit>(welcome, QStringLiteral("test_name"))->text(), bank_title);
    EXPECT_EQ(control<QLineEdit>(welcome, QStringLiteral("author_name2"))->text(), bank_author);
    EXPECT_EQ(w->focusWidget(), control(welcome, QStringLiteral("Start_Quiz")));
    expect_centred(w);
    // The shared quiz_state must already hold the bank's per-quiz count before any quiz is chosen.
    EXPECT_EQ(quiz_state.questions_per_quiz, built_in_bank().per_quiz);
}

} // namespace

TEST(start_window, comes_up_centred_with_title_author_and_focus_on_agree)
{
    program_run run;
    expect_start_window_as_after_start_up(run);
    const forms::form& welcome = run.the_app().Welcome;
    // Exact pixel figures, so any change to the design's sizes or to the Start_Quiz button's place
    // breaks them.
    EXPECT_EQ(welcome.loaded_window()->size(), QSize(613, 403));
    EXPECT_EQ(control(welcome, QStringLiteral("Start_Quiz"))->geometry(), QRect(336, 312, 145, 41));
    EXPECT_EQ(control<QPushButton>(welcome, QStringLiteral("Command1"))->text(),
              text_of("Welcome.Command1"));
    EXPECT_EQ(control<QLabel>(welcome, QStringLiteral("lblLabels_2"))->text(),
              text_of("Welcome.lblLabels_2"));
    const QString agreement =
        control<QPlainTextEdit>(welcome, QStringLiteral("test_description"))->toPlainText();
    // Only a lower bound on the agreement's length: its wording may change as long as it stays
    // over 6000 characters.
    EXPECT_GT(agreement.size(), 6000);
    // None of the three text boxes is locked.
    EXPECT_FALSE(control<QLineEdit>(welcome, QStringLiteral("test_name"))->isReadOnly());
    EXPECT_FALSE(control<QLineEdit>(welcome, QStringLiteral("author_name2"))->isReadOnly());
    EXPECT_FALSE(
        control<QPlainTextEdit>(welcome, QStringLiteral("test_description"))->isReadOnly());
    // Start-up loads the start window alone; neither the setup window nor the quiz window exists
    // yet.
    EXPECT_FALSE(run.the_app().pick_a_quiz.is_loaded());
    EXPECT_FALSE(run.the_app().quest.is_loaded());
}

TEST(start_window, exit_ends_the_program_without_unload_procedures)
{
    program_run run;
    // The setup window loaded, hidden: its unload would close things.
    run.the_app().pick_a_quiz.load();
    click(control(run.the_app().Welcome, QStringLiteral("Command1")));
    EXPECT_TRUE(run.ended());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
    EXPECT_FALSE(run.the_app().pick_a_quiz.is_loaded());
}

TEST(start_window, its_close_box_ends_the_program)
{
    program_run run;
    close_from_title_bar(run.the_app().Welcome.loaded_window());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
    // Closing from the title bar unloads Welcome at once, but the run ends only once settle() has
    // let the pending events run.
    EXPECT_FALSE(run.ended());
    settle();
    EXPECT_TRUE(run.ended());
}

