/*
 * The setup window lays out four quiz buttons and four option boxes, reseeds the random generator
 * each time it loads, and closes the start window when it unloads. "Start the Quiz" reads the
 * controls into a quiz_choice and replaces the shared quiz state with started_quiz, drawing
 * shuffles from random_float. It then closes the start window, centres and shows the quiz window
 * and lets it show its first question. Last, it reloads itself hidden, with its design defaults.
 */
#include "quiz/setup_form.h"

#include "design.h"
#include "quiz/quest_form.h"
#include "quiz_rules.h"
#include "random_source.h"
#include "desktop/centre_form.h"
#include "shell/welcome_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace examdeck {

setup_form::setup_form(forms::program& owner, welcome_form& Welcome, quest_form& quest)
    : designed_form(owner, QStringLiteral("pick_a_quiz")), Welcome_(Welcome), quest_(quest)
{
}

QWidget* setup_form::build()
{
    auto* w =
        forms::design_window(QStringLiteral("Start the QUIZ"), 7410, 2955, forms::border::sizable);
    auto* layout = new forms::twips_layout(w, {7410, 2955});
    auto c = std::make_unique<controls>();

    c->Frame1 = layout->place(new QGroupBox(QStringLiteral("Which Quiz"), w),
                              QStringLiteral("Frame1"), 120, 120, 2295, 2775);
    // The buttons stand 600 twips apart from 360 down, so Quiz #3 is at 1560; the fourth is wider,
    // at 1455 twips.
    for (int i = 1; i <= 4; ++i) {
        auto* option = layout->place(new QRadioButton(QStringLiteral("Quiz #%1").arg(i), c->Frame1),
                                     QStringLiteral("which_quiz_%1").arg(i), 120,
                                     360 + 600 * (i - 1), i == 4 ? 1455 : 1335, 375);
        option->setFont(forms::design_font("MS Sans Serif", 12, true));
        c->which_quiz(i) = option;
    }
    // Quiz #1 starts checked, matching the default quiz of quiz_choice.
    c->which_quiz(1)->setChecked(true);

    c->Frame2 = layout->place(new QGroupBox(QStringLiteral("Show Correct Answer:"), w),
                              QStringLiteral("Frame2"), 2520, 120, 2055, 1335);
    c->Label1 = layout->place(new QLabel(QStringLiteral("when I Answer:"), c->Frame2),
                              QStringLiteral("Label1"), 120, 240, 1575, 375);
    c->answer_when_wrong = layout->place(new QCheckBox(QStringLiteral("WRONG "), c->Frame2),
                                         QStringLiteral("answer_when_wrong"), 120, 480, 1095, 375);
    // These defaults (wrong shown, right not, both shuffles on) are the same as quiz_choice's.
    c->answer_when_wrong->setChecked(true);
    c->answer_when_right = layout->place(new QCheckBox(QStringLiteral("RIGHT"), c->Frame2),
                                         QStringLiteral("answer_when_right"), 120, 840, 1335, 375);

    c->Frame3 = layout->place(new QGroupBox(QStringLiteral("Randomize"), w),
                              QStringLiteral("Frame3"), 2520, 1560, 2055, 1095);
    c->random_questions = layout->place(new QCheckBox(QStringLiteral("Questions"), c->Frame3),
                                        QStringLiteral("random_questions"), 120, 240, 1095, 375);
    c->random_questions->setChecked(true);
    c->random_answers = layout->place(new QCheckBox(QStringLiteral("Answers"), c->Frame3),
                                      QStringLiteral("random_answers"), 120, 600, 1095, 375);
    c->random_answers->setChecked(true);

    c->Command1 = layout->place(new QPushButton(QStringLiteral("Start the Quiz"), w),
                                QStringLiteral("Command1"), 5040, 1200, 2175, 495);
    c->Command1->setFont(forms::design_font("MS Sans Serif", 12, true));
    c->Command1->setAutoDefault(true);

    forms::set_tab_order({c->which_quiz(1), c->which_quiz(2), c->which_quiz(3), c->which_quiz(4),
                          c->answer_when_wrong, c->answer_when_right, c->random_questions,
                          c->random_answers, c->Command1});

    // Only the start button is wired; the other controls are read when it is clicked.
    on(c->Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    ui_ = std::move(c);
    return w;
}

void setup_form::load_procedure()
{
    // Reseeded at each load, so the seed source or clock decides the draws from here on.
    randomize();
}

void setup_form::unload_procedure()
{
    // Closing the start window runs its unload, which closes the quiz, setup and viewer windows.
    Welcome_.close();
}

void setup_form::Command1_Click()
{
    // A fresh seed for each start, taken before any shuffle is drawn.
    randomize();
    // Loads the window if it is not loaded, so that loaded_window below has a window for the wait
    // cursor.
    ui();
    loaded_window()->setCursor(Qt::WaitCursor);
    quiz_choice chosen;
    // Auto-exclusive radio buttons leave at most one checked; with none checked, the quiz stays 1.
    for (int i = 1; i <= 4; ++i)
        if (ui_->which_quiz(i)->isChecked())
            chosen.quiz = static_cast<int16>(i);
    chosen.show_when_right = ui_->answer_when_right->isChecked();
    chosen.show_when_wrong = ui_->answer_when_wrong->isChecked();
    chosen.shuffle_questions = ui_->random_questions->isChecked();
    chosen.shuffle_answers = ui_->random_answers->isChecked();
    // started_quiz works on a copy and returns the new state; random_float is the draw for both
    // shuffles.
    quiz_state = started_quiz(quiz_state, chosen, random_float);

    // Closing the start window closes this window too; the procedure goes on.
    Welcome_.close();

    // Centred before it is shown, so that it appears in its place at once
    // instead of jumping there.
    quest_form& quest = quest_;
    centre_form(quest);
    quest.show();
    // Paints the window at once, before show_quest runs.
    quest.loaded_window()->repaint();
    quest.show_quest();

    // This window was closed above: this use loads it again, hidden, with
    // its design defaults.
    ui();
    // The cursor is cleared on the freshly loaded window, which is then hidden until the next
    // start.
    loaded_window()->unsetCursor();
    hide();
}

} // namespace examdeck
