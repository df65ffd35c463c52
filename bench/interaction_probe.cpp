// Two moments a user waits for, measured on the program's real windows:
// from the click on "Start the Quiz" to the end of the first paint of the
// quiz window, and from a click on NEXT (a question left unanswered, the
// answer window enabled for wrong answers) to the end of the first paint of
// the answer window, for the first and the second NEXT of the run. Prints
//
//     start_quiz_us T next_first_us T next_second_us T
//
// Run it on a real display (bench/interaction starts Xvfb for it).

#include "harness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// Waits for the first paint of the window named name after a click, and
// gives the microseconds from the click to the end of that paint.
class paint_watch : public QObject {
  public:
    explicit paint_watch(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }

    // Clicks button and returns when the window has been painted once. A
    // modal window is answered by then (when_painted closes it).
    double click_and_wait(QAbstractButton* button)
    {
        QApplication::processEvents();
        clock_.start();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        if (elapsed_us_ < 0) {
            QEventLoop loop;
            done_ = &loop;
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            done_ = nullptr;
        }
        return elapsed_us_;
    }

    std::function<void(QWidget*)> when_painted;

  private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window()->objectName() == name_) {
                seen_ = true;
                QWidget* window = w->window();
                // The end of this paint: the whole window is drawn and
                // flushed before queued work runs.
                QTimer::singleShot(0, this, [this, window] {
                    elapsed_us_ = clock_.nsecsElapsed() / 1000.0;
                    if (when_painted)
                        when_painted(window);
                    if (done_)
                        done_->quit();
                });
            }
        }
        return false;
    }

    QString name_;
    QElapsedTimer clock_;
    bool seen_ = false;
    double elapsed_us_ = -1;
    QEventLoop* done_ = nullptr;
};

void settle_a_while()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The measured steps are kept out of line, so that a profiler can count
// just one of them (callgrind --collect-atstart=no
// --toggle-collect='*start_the_quiz*').
[[gnu::noinline]] double next_to_answer_window(program_run& run)
{
    paint_watch watch(QStringLiteral("theanswer"));
    watch.when_painted = [](QWidget* answer) {
        QTimer::singleShot(0, answer, [answer] {
            if (auto* close = answer->findChild<QAbstractButton*>(QStringLiteral("Closeb")))
                close->click();
        });
    };
    return watch.click_and_wait(
        control<QAbstractButton>(run.the_app().quest, QStringLiteral("NextButton")));
}

[[gnu::noinline]] double start_the_quiz(const forms::form& setup)
{
    paint_watch watch(QStringLiteral("quest"));
    return watch.click_and_wait(control<QAbstractButton>(setup, QStringLiteral("Command1")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    prepare_application();
    program_run run;
    settle_a_while();
    run.agree();
    settle_a_while();

    // The answer window comes up after a wrong answer, questions in order.
    const forms::form& setup = run.the_app().pick_a_quiz;
    for (auto [name, on] :
         {std::pair{"answer_when_wrong", true}, std::pair{"answer_when_right", false},
          std::pair{"random_questions", false}, std::pair{"random_answers", false}}) {
        auto* box = control<QCheckBox>(setup, QString::fromLatin1(name));
        if (box->isChecked() != on)
            click(box);
    }
    const double start_quiz = start_the_quiz(setup);
    settle_a_while();
    const double next_first = next_to_answer_window(run);
    settle_a_while();
    const double next_second = next_to_answer_window(run);

    std::printf("start_quiz_us %.0f next_first_us %.0f next_second_us %.0f\n", start_quiz,
                next_first, next_second);
    std::fflush(stdout);
    _exit(start_quiz > 0 && next_first > 0 && next_second > 0 ? 0 : 1);
}
