#pragma once

// Driving the program's real windows as a user would: find a control by
// name, click it, type into it, close a window from its title bar, and
// answer the modal windows that come up.

#include "app/app.h"
#include "question_bank.h"
#include "quiz_rules.h"
#include "quiz_state.h"
#include "scoped.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace examdeck::testing {

// A control of a loaded window, by name; null when the window is not loaded
// or has no such control. Never loads the window.
template <typename T = QWidget> T* control(const forms::form& window, const QString& name)
{
    QWidget* w = window.loaded_window();
    return w ? w->findChild<T*>(name) : nullptr;
}

void click(QWidget* widget);
void type_text(QWidget* widget, const QString& text);
void press_key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The close box of the title bar.
void close_from_title_bar(QWidget* window);
// Lets queued events (such as the check for the program's end) run.
void settle();

// What a modal window showed when it came up: which window it was (its
// object name: "result_box", "clue_box", "theanswer"), its caption and text.
struct modal_seen {
    QString name;
    QString title;
    QString text;
    int right_count;
    QString score;
};

// Answers every modal window that comes up while it lives: records its name,
// title and text and presses OK or Close (or, when asked, closes it from its title
// bar). Tied to its own lifetime, so that no timer outlives a test.
class modal_answerer : public QObject {
  public:
    // OK or Close clicked, the title bar's close box, or Escape pressed.
    enum class how { button, title_bar, escape };
    explicit modal_answerer(how answer = how::button);
    ~modal_answerer() override;

    std::vector<modal_seen> seen;
    // Called with each modal window before it is answered.
    std::function<void(QWidget*)> on_modal;

  private:
    void poll();
    how how_;
    QTimer timer_;
};

// A fresh run of the program: the bank and quiz state as at process start,
// the six windows, and the start-up procedure. While it lives the program
// seeds its generator from seeds, a reproducible source unless the test
// names another, so that no test depends on the clock.
class program_run {
  public:
    explicit program_run(seed_source seeds = counting_seeds(1));
    ~program_run();

    app& the_app() { return *app_; }
    bool ended() const { return app_->program.has_ended(); }

    // Start_Quiz on the start window, then the setup window's options and
    // its Command1.
    // What the setup window is set to: the quiz rules' own choice, its
    // defaults the setup window's.
    struct options : quiz_choice {
        // No answer windows; everything else as the setup window starts.
        static options quiet(int quiz = 1);
        // Quiet, with the questions and their choices in bank order: the
        // quiz's first record comes first.
        static options in_bank_order(int quiz = 1);
    };
    void agree();
    void start_quiz(const options& chosen);
    void start_quiz() { start_quiz(options{}); }

    // The shown question answered from the bank's answer key (or wrongly),
    // then NEXT.
    void answer_right();
    void answer_wrong();
    void next();

  private:
    seeded seeds_;
    std::unique_ptr<app> app_;
};

// Puts record into the bank as record 1 and shows it on the quiz window as
// question 1 of quiz 1, its choices shuffled or in bank order.
void show_as_question_1(app& a, const question_record& record, bool shuffle_answers = false);

// The outer rectangle of a shown window: on a real desktop as the window
// manager framed it (waiting until its frame is steady), elsewhere as Qt
// knows it.
QRect outer_rect(QWidget* window);
// Where the design's arithmetic puts the outer corner of a window of this
// outer size: the middle of the primary screen.
QPoint centred_corner(QSize outer);

// The shown window's outer corner is where centring puts it.
inline void expect_centred(QWidget* window)
{
    const QRect outer = outer_rect(window);
    EXPECT_EQ(outer.topLeft(), centred_corner(outer.size()));
}

// The number of live top-level widgets that belong to the program's windows.
int live_windows_named(const QString& name);

// The folder of the diagrams and exhibits: the source's own data/, or the
// copy that EXAMDECK_DATA_DIR names in the environment (a lane that runs the
// tests as another user hands that user a copy).
QString data_folder();

} // namespace examdeck::testing
