// The program's windows under a real window manager or compositor: a modal
// window stays above the window it blocks when the user clicks that window's
// title bar, and keeps the keyboard; the result box stays above a viewer
// that the user brings to the front, drags over it and clicks; a modal window
// opened with a viewer open comes up over the window it blocks, and a viewer
// minimised before it opened comes back below it; a message box comes up
// with its frame's middle on the quiz window's, with a viewer open or not,
// and cannot be resized or maximised; natively on
// Wayland, the compositor is told which window the answer window belongs
// to. These tests need a desktop; on Qt's offscreen platform they are
// skipped.
//
// The user's clicks and keys go through the window manager's own input:
// through mutter's remote-desktop interface when mutter runs the desktop
// (a compositor ignores synthetic X11 input on its window frames), else
// through the X server's test extension (xdotool).

#include "desktop.h"
#include "harness.h"
#include "records.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

bool on_x11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The numbers of an X property, read with xprop; empty when it is not set.
QList<quint32> x_property(const QString& name, WId window = 0)
{
    const QStringList where = window ? QStringList{QStringLiteral("-id"), QString::number(window)}
                                     : QStringList{QStringLiteral("-root")};
    const QString out = run_tool(QStringLiteral("xprop"), where + QStringList{name});
    QList<quint32> numbers;
    const qsizetype at = out.indexOf(QLatin1Char('='));
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    const qsizetype from = hash >= 0 ? hash + 1 : at + 1;
    if (at < 0 && hash < 0)
        return numbers;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+|\\d+"));
    for (const auto& m : number.globalMatch(out.mid(from)))
        numbers << m.captured().toUInt(nullptr, 0);
    return numbers;
}

// Whether the window manager's frame around window is drawn by a client of
// its own: mutter 44 and later draw the title bars of X11 windows in one
// (mutter-x11-frames), whose frame window names the window it frames.
bool frame_drawn_by_a_client(WId window)
{
    const QString tree =
        run_tool(QStringLiteral("xwininfo"),
                 {QStringLiteral("-children"), QStringLiteral("-id"), QString::number(window)});
    static const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch m = parent.match(tree);
    return m.hasMatch() &&
           !x_property(QStringLiteral("_MUTTER_FRAME_FOR"), m.captured(1).toUInt(nullptr, 16))
                .isEmpty();
}

// The window's frame as the window manager declares it (its inner area and
// _NET_FRAME_EXTENTS), also while the window is minimized.
QRect frame_as_told(QWidget* window)
{
    const QRect inner = inner_area_of(static_cast<std::uint32_t>(window->winId()));
    const QList<quint32> e = x_property(QStringLiteral("_NET_FRAME_EXTENTS"), window->winId());
    if (e.size() != 4)
        return inner;
    return inner.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

// The window manager's active window: the first value of _NET_ACTIVE_WINDOW
// (some write more, xfwm4 a second 0); 0 for none.
WId active_window()
{
    const QList<quint32> values = x_property(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return values.isEmpty() ? 0 : values.first();
}

bool window_manager_runs()
{
    return on_x11() && !x_property(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).isEmpty();
}

bool wait_until(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20000);
}

// Clicks and keys the way a user gives them, through the window manager.
class desktop_input {
  public:
    desktop_input()
    {
        // Only under a Wayland compositor: mutter as an X11 window manager
        // (Budgie's budgie-wm) offers the same interface, but there the X
        // server's own input reaches its frames, and its relative motion is
        // accelerated.
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
            return;
        QDBusInterface desktop(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service,
                               bus);
        const QDBusReply<QDBusObjectPath> session = desktop.call(QStringLiteral("CreateSession"));
        if (!session.isValid())
            return;
        session_ = std::make_unique<QDBusInterface>(service, session.value().path(),
                                                    service + QStringLiteral(".Session"), bus);
        session_->call(QStringLiteral("Start"));
        // The compositor makes its virtual keyboard on the first key: make
        // it now, so that the windows shown later get its focus.
        constexpr quint32 shift = 42;
        session_->call(QStringLiteral("NotifyKeyboardKeycode"), shift, true);
        session_->call(QStringLiteral("NotifyKeyboardKeycode"), shift, false);
    }
    ~desktop_input()
    {
        if (session_)
            session_->call(QStringLiteral("Stop"));
    }

    bool through_compositor() const { return session_ != nullptr; }

    // A click on the title bar of window at a point of the screen; when it
    // returns, the window manager has handled it. KWin draws its title bars
    // itself, where no X input reaches: there the window is activated as
    // KWin does for such a click (or one on the task bar), by a KWin script.
    void click_title_bar(QWidget* window, QPoint at, QPoint then_rest_at)
    {
        if (activate_through_kwin(window))
            return;
        click(at, then_rest_at);
    }
    // The window brought to the front as a click on its entry in a task bar
    // does (a request to the window manager to activate it); when it
    // returns, the window manager has handled it.
    void activate_from_task_bar(QWidget* window)
    {
        if (activate_through_kwin(window))
            return;
        xdotool({QStringLiteral("windowactivate"), QString::number(window->winId())});
        wait_for_window_manager();
    }
    // Whether click_title_bar clicks at the point it is given.
    static bool title_bars_take_clicks() { return !kwin_runs(); }

    // A drag with the left button held, from a point of the title bar of
    // window to another point, in steps as a hand moves; when it returns,
    // the window manager has handled it. Under KWin, whose title bars take
    // no X input, the window is moved by as much and activated by a KWin
    // script, as KWin does when a title bar is pressed and dragged.
    void drag_title_bar(QWidget* window, QPoint from, QPoint to)
    {
        if (activate_through_kwin(window, to - from))
            return;
        // The frames client of mutter 44 and later takes a drag from the
        // compositor's virtual pointer only now and then (a click always):
        // there the window is moved by as much through the window manager,
        // then clicked where the drag ends, as the drag's press would.
        if (session_ && frame_drawn_by_a_client(window->winId())) {
            // The window asks for its inner area's corner (static gravity).
            const QPoint corner = inner_area(window).topLeft() + to - from;
            xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                     QString::number(window->winId()), QString::number(corner.x()),
                     QString::number(corner.y())});
            wait_for_window_manager();
            click(to, to);
            return;
        }
        constexpr int steps = 8;
        if (session_) {
            move_to(from);
            session_->call(QStringLiteral("NotifyPointerButton"), 0x110, true);
            for (int i = 0; i < steps; ++i) {
                session_->call(QStringLiteral("NotifyPointerMotionRelative"),
                               double(to.x() - from.x()) / steps,
                               double(to.y() - from.y()) / steps);
                QTest::qWait(30);
            }
            session_->call(QStringLiteral("NotifyPointerButton"), 0x110, false);
            // Handled in order: once the pointer has come back to the end of
            // the drag, the drag is over.
            move_to(to);
            return;
        }
        QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()),
                              QString::number(from.y()), QStringLiteral("mousedown"),
                              QStringLiteral("1")};
        for (int i = 1; i <= steps; ++i)
            arguments << QStringLiteral("sleep") << QStringLiteral("0.03")
                      << QStringLiteral("mousemove")
                      << QString::number(from.x() + (to.x() - from.x()) * i / steps)
                      << QString::number(from.y() + (to.y() - from.y()) * i / steps);
        arguments << QStringLiteral("mouseup") << QStringLiteral("1");
        xdotool(arguments);
        wait_for_window_manager();
    }

    // Two quick clicks on the title bar of window at a point of the screen,
    // the window managers' gesture for maximising a window; when it returns,
    // the window manager has handled them. False where title bars take no X
    // input (KWin).
    bool double_click_title_bar(QPoint at, QPoint then_rest_at)
    {
        if (!title_bars_take_clicks())
            return false;
        if (session_) {
            move_to(at);
            for (int i = 0; i < 2; ++i) {
                session_->call(QStringLiteral("NotifyPointerButton"), 0x110, true);
                session_->call(QStringLiteral("NotifyPointerButton"), 0x110, false);
            }
            move_to(then_rest_at);
            return true;
        }
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1"),
                 QStringLiteral("mousemove"), QString::number(then_rest_at.x()),
                 QString::number(then_rest_at.y())});
        wait_for_window_manager();
        return true;
    }

    // A press and release of the left button at a point of the screen; when
    // it returns, the window manager has handled it.
    void click(QPoint at, QPoint then_rest_at)
    {
        if (session_) {
            move_to(at);
            session_->call(QStringLiteral("NotifyPointerButton"), 0x110, true);
            session_->call(QStringLiteral("NotifyPointerButton"), 0x110, false);
            // The compositor handles its input in order: once the pointer
            // has reached the next place, the click has been handled.
            move_to(then_rest_at);
            return;
        }
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                 QString::number(then_rest_at.x()), QString::number(then_rest_at.y())});
        wait_for_window_manager();
    }

    // Return, pressed and released, to whichever window has the keyboard.
    void press_return() { press_key(28, "Return"); }
    // Tab, likewise.
    void press_tab() { press_key(15, "Tab"); }

    // Waits until the window manager has given the window the keyboard.
    // Under KWin, whose focus-stealing prevention may leave a window that
    // the program opened without it, activates it first as a click on its
    // title bar would; elsewhere the window manager has done so already.
    static bool make_active(QWidget* window)
    {
        activate_through_kwin(window);
        return is_active(window);
    }
    // Waits until the window is the window manager's active window.
    static bool is_active(QWidget* window)
    {
        return wait_until([&] { return active_window() == window->winId(); });
    }

  private:
    // A key, by its Linux input code (through the compositor) and its
    // xdotool name (through the X server).
    void press_key(quint32 code, const char* name)
    {
        if (session_) {
            session_->call(QStringLiteral("NotifyKeyboardKeycode"), code, true);
            session_->call(QStringLiteral("NotifyKeyboardKeycode"), code, false);
            // (Handled in order: a second release, of a key not down, is
            // answered once the first has been handled.)
            session_->call(QStringLiteral("NotifyKeyboardKeycode"), code, false);
            return;
        }
        xdotool({QStringLiteral("key"), QString::fromLatin1(name)});
    }
    static bool kwin_runs()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() &&
               bus.interface()->isServiceRegistered(QStringLiteral("org.kde.KWin"));
    }
    // Activates the window through a KWin script, first moving it by
    // move_by; false when KWin does not run.
    static bool activate_through_kwin(QWidget* window, QPoint move_by = {})
    {
        if (!kwin_runs())
            return false;
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString service = QStringLiteral("org.kde.KWin");
        // As a user's click comes after what the window manager was asked
        // to do before it.
        wait_for_window_manager();
        const QRect frame = frame_as_told(window);
        QTemporaryFile script(QDir::tempPath() + QStringLiteral("/activate-XXXXXX.js"));
        if (!script.open())
            return false;
        script.write(
            // KWin 6 calls its windows windows (windowList, activeWindow),
            // KWin 5 clients (clientList, activeClient); KWin 6 no longer
            // gives a script the X11 window's id, so there the window is
            // known by its frame.
            QStringLiteral("var six = typeof workspace.windowList === 'function';\n"
                           "var windows = six ? workspace.windowList() : workspace.clientList();\n"
                           "function near(a, b) { return Math.abs(a - b) <= 1; }\n"
                           "function ours(w) {\n"
                           "    if (w.windowId !== undefined)\n"
                           "        return w.windowId == %1;\n"
                           "    var g = w.frameGeometry;\n"
                           "    return near(g.x, %4) && near(g.y, %5) && near(g.width, %6) &&\n"
                           "        near(g.height, %7);\n"
                           "}\n"
                           "for (var i = 0; i < windows.length; ++i)\n"
                           "    if (ours(windows[i])) {\n"
                           "        var g = windows[i].frameGeometry;\n"
                           "        if (%2 != 0 || %3 != 0)\n"
                           "            windows[i].frameGeometry = {x: g.x + %2, y: g.y + %3,\n"
                           "                width: g.width, height: g.height};\n"
                           "        windows[i].minimized = false;\n"
                           "        if (six)\n"
                           "            workspace.activeWindow = windows[i];\n"
                           "        else\n"
                           "            workspace.activeClient = windows[i];\n"
                           "        break;\n"
                           "    }\n")
                .arg(window->winId())
                .arg(move_by.x())
                .arg(move_by.y())
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .toUtf8());
        script.close();
        QDBusInterface scripting(service, QStringLiteral("/Scripting"),
                                 QStringLiteral("org.kde.kwin.Scripting"), bus);
        const QString name = QFileInfo(script.fileName()).baseName();
        const QDBusReply<int> id =
            scripting.call(QStringLiteral("loadScript"), script.fileName(), name);
        if (!id.isValid() || id.value() < 0) {
            ADD_FAILURE() << "KWin did not load the script: " << qPrintable(id.error().message());
            return true;
        }
        // KWin reads a script in the background and runs it later; asked
        // through the script's own object, it answers once the script has
        // run. (Asked to start all scripts, it answers at once, and a script
        // unloaded then may never run.)
        // Its object is /N in KWin 5, /Scripting/ScriptN in later ones.
        QDBusMessage ran;
        for (const QString& path : {QStringLiteral("/%1"), QStringLiteral("/Scripting/Script%1")}) {
            QDBusInterface loaded(service, path.arg(id.value()),
                                  QStringLiteral("org.kde.kwin.Script"), bus);
            ran = loaded.call(QStringLiteral("run"));
            if (ran.type() == QDBusMessage::ReplyMessage) {
                loaded.call(QStringLiteral("stop"));
                break;
            }
        }
        if (ran.type() != QDBusMessage::ReplyMessage)
            ADD_FAILURE() << "KWin did not run the script: " << qPrintable(ran.errorMessage());
        // What KWin did for it reaches the X server before its answer to a
        // request sent now.
        wait_for_window_manager();
        return true;
    }

    void move_to(QPoint at)
    {
        // Relative motion only: push the pointer into the top-left corner,
        // then move it from there, and wait until it has arrived.
        session_->call(QStringLiteral("NotifyPointerMotionRelative"), -100000.0, -100000.0);
        session_->call(QStringLiteral("NotifyPointerMotionRelative"), double(at.x()),
                       double(at.y()));
        wait_until([&] { return QCursor::pos() == at; });
    }
    static void xdotool(const QStringList& arguments)
    {
        run_tool(QStringLiteral("xdotool"), arguments);
    }
    // A window manager handles its events in order: a request that it
    // answers visibly, sent after the input, returns once the input has been
    // handled. Adding a desktop and taking it away again is such a request.
    static void wait_for_window_manager()
    {
        const QList<quint32> before = x_property(QStringLiteral("_NET_NUMBER_OF_DESKTOPS"));
        if (before.size() != 1)
            return;
        for (quint32 count : {before[0] + 1, before[0]}) {
            xdotool({QStringLiteral("set_num_desktops"), QString::number(count)});
            wait_until([&] {
                return x_property(QStringLiteral("_NET_NUMBER_OF_DESKTOPS")) ==
                       QList<quint32>{count};
            });
        }
    }

    std::unique_ptr<QDBusInterface> session_;
};

// Runs check once on the first modal window that comes up, inside its modal
// showing. Tied to its own lifetime, so that no timer outlives a test.
class on_first_modal : public QObject {
  public:
    explicit on_first_modal(std::function<void(QWidget*)> check) : check_(std::move(check))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer_.stop();
            ran = true;
            QPointer<QWidget> shown = modal;
            check_(modal);
            // A check that failed half-way must not leave the test waiting.
            if (shown && shown->isVisible())
                shown->close();
        });
        timer_.start(0);
    }
    bool ran = false;

  private:
    std::function<void(QWidget*)> check_;
    QTimer timer_;
};

// With EXAMDECK_SCREENSHOT set, saves the screen (or, where the X server
// cannot show its root window, the modal window with its frame) as
// EXAMDECK_SCREENSHOT-n.png, and says which actions the window manager allows
// on the modal window.
void keep_a_picture(QWidget* modal, int n)
{
    const QString stem = qEnvironmentVariable("EXAMDECK_SCREENSHOT");
    if (stem.isEmpty())
        return;
    QApplication::processEvents();
    const QString file = stem + QStringLiteral("-%1.png").arg(n);
    if (QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), file}) != 0)
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-frame"), QStringLiteral("-window"),
                           QString::number(modal->winId()), file});
    std::printf("%s", qPrintable(run_tool(QStringLiteral("xprop"),
                                          {QStringLiteral("-id"), QString::number(modal->winId()),
                                           QStringLiteral("_NET_WM_ALLOWED_ACTIONS"),
                                           QStringLiteral("WM_TRANSIENT_FOR")})));
}

int stacking_place(WId window)
{
    return x_property(QStringLiteral("_NET_CLIENT_LIST_STACKING")).indexOf(quint32(window));
}

class on_a_desktop : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!window_manager_runs())
            GTEST_SKIP() << "needs an X11 window manager";
    }
};
NEEDS_SUITE(x11_desktop, on_a_desktop);

// A quiz started whose question has a diagram, an exhibit and a clue (run in
// the data folder); its quiz window.
QWidget* quiz_with_a_diagram_and_an_exhibit(program_run& run)
{
    run.start_quiz(program_run::options::quiet());
    question_record record = multiple_choice({{"Right", 1}, {"Wrong", 0}});
    record.diagram_file(1) = QStringLiteral("isdn-bri.gif");
    record.exhibit_file(1) = QStringLiteral("isdn-bri-explained.txt");
    record.clue_text = QStringLiteral("Two channels.");
    show_as_question_1(run.the_app(), record);
    return run.the_app().quest.loaded_window();
}

} // namespace

TEST_F(on_a_desktop, a_modal_window_stays_above_the_quiz_window_and_keeps_the_keyboard)
{
    struct row {
        const char* modal;
        bool answer_window; // else the result message, after Quit Test
    };
    for (const row& r : {row{"theanswer", true}, row{"result_box", false}}) {
        SCOPED_TRACE(r.modal);
        program_run run;
        program_run::options chosen;
        chosen.shuffle_questions = false;
        run.start_quiz(chosen);
        QWidget* quiz = run.the_app().quest.loaded_window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(quiz));
        desktop_input input;

        bool closed_by_the_key = false;
        on_first_modal check([&](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), QLatin1String(r.modal));
            // The window manager gives a new modal window the keyboard.
            ASSERT_TRUE(desktop_input::is_active(modal));
            // Declared to the window manager as belonging to the quiz window.
            EXPECT_EQ(x_property(QStringLiteral("WM_TRANSIENT_FOR"), modal->winId()),
                      QList<quint32>{quint32(quiz->winId())});
            // The middle of the quiz window's title bar, above the modal
            // window that covers the rest of the quiz window; the frames as
            // the window manager drew them.
            const QRect outer = steady_frame(quiz);
            const QRect modal_outer = steady_frame(modal);
            const int bar_bottom = std::min(inner_area(quiz).top(), modal_outer.top());
            ASSERT_GT(bar_bottom, outer.top() + 2) << "no title bar in sight";
            const QPoint title_bar(outer.center().x(), (outer.top() + bar_bottom) / 2);
            ASSERT_FALSE(modal_outer.contains(title_bar));
            input.click_title_bar(quiz, title_bar, modal->geometry().center());

            EXPECT_GT(stacking_place(modal->winId()), stacking_place(quiz->winId()))
                << "the modal window went below the quiz window";
            EXPECT_EQ(active_window(), modal->winId()) << "the modal window lost the keyboard";
            keep_a_picture(modal, r.answer_window ? 1 : 2);
            input.press_return();
            closed_by_the_key = wait_until([&] { return !modal->isVisible(); });
        });
        if (r.answer_window) {
            run.answer_wrong();
        } else {
            click(control(run.the_app().quest, QStringLiteral("quitquiz")));
        }
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(closed_by_the_key) << "Return did not reach the modal window";
        if (r.answer_window)
            EXPECT_EQ(quiz_state.question_count, 2);
        else
            EXPECT_TRUE(run.the_app().Welcome.loaded_window()->isVisible());
    }
}

namespace {

// The program's visible windows of one name, as the user sees them.
int visible_windows_named(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() && w->objectName() == name;
    return n;
}

// Watches the modal windows that come up while it lives: how many of each
// name were open at once, at most, and how many came up in all; each is
// answered (its OK or Close) once it has been up for a while, as a user
// would after reading it.
class modal_watch : public QObject {
  public:
    modal_watch()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(5);
    }
    std::map<QString, int> most_at_once, came_up;

  private:
    void look()
    {
        for (const QString& name : {QStringLiteral("result_box"), QStringLiteral("theanswer")})
            most_at_once[name] = std::max(most_at_once[name], visible_windows_named(name));
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != current_) {
            current_ = modal;
            if (modal)
                ++came_up[modal->objectName()];
            since_.start();
        }
        if (current_ && current_->isVisible() && since_.elapsed() > 400) {
            QAbstractButton* answer = current_->findChild<QPushButton*>(QStringLiteral("Closeb"));
            if (auto* box = qobject_cast<QMessageBox*>(current_.data()))
                answer = box->button(QMessageBox::Ok);
            if (answer)
                answer->click();
        }
    }
    QTimer timer_;
    QPointer<QWidget> current_;
    QElapsedTimer since_;
};

} // namespace

TEST_F(on_a_desktop, a_mnemonic_then_quit_test_before_its_click_lands_gives_one_result_box)
{
    program_run run;
    program_run::options chosen;
    chosen.shuffle_questions = false;
    chosen.show_when_wrong = true;
    run.start_quiz(chosen);
    QWidget* quiz = run.the_app().quest.loaded_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(quiz));
    ASSERT_TRUE(desktop_input::make_active(quiz)) << "the quiz window never had the keyboard";
    auto* quit = control<QPushButton>(run.the_app().quest, QStringLiteral("quitquiz"));
    const QPoint on_quit = quit->mapToGlobal(quit->rect().center());

    modal_watch watch;
    // Alt+N clicks NEXT 100 ms after the key; Quit Test is clicked at once.
    // Both reach the program through the X server, one right after the other.
    run_tool(QStringLiteral("xdotool"),
             {QStringLiteral("key"), QStringLiteral("alt+n"), QStringLiteral("mousemove"),
              QString::number(on_quit.x()), QString::number(on_quit.y()), QStringLiteral("click"),
              QStringLiteral("1")});
    QWidget* start = nullptr;
    ASSERT_TRUE(wait_until([&] {
        start = run.the_app().Welcome.loaded_window();
        return start && start->isVisible() && !QApplication::activeModalWidget();
    }));
    // Long enough for any late click or a second box to show itself.
    QTest::qWait(600);

    EXPECT_EQ(watch.came_up[QStringLiteral("result_box")], 1);
    EXPECT_EQ(watch.most_at_once[QStringLiteral("result_box")], 1);
    EXPECT_EQ(watch.came_up[QStringLiteral("theanswer")], 0)
        << "NEXT ran while the result box was open";
    // The start window alone.
    EXPECT_TRUE(run.the_app().Welcome.loaded_window()->isVisible());
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible << w->objectName();
    EXPECT_EQ(visible, QStringList{QStringLiteral("Welcome")});
    EXPECT_EQ(quiz_state.question_count, quiz_state.questions_per_quiz);
}

TEST_F(on_a_desktop, keys_typed_faster_than_windows_change_leave_a_window_on_the_screen)
{
    // Space on Start_Quiz hides the start window and shows the setup window;
    // the spaces after it reach the program before the window manager has
    // moved the keyboard to the setup window. Each run is a race: several.
    for (int delay_ms : {0, 1, 2, 3, 0, 1, 2, 3}) {
        SCOPED_TRACE(delay_ms);
        program_run run;
        QWidget* start = run.the_app().Welcome.loaded_window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(start));
        ASSERT_TRUE(desktop_input::make_active(start)) << "the start window never had the keyboard";
        run_tool(QStringLiteral("xdotool"),
                 {QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delay_ms),
                  QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("space")});
        QTest::qWait(800);
        QWidget* setup = run.the_app().pick_a_quiz.loaded_window();
        ASSERT_TRUE(setup && setup->isVisible());
        EXPECT_FALSE(start->isVisible());
        // On the screen: managed by the window manager, and active.
        EXPECT_TRUE(wait_until([&] {
            return x_property(QStringLiteral("_NET_CLIENT_LIST")).contains(quint32(setup->winId()));
        })) << "the setup window is shown to the program but not on the screen";
        EXPECT_TRUE(desktop_input::is_active(setup));
    }
}

namespace {
QPoint visible_title_bar(QWidget* window, const QList<QWidget*>& others);
} // namespace

TEST_F(on_a_desktop, the_viewers_are_windows_of_their_own_that_the_quiz_window_can_cover)
{
    const working_directory in_data(data_folder());
    program_run run;
    QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
    ASSERT_TRUE(QTest::qWaitForWindowActive(quiz));
    click(control(run.the_app().quest, QStringLiteral("diagrambutton_1")));
    click(control(run.the_app().quest, QStringLiteral("exhibitbutton_1")));
    QWidget* diagram = run.the_app().Diagram.loaded_window();
    QWidget* exhibit = run.the_app().Exhibit.loaded_window();
    ASSERT_TRUE(diagram && exhibit);
    for (QWidget* viewer : {diagram, exhibit}) {
        ASSERT_FALSE(steady_frame(viewer).isEmpty());
        EXPECT_TRUE(x_property(QStringLiteral("WM_TRANSIENT_FOR"), viewer->winId()).isEmpty())
            << qPrintable(viewer->objectName()) << " is declared to belong to another window";
    }
    // The viewer opened last has the keyboard; the window manager has
    // handled the program's asking for it (sent once the viewer is mapped),
    // so that nothing of the opening comes after the click below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(exhibit));
    ASSERT_TRUE(desktop_input::is_active(exhibit));
    EXPECT_GT(stacking_place(exhibit->winId()), stacking_place(quiz->winId()));

    // A point of the quiz window's title bar that no viewer above it covers,
    // nor the border around such a viewer's frame where some window managers
    // (mutter) take a press as the start of a resize. A viewer stacked under
    // the quiz window (xfwm4 may open one in the middle of the screen, under
    // it) is out of the way wherever it is.
    const QRect outer = steady_frame(quiz);
    const int bar_y = (outer.top() + inner_area(quiz).top()) / 2;
    const auto near = [](QWidget* viewer) {
        constexpr int resize_border = 24;
        return outer_frame(viewer).adjusted(-resize_border, -resize_border, resize_border,
                                            resize_border);
    };
    const auto above_the_quiz_window = [&](QWidget* viewer) {
        return stacking_place(viewer->winId()) > stacking_place(quiz->winId());
    };
    const auto in_the_way = [&](QWidget* viewer, QPoint at) {
        return above_the_quiz_window(viewer) && near(viewer).contains(at);
    };
    const auto find_title_bar = [&] {
        for (int x = outer.left() + 40; x < outer.right() - 120; x += 10)
            if (!in_the_way(diagram, {x, bar_y}) && !in_the_way(exhibit, {x, bar_y}))
                return QPoint(x, bar_y);
        return QPoint();
    };
    QPoint title_bar = find_title_bar();
    desktop_input input;
    if (title_bar.isNull() && desktop_input::title_bars_take_clicks()) {
        // Where the desktop put the viewers over the whole bar (mutter's
        // placement may), the student first drags them down below it.
        for (QWidget* viewer : {exhibit, diagram}) {
            const QRect n = near(viewer);
            if (!above_the_quiz_window(viewer) || n.top() > bar_y || n.bottom() < bar_y)
                continue;
            const QPoint from = visible_title_bar(viewer, {diagram, exhibit, quiz});
            ASSERT_FALSE(from.isNull()) << qPrintable(viewer->objectName()) << " is covered";
            input.drag_title_bar(viewer, from, from + QPoint(0, bar_y - n.top() + 10));
            steady_frame(viewer);
        }
        title_bar = find_title_bar();
    }
    if (desktop_input::title_bars_take_clicks()) {
        ASSERT_FALSE(title_bar.isNull()) << "the viewers cover the quiz window's whole title bar";
    }
    input.click_title_bar(quiz, title_bar, quiz->mapToGlobal(QPoint(2, 2)));

    ASSERT_TRUE(wait_until([&] {
        return stacking_place(quiz->winId()) > stacking_place(diagram->winId()) &&
               stacking_place(quiz->winId()) > stacking_place(exhibit->winId());
    })) << "the quiz window stays under a viewer after a click on its title bar";
    EXPECT_TRUE(desktop_input::is_active(quiz));
    // Both viewers are still open behind it.
    EXPECT_TRUE(diagram->isVisible() && exhibit->isVisible());
}

namespace {

// The program's shown top-level window of this name (its design name), or
// null.
QWidget* shown_window_named(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

// Whether one of others covers a point of window, where the window manager
// stacks it above window.
bool covered(QWidget* window, QPoint at, const QList<QWidget*>& others)
{
    const int place = stacking_place(window->winId());
    for (QWidget* other : others)
        if (stacking_place(other->winId()) > place && outer_frame(other).contains(at))
            return true;
    return false;
}

// A point of a window's title bar that none of others covers, as near the
// middle of the bar as there is one, clear of the title bar's buttons; null
// when the bar is covered.
QPoint visible_title_bar(QWidget* window, const QList<QWidget*>& others)
{
    const QRect outer = outer_frame(window);
    const int y = (outer.top() + inner_area(window).top()) / 2;
    for (int away = 0; away < outer.width() / 2 - 60; away += 10)
        for (int x : {outer.center().x() - away, outer.center().x() + away})
            if (!covered(window, {x, y}, others))
                return {x, y};
    return {};
}

// A point inside a window that none of others covers, away from its edges;
// null when it is covered.
QPoint visible_inside(QWidget* window, const QList<QWidget*>& others)
{
    const QRect inner = inner_area(window).adjusted(20, 20, -20, -20);
    for (int y = inner.top(); y <= inner.bottom(); y += 20)
        for (int x = inner.left(); x <= inner.right(); x += 20)
            if (!covered(window, {x, y}, others))
                return {x, y};
    return {};
}

// The middle of a window's frame nearest to centre where the window manager
// has no edge to snap it to: each edge of its frame, there, is well away from
// every edge of the screen and of others' frames, and the frame on the
// screen. A user who drops a window near another's edge sees it snap there
// (muffin snaps a dragged window's edges to the quiz window's within some 20
// pixels, xfwm4 to the screen's and other windows' within 10); a drag judged
// against the place it aimed at leaves that out.
QPoint away_from_edges(QWidget* window, QPoint centre, const QList<QWidget*>& others)
{
    constexpr int snap = 40;      // beyond any window manager's snapping distance
    constexpr int farthest = 120; // still over what it was dragged to
    const QRect screen = window->screen()->geometry();
    QList<int> xs{screen.left(), screen.right() + 1};
    QList<int> ys{screen.top(), screen.bottom() + 1};
    for (QWidget* other : others) {
        const QRect f = other ? outer_frame(other) : QRect();
        if (f.isEmpty())
            continue;
        xs << f.left() << f.right() + 1;
        ys << f.top() << f.bottom() + 1;
    }
    QRect wanted(QPoint(), outer_frame(window).size());
    wanted.moveCenter(centre);
    // The start of the frame along one axis nearest to the wanted one.
    const auto nearest = [](int wanted_start, int length, int low, int high,
                            const QList<int>& edges) {
        const auto clear = [&](int start) {
            if (start < low || start + length > high)
                return false;
            for (int e : edges)
                if (std::abs(start - e) < snap || std::abs(start + length - e) < snap)
                    return false;
            return true;
        };
        for (int away = 0; away <= farthest; away += 2)
            for (int start : {wanted_start - away, wanted_start + away})
                if (clear(start))
                    return start;
        return wanted_start;
    };
    const int left = nearest(wanted.left(), wanted.width(), screen.left(), screen.right() + 1, xs);
    const int top = nearest(wanted.top(), wanted.height(), screen.top(), screen.bottom() + 1, ys);
    return centre + QPoint(left, top) - wanted.topLeft();
}

// Drags a window by its title bar, where others leave it in sight, until the
// middle of its frame is at centre, or near it where no window manager snaps
// it to an edge of the screen or of others; says how far from there it
// ended.
QPoint drag_frame_to(desktop_input& input, QWidget* window, QPoint centre,
                     const QList<QWidget*>& others)
{
    const QPoint from = visible_title_bar(window, others);
    if (from.isNull())
        return QPoint(outer_frame(window).width(), 0); // covered: no drag
    const QPoint to = away_from_edges(window, centre, others);
    const QRect before = outer_frame(window);
    input.drag_title_bar(window, from, from + to - before.center());
    QRect after = steady_frame(window);
    if (after == before) {
        // The window manager let the drag pass and left the window where it
        // was (muffin does, now and then, under load): the student drags
        // it again.
        input.drag_title_bar(window, from, from + to - before.center());
        after = steady_frame(window);
    }
    return after.center() - to;
}

// Where a window's frame is in the top-left corner of the screen.
QPoint in_the_corner(QWidget* window)
{
    return {outer_frame(window).width() / 2 + 10, outer_frame(window).height() / 2 + 10};
}

} // namespace

TEST_F(on_a_desktop, the_result_box_stays_above_a_viewer_dragged_over_it)
{
    struct row {
        const char* button; // on the quiz window
        const char* viewer;
    };
    for (const row& r : {row{"diagrambutton_1", "Diagram"}, row{"exhibitbutton_1", "Exhibit"}}) {
        SCOPED_TRACE(r.viewer);
        const working_directory in_data(data_folder());
        program_run run;
        QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
        ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
        click(control(run.the_app().quest, QString::fromLatin1(r.button)));
        QPointer<QWidget> viewer = shown_window_named(QString::fromLatin1(r.viewer));
        ASSERT_TRUE(viewer);
        ASSERT_FALSE(steady_frame(viewer).isEmpty());
        ASSERT_TRUE(desktop_input::is_active(viewer));
        desktop_input input;

        QList<QWidget*> others{quiz};
        const auto drag_viewer = [&](QPoint centre) {
            return drag_frame_to(input, viewer, centre, others);
        };
        // Aside first, as a student does to see the question beside it
        // (the exhibit opens in the middle of the screen, under which the
        // quiz window may come with the result box).
        ASSERT_LE(drag_viewer(in_the_corner(viewer)).manhattanLength(), 20)
            << "the drag did not move the viewer aside";

        bool closed_by_the_key = false;
        on_first_modal check([&](QWidget* box) {
            ASSERT_EQ(box->objectName(), QLatin1String("result_box"));
            ASSERT_TRUE(desktop_input::is_active(box));
            const QRect box_outer = steady_frame(box);
            ASSERT_FALSE(box_outer.isEmpty());
            others << box;

            // The box is above every other window of the program, as the
            // window manager stacks them, and on the screen.
            const auto box_on_top = [&](const char* after) {
                const int box_place = stacking_place(box->winId());
                for (QWidget* under : {quiz, viewer.data()})
                    EXPECT_GT(box_place, stacking_place(under->winId()))
                        << qPrintable(under->objectName()) << " went above the result box "
                        << after;
                EXPECT_TRUE(box->isVisible() && !outer_frame(box).isEmpty())
                    << "the result box is not on the screen " << after;
            };
            // The viewer brought to the front as a student turns to it: a
            // click where it shows, else on its entry in the task bar.
            if (const QPoint inside = visible_inside(viewer, others); !inside.isNull())
                input.click_title_bar(viewer, inside, inside);
            else
                input.activate_from_task_bar(viewer);
            box_on_top("after the viewer was brought to the front");
            // Dragged by its title bar until it covers the box.
            ASSERT_LE(drag_viewer(box_outer.center()).manhattanLength(), 20)
                << "the drag did not bring the viewer over the box";
            box_on_top("after a drag over it");
            // Clicked there, on its title bar.
            const QPoint title_bar = visible_title_bar(viewer, others);
            ASSERT_FALSE(title_bar.isNull());
            input.click_title_bar(viewer, title_bar, inner_area(viewer).center());
            box_on_top("after a click on the viewer's title bar");
            // The keyboard comes back to the box, whichever window the
            // window manager gave it to for the click.
            EXPECT_TRUE(desktop_input::is_active(box)) << "the keyboard stayed with the viewer";

            keep_a_picture(box, 3);
            input.press_return();
            closed_by_the_key = wait_until([&] { return !box->isVisible(); });
        });
        click(control(run.the_app().quest, QStringLiteral("quitquiz")));
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(closed_by_the_key) << "Return did not reach the result box";
        EXPECT_TRUE(shown_window_named(QStringLiteral("Welcome")));
        // Quit Test leaves the viewer open.
        EXPECT_TRUE(viewer && viewer->isVisible());
    }
}

namespace {

// A viewer opened from the quiz window, as a row of a table names it.
struct viewer_row {
    const char* button; // on the quiz window
    const char* viewer;
};

// A modal window opened from the quiz window while a viewer is open.
struct modal_row {
    viewer_row open;
    const char* opens; // the quiz window's control that opens the modal window
    const char* modal;
};

// The quiz window with a viewer opened from it and shown on the screen; null
// when it did not come up.
QWidget* open_viewer(program_run& run, const viewer_row& r)
{
    click(control(run.the_app().quest, QString::fromLatin1(r.button)));
    QWidget* viewer = shown_window_named(QString::fromLatin1(r.viewer));
    if (!viewer || steady_frame(viewer).isEmpty() || !desktop_input::is_active(viewer))
        return nullptr;
    return viewer;
}

// A message box's outer frame has its middle on the middle of the quiz
// window's outer frame, both as the window manager drew them: within a
// pixel, the rounding of an odd difference of sizes.
void expect_over_the_middle(const QRect& box_frame, QWidget* quiz)
{
    const QPoint off = box_frame.center() - steady_frame(quiz).center();
    EXPECT_TRUE(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1)
        << "the box's middle is " << off.x() << ", " << off.y()
        << " pixels off the quiz window's middle";
}

} // namespace

TEST_F(on_a_desktop, a_modal_window_opened_with_a_viewer_open_comes_up_over_the_window_it_blocks)
{
    // The student has put the viewer into a corner and the quiz window into
    // the opposite one, away from the middle of the screen. A message box
    // comes up in the middle of the quiz window; the answer window (NEXT
    // closes the viewer first) in the middle of the screen, as always. Each
    // is stacked above the quiz window and the viewer.
    const modal_row rows[] = {
        {{"diagrambutton_1", "Diagram"}, "cluebutton", "clue_box"},
        {{"exhibitbutton_1", "Exhibit"}, "cluebutton", "clue_box"},
        {{"diagrambutton_1", "Diagram"}, "quitquiz", "result_box"},
        {{"exhibitbutton_1", "Exhibit"}, "quitquiz", "result_box"},
        {{"exhibitbutton_1", "Exhibit"}, "NextButton", "theanswer"},
    };
    for (const modal_row& r : rows) {
        SCOPED_TRACE(std::string(r.modal) + " with " + r.open.viewer + " open");
        const bool answer_window = QLatin1String(r.modal) == QLatin1String("theanswer");
        const working_directory in_data(data_folder());
        program_run run;
        QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
        ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
        QPointer<QWidget> viewer = open_viewer(run, r.open);
        ASSERT_TRUE(viewer) << "the viewer did not come up";
        desktop_input input;
        ASSERT_LE(drag_frame_to(input, viewer, in_the_corner(viewer), {quiz}).manhattanLength(), 20)
            << "the drag did not move the viewer into the corner";
        const QRect screen = quiz->screen()->geometry();
        const QSize quiz_size = outer_frame(quiz).size();
        const QPoint opposite(screen.right() - quiz_size.width() / 2 - 10,
                              screen.bottom() - quiz_size.height() / 2 - 10);
        ASSERT_LE(drag_frame_to(input, quiz, opposite, {viewer}).manhattanLength(), 20)
            << "the drag did not move the quiz window into the corner";

        on_first_modal check([&](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), QLatin1String(r.modal));
            ASSERT_TRUE(desktop_input::is_active(modal));
            const QRect frame = steady_frame(modal);
            ASSERT_FALSE(frame.isEmpty());
            if (answer_window) {
                expect_centred(modal);
            } else {
                expect_over_the_middle(frame, quiz);
            }
            const int place = stacking_place(modal->winId());
            EXPECT_GT(place, stacking_place(quiz->winId())) << "it came up under the quiz window";
            if (viewer && viewer->isVisible()) {
                EXPECT_GT(place, stacking_place(viewer->winId())) << "it came up under the viewer";
            }
        });
        if (answer_window) {
            quiz_state.show_when_wrong = flag_on;
            run.answer_wrong();
        } else {
            click(control(run.the_app().quest, QString::fromLatin1(r.opens)));
        }
        ASSERT_TRUE(check.ran);
    }
}

TEST_F(on_a_desktop, a_viewer_minimised_then_restored_while_a_modal_window_is_open_stays_below_it)
{
    // The viewer is minimised before the modal window opens, and the user
    // brings it back while the modal window is open.
    const modal_row rows[] = {
        {{"diagrambutton_1", "Diagram"}, "quitquiz", "result_box"},
        {{"exhibitbutton_1", "Exhibit"}, "cluebutton", "clue_box"},
    };
    for (const modal_row& r : rows) {
        SCOPED_TRACE(std::string(r.modal) + " with " + r.open.viewer + " minimised");
        const working_directory in_data(data_folder());
        program_run run;
        QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
        ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
        QPointer<QWidget> viewer = open_viewer(run, r.open);
        ASSERT_TRUE(viewer) << "the viewer did not come up";
        // Minimised from its title bar: the window manager is asked to
        // iconify it, and says so.
        run_tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(viewer->winId())});
        ASSERT_TRUE(wait_until([&] { return viewer->isMinimized(); }))
            << "the window manager did not minimise the viewer";
        EXPECT_TRUE(viewer->isVisible()) << "a minimised viewer counts as shown";

        desktop_input input;
        on_first_modal check([&](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), QLatin1String(r.modal));
            ASSERT_TRUE(desktop_input::is_active(modal));
            ASSERT_FALSE(steady_frame(modal).isEmpty());
            // Brought back from its entry in the task bar. The window
            // manager brings it back below the modal window, or turns to
            // the modal window instead (openbox: the window the user must
            // answer first) and leaves it minimised.
            input.activate_from_task_bar(viewer);
            ASSERT_TRUE(viewer);
            const int place = stacking_place(modal->winId());
            if (!outer_frame(viewer).isEmpty()) {
                EXPECT_GT(place, stacking_place(viewer->winId()))
                    << "the viewer came back above the modal window";
            }
            EXPECT_GT(place, stacking_place(quiz->winId()));
            EXPECT_TRUE(modal->isVisible() && !outer_frame(modal).isEmpty())
                << "the modal window is not on the screen";
        });
        click(control(run.the_app().quest, QString::fromLatin1(r.opens)));
        ASSERT_TRUE(check.ran);
    }
}

TEST_F(on_a_desktop, a_message_box_comes_up_over_the_middle_of_the_quiz_window_as_a_message_box)
{
    // The student has moved the quiz window into a corner, away from the
    // middle of the screen; no viewer is open. The box comes up over the
    // middle of the quiz window, above it, with a close box but no way to
    // resize or maximise it, as the window manager offers it.
    struct row {
        const char* opens; // the quiz window's control that opens the box
        const char* box;
    };
    for (const row& r : {row{"cluebutton", "clue_box"}, row{"quitquiz", "result_box"}}) {
        SCOPED_TRACE(r.box);
        const working_directory in_data(data_folder());
        program_run run;
        QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
        ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
        desktop_input input;
        const QRect screen = quiz->screen()->geometry();
        const QSize quiz_size = steady_frame(quiz).size();
        const QPoint corner(screen.right() - quiz_size.width() / 2 - 10,
                            screen.bottom() - quiz_size.height() / 2 - 10);
        ASSERT_LE(drag_frame_to(input, quiz, corner, {}).manhattanLength(), 20)
            << "the drag did not move the quiz window into the corner";

        on_first_modal check([&](QWidget* box) {
            ASSERT_EQ(box->objectName(), QLatin1String(r.box));
            ASSERT_TRUE(desktop_input::is_active(box));
            const QRect frame = steady_frame(box);
            ASSERT_FALSE(frame.isEmpty());
            expect_over_the_middle(frame, quiz);
            EXPECT_GT(stacking_place(box->winId()), stacking_place(quiz->winId()))
                << "it came up under the quiz window";
            if (window_manager_offers("_NET_WM_ALLOWED_ACTIONS")) {
                const QString allowed = run_tool(
                    QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(box->winId()),
                                              QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
                EXPECT_TRUE(allowed.contains(QLatin1String("_NET_WM_ACTION_CLOSE")))
                    << qPrintable(allowed);
                for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE"})
                    EXPECT_FALSE(allowed.contains(QLatin1String(action))) << qPrintable(allowed);
            }
            keep_a_picture(box, 4);
            // The student double-clicks its title bar, as a window is
            // maximised on every one of these desktops: the box stays as it
            // was. (openbox still draws a maximise button on it, in its
            // theme's look for a button that does nothing: openbox keeps a
            // button's place in the title bar while a button between it and
            // the title is shown, and it shows the minimise button on every
            // dialog, whatever the window asks. Debian's default theme draws
            // that button as it draws one that works.)
            const QRect inner = inner_area(box);
            const QPoint title(frame.center().x(), (frame.top() + inner.top()) / 2);
            if (inner.top() > frame.top() &&
                input.double_click_title_bar(title, inner.bottomRight() + QPoint(20, 20))) {
                const QRect after = steady_frame(box);
                EXPECT_TRUE(after == frame)
                    << "a double click on its title bar made its frame " << after.width() << " x "
                    << after.height() << " at " << after.x() << ", " << after.y() << " (was "
                    << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
                    << frame.y() << ")";
                EXPECT_TRUE(desktop_input::is_active(box));
            }
        });
        click(control(run.the_app().quest, QString::fromLatin1(r.opens)));
        ASSERT_TRUE(check.ran);
    }
}

TEST_F(on_a_desktop, a_key_typed_right_after_a_modal_window_closes_reaches_the_window_it_blocked)
{
    // The student closes the modal window with Return and presses Tab as
    // soon as it has gone, before the window manager has done anything about
    // the closing: the Tab moves the focus on the quiz window. It is lost
    // where the window manager leaves no window with the keyboard for a
    // moment after a dialog goes (muffin, after a dialog kept above the whole
    // program), and it goes to a viewer where the window manager gives the
    // keyboard to the window on top (a viewer open beside the quiz window).
    // Each run is a race: several.
    struct row {
        const viewer_row* viewer; // open while the modal window is up, or none
        const char* modal;
    };
    const viewer_row diagram{"diagrambutton_1", "Diagram"};
    const row rows[] = {
        {nullptr, "theanswer"}, {nullptr, "clue_box"},   {&diagram, "clue_box"},
        {nullptr, "theanswer"}, {&diagram, "clue_box"}, {nullptr, "clue_box"}, {&diagram, "clue_box"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.modal) + (r.viewer ? std::string(" with ") + r.viewer->viewer : ""));
        const bool answer_window = QLatin1String(r.modal) == QLatin1String("theanswer");
        const working_directory in_data(data_folder());
        program_run run;
        QWidget* quiz = quiz_with_a_diagram_and_an_exhibit(run);
        ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
        ASSERT_TRUE(desktop_input::make_active(quiz)) << "the quiz window never had the keyboard";
        // Clicked as the student clicks, through the X server (through the
        // compositor, a click on a window's inside does not always come
        // through: there the toolkit's own click).
        desktop_input input;
        const auto click_on = [&](QWidget* c) {
            const QPoint at = c->mapToGlobal(c->rect().center());
            if (input.through_compositor())
                click(c);
            else
                input.click(at, at);
        };
        if (r.viewer) {
            click_on(control(run.the_app().quest, QString::fromLatin1(r.viewer->button)));
            QWidget* viewer = nullptr;
            ASSERT_TRUE(wait_until([&] {
                return (viewer = shown_window_named(QString::fromLatin1(r.viewer->viewer)));
            }));
            ASSERT_TRUE(desktop_input::is_active(viewer)) << "the viewer did not come up";
            ASSERT_FALSE(steady_frame(viewer).isEmpty());
            // Aside, off the quiz window's buttons.
            ASSERT_LE(drag_frame_to(input, viewer, in_the_corner(viewer), {quiz}).manhattanLength(), 20)
                << "the drag did not move the viewer aside";
        }

        on_first_modal check([&](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), QLatin1String(r.modal));
            ASSERT_TRUE(wait_until([&] { return desktop_input::is_active(modal); }));
            QPointer<QWidget> shown = modal;
            input.press_return();
            ASSERT_TRUE(wait_for([&] { return !shown || !shown->isVisible(); }, 5000))
                << "Return did not close it";
        });
        // Once it has gone, the Tab.
        QWidget* left_on; // the control that has the focus once it is closed
        if (answer_window) {
            quiz_state.show_when_wrong = flag_on;
            run.answer_wrong();
            // Closed, the answer window leaves the focus on NEXT.
            left_on = control(run.the_app().quest, QStringLiteral("NextButton"));
        } else {
            left_on = control(run.the_app().quest, QStringLiteral("cluebutton"));
            click_on(left_on);
        }
        ASSERT_TRUE(wait_until([&] { return check.ran; })) << "it did not come up";
        input.press_tab();
        QTest::qWait(300);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no control has the keyboard";
        EXPECT_EQ(focus->window(), quiz) << "the Tab reached " << qPrintable(focus->window()->objectName());
        EXPECT_NE(focus, left_on) << "the Tab was lost: the focus stayed on "
                                  << qPrintable(focus->objectName());
    }
}

TEST_NEEDING(wayland, on_wayland, the_answer_window_surface_has_the_quiz_window_as_its_parent)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "needs a Wayland compositor";
    program_run run;
    run.start_quiz();
    QWidget* quiz = run.the_app().quest.loaded_window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quiz));
    QWindow* parent = nullptr;
    on_first_modal check([&](QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        parent = modal->windowHandle()->transientParent();
        click(modal->findChild<QWidget*>(QStringLiteral("Closeb")));
    });
    run.answer_wrong();
    ASSERT_TRUE(check.ran);
    EXPECT_EQ(parent, quiz->windowHandle());
}
