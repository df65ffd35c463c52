// What a user meets on a real desktop (an X server with a window manager):
// windows centred by their frames, and a whole quiz taken with the keyboard
// alone, keys going through the X server to the window that has the focus.
// Elsewhere these tests skip themselves.

#include "bank_figures.h"
#include "design.h"
#include "desktop.h"
#include "desktop/centre_form.h"
#include "harness.h"
#include "quiz_driver.h"
#include "quiz_rules.h"
#include "toggle_button.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

struct placement {
    QString what;
    QRect first_seen; // the frame when the window first appeared
    QRect settled;    // the frame once everything is handled
    // The window itself (its inner area) then and once settled: what moves
    // on the screen when the window moves. (muffin and budgie-wm declare a
    // new window's frame first with their invisible borders, 1 to 10 pixels
    // on every side, then without: the frame changes, the window stays.)
    QRect first_inner, settled_inner;
    // Whether the window manager, asked in advance for the frame of a window
    // like this one, told the frame it drew. (marco 1.28 tells the frame of
    // a plain window, and draws a modal dialog's a pixel lower: the first
    // modal window can only be centred again once it is framed.)
    bool told_as_drawn = false;
};

// Where the window appears; a window already on the screen at moved_to is
// first waited for to leave that place.
placement place_of(const QString& what, QWidget* window, std::optional<QPoint> moved_to = {})
{
    if (moved_to)
        wait_for([&] { return outer_frame(window).topLeft() != *moved_to; });
    placement p{what, wait_until_framed(window), {}, inner_area(window), {}};
    settle();
    QTest::qWait(100);
    p.settled = outer_frame(window);
    p.settled_inner = inner_area(window);
    const std::optional<QMargins> told = frame_told_in_advance_like(window);
    p.told_as_drawn = told && *told == frame_drawn_around(window);
    return p;
}

class in_the_data_folder : public ::testing::Test {
  protected:
    void SetUp() override { SKIP_UNLESS_ON_A_REAL_DESKTOP(); }

  private:
    working_directory in_data_{data_folder()};
};

using centring = in_the_data_folder;
using keyboard_only = in_the_data_folder;
NEEDS_SUITE(x11_desktop, centring);
NEEDS_SUITE(x11_desktop, keyboard_only);

// Every window that is centred, each where it first appears and where it
// settles: the start window, the setup and quiz windows, the exhibit (opened
// again after the user moved it), the answer window (twice) and the start
// window again after the quiz.
void see_the_centred_windows(std::vector<placement>& seen)
{
    {
        program_run run;
        app& a = run.the_app();
        seen.push_back(place_of(QStringLiteral("start window at start-up"), a.Welcome.window()));
        run.agree();
        seen.push_back(place_of(QStringLiteral("setup window"), a.pick_a_quiz.window()));

        // Questions and choices in bank order.
        click(control(a.pick_a_quiz, QStringLiteral("random_questions")));
        click(control(a.pick_a_quiz, QStringLiteral("random_answers")));
        click(control(a.pick_a_quiz, QStringLiteral("Command1")));
        seen.push_back(place_of(QStringLiteral("quiz window"), a.quest.window()));

        // Record 13, the fourth question of quiz 1, has an exhibit.
        for (int i = 1; i < 4; ++i)
            run.answer_right();
        ASSERT_EQ(quiz_state.current_index, 13);
        click(control(a.quest, QStringLiteral("exhibitbutton_1")));
        seen.push_back(place_of(QStringLiteral("exhibit"), a.Exhibit.window()));
        // Moved away by the user, then opened again: centred again.
        a.Exhibit.window()->move(20, 40);
        wait_for([&] { return outer_frame(a.Exhibit.window()).topLeft() == QPoint(20, 40); });
        click(control(a.quest, QStringLiteral("exhibitbutton_1")));
        seen.push_back(
            place_of(QStringLiteral("exhibit opened again"), a.Exhibit.window(), QPoint(20, 40)));

        QString answer_window = QStringLiteral("answer window");
        modal_answerer answerer;
        answerer.on_modal = [&](QWidget* modal) {
            if (modal->objectName() == QLatin1String("theanswer"))
                seen.push_back(place_of(answer_window, modal));
        };
        run.answer_wrong();
        ASSERT_EQ(seen.back().what, answer_window);
        answer_window = QStringLiteral("answer window again");
        run.answer_wrong();
        ASSERT_EQ(seen.back().what, answer_window);

        click(control(a.quest, QStringLiteral("quitquiz")));
        seen.push_back(place_of(QStringLiteral("start window after a quiz"), a.Welcome.window()));
    }
}

// Each window settled with its frame where the design puts it; those that
// must appear in their place at once did so.
void expect_centred(const std::vector<placement>& seen,
                    const std::function<bool(const placement&)>& appears_in_place)
{
    for (const placement& p : seen) {
        SCOPED_TRACE(p.what.toStdString());
        ASSERT_TRUE(p.settled.isValid());
        EXPECT_GT(p.settled.height(), 0);
        EXPECT_EQ(p.settled.topLeft(), centred_corner(p.settled.size()));
        if (appears_in_place(p)) {
            EXPECT_EQ(p.first_inner, p.settled_inner)
                << "the window moved after it appeared (its frame first at " << p.first_seen.x()
                << ", " << p.first_seen.y() << ", settled at " << p.settled.x() << ", "
                << p.settled.y() << ")";
        }
    }
}

} // namespace

TEST_F(centring, every_centred_window_has_its_frame_where_the_design_puts_it)
{
    // A window manager that tells the frame it will draw before a window
    // first appears: every window appears in its place at once, but for one
    // whose frame it tells otherwise than it draws it, which settles there,
    // and the next window of its kind (the answer window again) appears in
    // place. One that cannot (KWin, mutter 48) frames a window of a new kind
    // only once it is shown: there the window settles in its place, and only
    // a window of a kind framed before (the start window after the quiz)
    // must appear there.
    const bool told = window_manager_tells_frames_in_advance();
    std::vector<placement> seen;
    see_the_centred_windows(seen);
    ASSERT_FALSE(HasFatalFailure());
    expect_centred(seen, [&](const placement& p) {
        return (told && (p.told_as_drawn || p.what == QLatin1String("answer window again"))) ||
               &p == &seen.back();
    });
}

// A window manager that cannot be asked for the frame it will draw (KWin
// is one): each window is centred again on the frame it got, before it is
// painted, and a window of a kind already framed appears in its place at
// once. Its own suite, so that the frames learnt by the windows of other
// tests in the same process play no part.
using centring_on_frames_not_told = in_the_data_folder;
NEEDS_SUITE(x11_desktop, centring_on_frames_not_told);

TEST_F(centring_on_frames_not_told, every_centred_window_settles_where_the_design_puts_it)
{
    hint_hidden not_asked("_NET_REQUEST_FRAME_EXTENTS");
    std::vector<placement> seen;
    see_the_centred_windows(seen);
    ASSERT_FALSE(HasFatalFailure());
    // By the end, the start window's kind was framed before.
    expect_centred(seen, [&](const placement& p) { return &p == &seen.back(); });
}

namespace {

// The keyboard's stops in the quiz window in the order Tab visits them,
// ending with NEXT: the toggles (or the typing box), the visible attachment
// buttons, Quit Test and NEXT.
QStringList tab_stops(const forms::form& quest)
{
    const question_record& q = quiz_state.current_question;
    QStringList stops;
    if (is_fill_in(q.question_type)) {
        stops << QStringLiteral("abox_1");
    } else {
        for (int i = 1; i <= 6; ++i)
            if (!is_empty_text(q.choice_text(i)))
                stops << QStringLiteral("QChoice_%1").arg(i);
    }
    for (const char* name : {"cluebutton", "diagrambutton_1", "diagrambutton_2", "diagrambutton_3",
                             "exhibitbutton_1", "exhibitbutton_2", "exhibitbutton_3"})
        if (control(quest, QString::fromLatin1(name))->isVisible())
            stops << QString::fromLatin1(name);
    stops << QStringLiteral("quitquiz") << QStringLiteral("NextButton");
    return stops;
}

// The stops that n presses of a key visit from the control with the focus.
QStringList visits(QStringList cycle, const QString& from, bool backwards)
{
    if (backwards)
        std::reverse(cycle.begin(), cycle.end());
    const qsizetype start = cycle.indexOf(from);
    QStringList out;
    for (qsizetype i = 1; i <= cycle.size(); ++i)
        out << cycle[(start + i) % cycle.size()];
    return out;
}

QStringList press_and_record(const QString& key, qsizetype times)
{
    focus_recorder recorder;
    press_keys(QStringList(times, key));
    wait_for([&] { return recorder.landed.size() >= times; });
    QTest::qWait(50);
    return recorder.landed;
}

// Presses a key on each modal window once it is active: the answer window's
// Close by Return, Space or Escape in turn, OK on the result message.
class modal_keyboard : public QObject {
  public:
    modal_keyboard()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &modal_keyboard::poll);
        timer_.start();
    }
    QStringList results;
    int answer_windows = 0;
    QStringList answer_window_focus;

  private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QApplication::activeWindow() != modal ||
            modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            results << box->text();
            press_keys({QStringLiteral("Return")});
            return;
        }
        answer_window_focus << (QApplication::focusWidget()
                                    ? QApplication::focusWidget()->objectName()
                                    : QString());
        static const char* const keys[] = {"Return", "space", "Escape"};
        press_keys({QString::fromLatin1(keys[answer_windows++ % 3])});
    }
    QTimer timer_;
};

} // namespace

TEST_F(keyboard_only, a_whole_quiz_with_tab_space_typing_and_alt_n)
{
    program_run run;
    app& a = run.the_app();
    QWidget* welcome = a.Welcome.window();
    ASSERT_TRUE(wait_for([&] {
        return QApplication::activeWindow() == welcome &&
               QApplication::focusWidget() == control(a.Welcome, QStringLiteral("Start_Quiz"));
    })) << "the start window comes up active with the focus on Start_Quiz";
    press_keys({QStringLiteral("Return")});
    ASSERT_TRUE(wait_for([&] {
        return a.pick_a_quiz.is_loaded() &&
               QApplication::activeWindow() == a.pick_a_quiz.loaded_window() &&
               QApplication::focusWidget() == control(a.pick_a_quiz, QStringLiteral("Command1"));
    })) << "the setup window comes up active with the focus on its Command1";

    modal_keyboard modals;
    press_keys({QStringLiteral("Return")});
    int right = 0;
    const int per_quiz = built_in_bank().per_quiz;
    for (int question = 1; question <= per_quiz; ++question) {
        SCOPED_TRACE(QStringLiteral("question %1, record %2")
                         .arg(question)
                         .arg(quiz_state.current_index)
                         .toStdString());
        const question_record& q = quiz_state.current_question;
        const bool fill_in = is_fill_in(q.question_type);
        const QString home = fill_in ? QStringLiteral("abox_1") : QStringLiteral("NextButton");
        ASSERT_TRUE(wait_for([&] {
            return quiz_state.question_count == question && a.quest.is_loaded() &&
                   QApplication::activeWindow() == a.quest.loaded_window() &&
                   QApplication::focusWidget() && QApplication::focusWidget()->objectName() == home;
        })) << "the quiz window is active with the focus where the question puts it";

        const QStringList cycle = tab_stops(a.quest);
        EXPECT_EQ(press_and_record(QStringLiteral("Tab"), cycle.size()),
                  visits(cycle, home, false));
        EXPECT_EQ(press_and_record(QStringLiteral("shift+Tab"), cycle.size()),
                  visits(cycle, home, true));

        // Every fourth question answered wrong, the others right.
        const bool answer_right = question % 4 != 0;
        right += answer_right;
        const question_record& record = question_bank(quiz_state.current_index);
        for (const quiz_step& step : answer_steps(record, order_shown(record, q), answer_right))
            do_by_x_keys(step);
        // After the last question the count comes back to the last with the
        // result message.
        ASSERT_TRUE(wait_for(
            [&] { return quiz_state.question_count > question || !modals.results.isEmpty(); },
            10000));
        EXPECT_EQ(quiz_state.right_count, right);
    }
    ASSERT_TRUE(wait_for([&] { return !modals.results.isEmpty(); }));
    EXPECT_EQ(modals.results.front(), result_message(right, per_quiz));
    EXPECT_EQ(modals.answer_windows, per_quiz - right)
        << "the answer window opened on wrong answers";
    EXPECT_EQ(modals.answer_window_focus, QStringList(per_quiz - right, QStringLiteral("Closeb")));
    ASSERT_TRUE(wait_for([&] {
        return a.Welcome.is_loaded() && QApplication::activeWindow() == a.Welcome.loaded_window();
    })) << "the start window comes back";
}
