// The start window and the setup window, through the real windows.

#include "desktop/window_system.h"
#include "desktop/centre_form.h"
#include "design.h"
#include "harness.h"
#include "quiz_rules.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// Passes when the window's outer rectangle starts exactly at the corner that centred_corner gives
// for a rectangle of the same size, so the check holds for a window of any size.
void expect_centred(QWidget* w)
{
    const QRect outer = outer_rect(w);
    EXPECT_EQ(outer.topLeft(), centred_corner(outer.size()));
}

void expect_start_window_as_after_start_up(program_run& run)
{
    const forms::form& welcome = run.the_app().Welcome;
    // ASSERT_TRUE returns only from this helper, not from the calling test. It stops w from being
    // used when the window is not loaded, and the caller's later checks then report the failure
    // themselves.
    ASSERT_TRUE(welcome.is_loaded());
    QWidget* w = welcome.loaded_window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Korvex Quiz 1.3"));
    EXPECT_EQ(control<QLineEdit>(welcome, QStringLiteral("test_name"))->text(),
              QStringLiteral("Korvex Quiz 1.3"));
    EXPECT_EQ(control<QLineEdit>(welcome, QStringLiteral("author_name2"))->text(), bank_author);
    EXPECT_EQ(w->focusWidget(), control(welcome, QStringLiteral("Start_Quiz")));
    expect_centred(w);
    // quiz_state is global and is read directly. The 57 here matches the 1..57 range that
    // start_the_quiz checks in question_order.
    EXPECT_EQ(quiz_state.questions_per_quiz, 57);
}

} // namespace

TEST(start_window, comes_up_centred_with_title_author_and_focus_on_agree)
{
    program_run run;
    expect_start_window_as_after_start_up(run);
    const forms::form& welcome = run.the_app().Welcome;
    // geometry() is relative to the window, so these numbers pin the button's place in the design
    // rather than its place on the screen.
    EXPECT_EQ(welcome.loaded_window()->size(), QSize(613, 403));
    EXPECT_EQ(control(welcome, QStringLiteral("Start_Quiz"))->geometry(), QRect(336, 312, 145, 41));
    EXPECT_EQ(control<QPushButton>(welcome, QStringLiteral("Command1"))->text(),
              QStringLiteral("Exit"));
    EXPECT_EQ(control<QLabel>(welcome, QStringLiteral("lblLabels_2"))->text(),
              QStringLiteral("Written By"));
    const QString agreement =
        control<QPlainTextEdit>(welcome, QStringLiteral("test_description"))->toPlainText();
    // Only the length of the agreement is checked, to show the box was filled. Its wording is not
    // checked here.
    EXPECT_GT(agreement.size(), 6000);
    // None of the three text boxes is locked.
    EXPECT_FALSE(control<QLineEdit>(welcome, QStringLiteral("test_name"))->isReadOnly());
    EXPECT_FALSE(control<QLineEdit>(welcome, QStringLiteral("author_name2"))->isReadOnly());
    EXPECT_FALSE(
        control<QPlainTextEdit>(welcome, QStringLiteral("test_description"))->isReadOnly());
    // Nothing has been agreed yet, so start-up has loaded neither the setup window nor the quiz
    // window.
    EXPECT_FALSE(run.the_app().pick_a_quiz.is_loaded());
    EXPECT_FALSE(run.the_app().quest.is_loaded());
}

TEST(start_window, exit_ends_the_program_without_unload_procedures)
{
    program_run run;
    // The setup window loaded, hidden: its unload would close things.
    run.the_app().pick_a_quiz.load();
    click(control(run.the_app().Welcome, QStringLiteral("Command1")));
    // Exit ends the run at once, with no settle() needed. The close-box tests below differ: there
    // the end waits for pending events.
    EXPECT_TRUE(run.ended());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
    EXPECT_FALSE(run.the_app().pick_a_quiz.is_loaded());
}

TEST(start_window, its_close_box_ends_the_program)
{
    program_run run;
    close_from_title_bar(run.the_app().Welcome.loaded_window());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
    // Closing from the title bar unloads the start window at once, but the run ends only after
    // settle() has let the queued events run.
    EXPECT_FALSE(run.ended());
    settle();
    EXPECT_TRUE(run.ended());
}

TEST(setup_window, agree_shows_it_centred_with_defaults_and_hides_the_start_window)
{
    program_run run;
    run.agree();
    const forms::form& setup = run.the_app().pick_a_quiz;
    ASSERT_TRUE(setup.is_loaded());
    QWidget* w = setup.loaded_window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Start the QUIZ"));
    expect_centred(w);
    EXPECT_EQ(w->focusWidget(), control(setup, QStringLiteral("Command1")));
    EXPECT_TRUE(control<QRadioButton>(setup, QStringLiteral("which_quiz_1"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("answer_when_wrong"))->isChecked());
    EXPECT_EQ(control<QCheckBox>(setup, QStringLiteral("answer_when_wrong"))->text(),
              QStringLiteral("WRONG "));
    EXPECT_FALSE(control<QCheckBox>(setup, QStringLiteral("answer_when_right"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("random_questions"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(setup, QStringLiteral("random_answers"))->isChecked());
    // After agree, the start window stays loaded, only hidden. The close-box test of the setup
    // window depends on this.
    EXPECT_TRUE(run.the_app().Welcome.is_loaded());
    EXPECT_FALSE(run.the_app().Welcome.loaded_window()->isVisible());
}

TEST(setup_window, options_form_one_group_of_quizzes)
{
    program_run run;
    run.agree();
    const forms::form& setup = run.the_app().pick_a_quiz;
    click(control(setup, QStringLiteral("which_quiz_3")));
    int selected = 0;
    // isChecked() adds as 0 or 1, so selected counts the checked buttons. For example, if
    // which_quiz_1 stayed checked beside which_quiz_3, selected would be 2 and the test would
    // fail.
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
    // Closing the setup window unloads the hidden start window straight away. The end of the
    // program still waits for settle().
    close_from_title_bar(run.the_app().pick_a_quiz.loaded_window());
    EXPECT_FALSE(run.the_app().Welcome.is_loaded());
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
    // Doubling the window should double the control's place and size. For example, a button at
    // x=20 with width 145 should move to about x=40 and grow to about 290. The tolerances of 1 and
    // 2 pixels allow for rounding.
    w->resize(w->width() * 2, w->height() * 2);
    EXPECT_NEAR(start->x(), before.x() * 2, 1);
    EXPECT_NEAR(start->width(), before.width() * 2, 2);
}

TEST(start_the_quiz, takes_the_options_and_opens_the_quiz_window)
{
    // The options as far from the design defaults as they go (every
    // combination is a table of the rules' own).
    program_run::options chosen;
    chosen.quiz = 4;
    chosen.show_when_wrong = false;
    chosen.show_when_right = true;
    chosen.shuffle_questions = false;
    chosen.shuffle_answers = false;
    program_run run;
    run.start_quiz(chosen);
    settle();
    EXPECT_FALSE(run.ended());

    // The option flags are kept in quiz_state as 1 or 0 integers, so each bool is mapped before
    // comparing.
    EXPECT_EQ(quiz_state.quiz_number, chosen.quiz);
    EXPECT_EQ(quiz_state.chosen_quiz, chosen.quiz);
    EXPECT_EQ(quiz_state.show_when_wrong, chosen.show_when_wrong ? 1 : 0);
    EXPECT_EQ(quiz_state.show_when_right, chosen.show_when_right ? 1 : 0);
    EXPECT_EQ(quiz_state.shuffle_questions, chosen.shuffle_questions ? 1 : 0);
    EXPECT_EQ(quiz_state.shuffle_answers, chosen.shuffle_answers ? 1 : 0);
    // A new quiz starts on question 1 with no right answers counted.
    EXPECT_EQ(quiz_state.question_count, 1);
    EXPECT_EQ(quiz_state.right_count, 0);

    // The start window is closed; the setup window is loaded again, hidden,
    // with its design defaults; the quiz window is up.
    const app& a = run.the_app();
    EXPECT_FALSE(a.Welcome.is_loaded());
    ASSERT_TRUE(a.pick_a_quiz.is_loaded());
    EXPECT_FALSE(a.pick_a_quiz.loaded_window()->isVisible());
    EXPECT_TRUE(control<QRadioButton>(a.pick_a_quiz, QStringLiteral("which_quiz_1"))->isChecked());
    EXPECT_FALSE(
        control<QCheckBox>(a.pick_a_quiz, QStringLiteral("answer_when_right"))->isChecked());
    ASSERT_TRUE(a.quest.is_loaded());
    EXPECT_TRUE(a.quest.loaded_window()->isVisible());
    expect_centred(a.quest.loaded_window());

    // A set of 57 distinct values that runs from 1 to 57 proves that question_order(1..57) is a
    // permutation of 1..57. Slot 0 and slots 58..200 must hold 0.
    std::set<int> order;
    for (int i = 1; i <= 57; ++i)
        order.insert(quiz_state.question_order(i));
    EXPECT_EQ(order.size(), 57u);
    EXPECT_EQ(*order.begin(), 1);
    EXPECT_EQ(*order.rbegin(), 57);
    EXPECT_EQ(quiz_state.question_order(0), 0);
    for (int i = 58; i <= 200; ++i)
        ASSERT_EQ(quiz_state.question_order(i), 0);
    // With shuffling off, the permutation must be the identity, so question_order(i) == i.
    if (!chosen.shuffle_questions) {
        for (int i = 1; i <= 57; ++i)
            ASSERT_EQ(quiz_state.question_order(i), i);
    }
    // The current record is the one quiz_record gives for the chosen quiz and the first question
    // in the order. With quiz 4 in bank order, that is quiz_record(4, 1).
    EXPECT_EQ(quiz_state.current_index, quiz_record(chosen.quiz, quiz_state.question_order(1)));
}

TEST(window_system, wayland_desktops_go_through_their_x_server_when_it_answers)
{
    struct row {
        session_environment session;
        bool x_answers;
        const char* platform;
    };
    const row rows[] = {
        // A Wayland desktop with an X server: through X11, Wayland if that fails.
        {{"", "wayland-0", "wayland", ":0"}, true, "xcb;wayland"},
        {{"", "wayland-0", "", ":1"}, true, "xcb;wayland"},
        {{"", "", "wayland", ":0"}, true, "xcb;wayland"},
        // No X server there: natively on Wayland.
        {{"", "wayland-0", "wayland", ":0"}, false, "wayland;xcb"},
        {{"", "wayland-0", "wayland", ""}, true, "wayland;xcb"},
        // The user's choice stands.
        {{"wayland", "wayland-0", "wayland", ":0"}, true, ""},
        {{"offscreen", "wayland-0", "wayland", ":0"}, true, ""},
        // An X11 desktop: Qt's own choice.
        {{"", "", "x11", ":0"}, true, ""},
        {{"", "", "", ""}, false, ""},
    };
    for (const row& r : rows) {
        // The probe ignores the display it is asked about, so each row alone decides whether X
        // answers. The expected values use Qt's semicolon-separated platform list, which gives the
        // fallback order. An empty result leaves the choice to Qt. For example, a Wayland session
        // whose X display answers gives "xcb;wayland". With no DISPLAY, it gives "wayland;xcb"
        // even when x_answers is true.
        const QByteArray platform =
            window_system_for(r.session, [&](const QByteArray&) { return r.x_answers; });
        EXPECT_EQ(platform, QByteArray(r.platform))
            << r.session.chosen_platform.constData() << "|" << r.session.wayland_display.constData()
            << "|" << r.session.x_display.constData();
    }
}

TEST(window_system, without_a_desktop_the_program_says_what_it_looked_for)
{
    struct row {
        session_environment session;
        bool x_answers;
        bool compositor_answers;
        const char* found; // after "found ", or null when a desktop answers
    };
    const row rows[] = {
        {{"", "", "", ""}, false, false, "no DISPLAY and no WAYLAND_DISPLAY"},
        {{"", "", "tty", ""}, true, true, "no DISPLAY and no WAYLAND_DISPLAY"},
        {{"", "", "", ":5"}, false, false, "no X server at DISPLAY=:5 and no WAYLAND_DISPLAY"},
        {{"", "wayland-1", "", ""}, false, false,
         "no DISPLAY and no Wayland compositor at WAYLAND_DISPLAY=wayland-1"},
        {{"", "wayland-1", "wayland", ":0"}, false, false,
         "no X server at DISPLAY=:0 and no Wayland compositor at WAYLAND_DISPLAY=wayland-1"},
        // Wayland's own default in a Wayland session that names no display.
        {{"", "", "wayland", ""}, false, false, "no DISPLAY and no WAYLAND_DISPLAY"},
        {{"", "", "wayland", ""}, false, true, nullptr},
        // Either one answering is enough.
        {{"", "", "", ":0"}, true, false, nullptr},
        {{"", "wayland-0", "wayland", ":0"}, false, true, nullptr},
        // A platform the user chose is Qt's to report on.
        {{"offscreen", "", "", ""}, false, false, nullptr},
        {{"xcb", "", "", ":5"}, false, false, nullptr},
    };
    for (const row& r : rows) {
        // The compositor probe checks that it is never handed an empty name. In the row where a
        // Wayland session names no display and the compositor answers, missing_desktop must
        // therefore pass some non-empty name of its own.
        const QByteArray said = missing_desktop(
            r.session, [&](const QByteArray&) { return r.x_answers; },
            [&](const QByteArray& display) {
                EXPECT_FALSE(display.isEmpty());
                return r.compositor_answers;
            });
        // Rows with a null found expect an empty result, meaning a desktop answered or the user
        // chose the platform. Other rows expect the fixed prefix followed by the row's text.
        const QByteArray expected =
            r.found ? "needs a graphical desktop session (X11 or Wayland); found " +
                          QByteArray(r.found)
                    : QByteArray();
        EXPECT_EQ(said, expected) << r.session.chosen_platform.constData() << "|"
                                  << r.session.wayland_display.constData() << "|"
                                  << r.session.session_type.constData() << "|"
                                  << r.session.x_display.constData();
    }
}

TEST(window_system, an_x_server_is_reachable_when_its_socket_answers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray dir = QFile::encodeName(folder.path());
    // Creates a Unix stream socket, binds it at path and listens on it, returning the descriptor.
    // A bind or listen failure is reported but not fatal, so the rows below still run.
    auto listen_at = [](const QByteArray& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        ::listen(fd, 4) == 0;
        EXPECT_TRUE(ok) << path.constData();
        return fd;
    };
    // X7 stays open and accepts connections. X8 is bound and then closed, which leaves its socket
    // file in place with nothing listening, so ":8" must come out unreachable.
    const int live = listen_at(dir + "/X7");
    // A socket left behind by a server that has gone.
    ::close(listen_at(dir + "/X8"));
    struct row {
        const char* display;
        bool reachable;
    };
    // ":7.0" (with a screen number) and "unix:7" reach the live socket. ":9" has no socket, and
    // ":x", "7" and "" do not parse as local displays. "otherhost:0" counts as reachable even
    // though no socket in the folder matches it.
    for (const row& r : {row{":7", true}, row{":7.0", true}, row{"unix:7", true}, row{":8", false},
                         row{":9", false}, row{"", false}, row{":x", false}, row{"7", false},
                         row{"otherhost:0", true}})
        EXPECT_EQ(x_server_reachable(r.display, dir), r.reachable) << r.display;
    // A Wayland compositor, by its socket's name in the runtime folder or by
    // its path.
    const int compositor = listen_at(dir + "/wayland-7");
    // A bare name is looked up in the given folder, so the X server's socket "X7" also answers as
    // a compositor. Any listening socket there is enough.
    for (const row& r : {row{"wayland-7", true}, row{"wayland-8", false}, row{"", false},
                         row{"X7", true}})
        EXPECT_EQ(wayland_compositor_reachable(r.display, dir), r.reachable) << r.display;
    // An absolute path works with an empty folder. A bare name with an empty folder does not.
    EXPECT_TRUE(wayland_compositor_reachable(dir + "/wayland-7", ""));
    EXPECT_FALSE(wayland_compositor_reachable("wayland-7", ""));
    ::close(compositor);
    ::close(live);
}
