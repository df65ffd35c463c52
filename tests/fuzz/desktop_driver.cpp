/*
 * Plays user actions on the real program through X11 input and checks the program's windows
 * between them. desktop_action has a line form of its own, in which every action but a pause ends
 * with its gap. desktop_driver::go starts a program_run and runs an event loop of its own, where
 * timers call step again and again: each step checks modal windows and, when the loop is the
 * driver's own, the program's state; it starts the program anew once it has ended, then performs
 * the next scripted or randomly chosen action and sets the next step after that action's gap.
 * desktop_run and desktop_replay are the two ways in.
 */
#include "desktop_driver.h"

#include "seed_runs.h"

#include "desktop.h"
#include "fuzz_driver.h"
#include "harness.h"
#include "invariants.h"
#include "watchdog.h"
#include "x_hands.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

namespace examdeck::fuzz {

namespace {

// The position here is the kind's enum value in serialise and parse, so the order has to be that
// of desktop_action::kind.
const char* kind_names[] = {"click",  "press", "move",    "release", "key",
                            "keys",   "resize", "close",  "restore", "pause"};

QString ms(int n)
{
    return QStringLiteral("%1ms").arg(n);
}

bool read_ms(const QString& field, int& out)
{
    if (!field.endsWith(QLatin1String("ms")))
        return false;
    bool ok = false;
    out = field.chopped(2).toInt(&ok);
    return ok && out >= 0;
}

// e.g. "+12ms" gives 12; a field without the + fails.
bool read_gap(const QString& field, int& out)
{
    return field.startsWith(u'+') && read_ms(field.mid(1), out);
}

} // namespace

QString desktop_action::serialise() const
{
    QStringList f{QString::fromLatin1(kind_names[static_cast<int>(what)])};
    switch (what) {
    case kind::click:
    case kind::press:
    case kind::move:
        f << quoted_field(window) << quoted_field(control)
          << QStringLiteral("%1,%2").arg(fx, 0, 'f', 2).arg(fy, 0, 'f', 2);
        break;
    case kind::release:
        break;
    case kind::key:
        // A key action keeps its key name as the first string of keys; any further names are not
        // written.
        f << keys.value(0);
        break;
    case kind::keys:
        f << ms(number) << keys;
        break;
    case kind::resize:
        f << quoted_field(window) << QStringLiteral("%1x%2").arg(number).arg(number2);
        break;
    case kind::close:
    case kind::restore:
        f << quoted_field(window);
        break;
    case kind::pause:
        return f.join(u' ') + u' ' + ms(number);
    }
    // Every kind but a pause writes its gap, 0 included, because parse requires one.
    f << u'+' + ms(gap);
    return f.join(u' ');
}

bool desktop_action::parse(const QString& line, desktop_action& out)
{
    QStringList f;
    if (!split_fields(line, f) || f.isEmpty())
        return false;
    const auto* k = std::find(std::begin(kind_names), std::end(kind_names), f[0].toStdString());
    if (k == std::end(kind_names))
        return false;
    desktop_action a;
    a.what = static_cast<kind>(k - std::begin(kind_names));
    if (a.what == kind::pause)
        return f.size() == 2 && read_ms(f[1], a.number) && (out = a, true);
    // A line without a trailing "+Nms" fails; the gap is taken off before the fields are counted.
    if (f.size() < 2 || !read_gap(f.last(), a.gap))
        return false;
    f.removeLast();
    switch (a.what) {
    case kind::click:
    case kind::press:
    case kind::move: {
        if (f.size() != 4)
            return false;
        a.window = f[1];
        a.control = f[2];
        const QStringList at = f[3].split(u',');
        bool x_ok = false, y_ok = false;
        a.fx = at.value(0).toDouble(&x_ok);
        a.fy = at.value(1).toDouble(&y_ok);
        if (at.size() != 2 || !x_ok || !y_ok)
            return false;
        break;
    }
    case kind::release:
        if (f.size() != 1)
            return false;
        break;
    case kind::key:
        if (f.size() != 2)
            return false;
        // The key name is stored as written, not checked against any list of keys.
        a.keys = {f[1]};
        break;
    case kind::keys:
        if (f.size() < 3 || !read_ms(f[1], a.number))
            return false;
        a.keys = f.mid(2);
        break;
    case kind::resize: {
        if (f.size() != 3)
            return false;
        a.window = f[1];
        const QStringList size = f[2].split(u'x');
        bool w_ok = false, h_ok = false;
        a.number = size.value(0).toInt(&w_ok);
        a.number2 = size.value(1).toInt(&h_ok);
        if (size.size() != 2 || !w_ok || !h_ok)
            return false;
        break;
    }
    case kind::close:
    case kind::restore:
        if (f.size() != 2)
            return false;
        a.window = f[1];
        break;
    case kind::pause:
        break;
    }
    out = a;
    return true;
}

// Empty when desktop runs are possible; otherwise the reason, the platform checked first and then
// what x_hands reports.
QString desktop_unavailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs Qt's X11 platform (QT_QPA_PLATFORM=xcb), not '%1'")
            .arg(QGuiApplication::platformName());
    x_hands hands;
    return hands.usable() ? QString() : hands.why_not();
}

namespace {

using testing::program_run;

// How long the program may show no window on the screen before that is a
// fault: far longer than any of its own steps takes.
constexpr qint64 windowless_limit_ms = 3000;

// Whether a condition, checked step after step, has held for longer than the
// limit; since holds when it began to, and is cleared once it does not.
bool held_too_long(std::optional<QElapsedTimer>& since, bool holds)
{
    // e.g. with holds true at each step, the first starts the clock and answers false, and later
    // ones answer true once more than 3000 ms have passed; a single step where it does not hold
    // starts it over.
    if (!holds) {
        since.reset();
        return false;
    }
    if (!since) {
        since.emplace().start();
        return false;
    }
    return since->elapsed() > windowless_limit_ms;
}

// A top-level window of the program that the user can see or get back.
struct present {
    QWidget* widget;
    std::uint32_t xid;
    QString name;
    // True for a window the X side reports minimised, false for one on the screen.
    bool minimised;
};

QString window_name(const QWidget* w)
{
    return w->objectName().isEmpty() ? w->windowTitle() : w->objectName();
}

QString control_name(const QWidget* c)
{
    if (!c->objectName().isEmpty())
        return c->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->text();
    return {};
}

class desktop_driver {
  public:
    // rng_ chooses the actions; program_rng_ is a second generator from the same seed, handed to
    // the program, so the numbers the program draws do not depend on how many the driver has
    // drawn.
    desktop_driver(std::uint64_t seed, long budget, const std::vector<desktop_action>* script,
                   const std::function<void(const desktop_action&)>& log)
        : seed_(seed), rng_(seed), program_rng_(seed ^ 0x5eed5eedULL), budget_(budget),
          script_(script), log_(log)
    {
    }

    desktop_outcome go()
    {
        QElapsedTimer clock;
        clock.start();
        watchdog_ = std::make_unique<watchdog>(std::chrono::seconds(20));
        watchdog_->beat(where());
        start_program();
        QEventLoop loop;
        loop_ = &loop;
        auto context = std::make_unique<QObject>();
        context_ = context.get();
        // Deferred to the first timer so that the loop level is read inside loop.exec: that is the
        // driver's own loop, and any deeper level later is a modal window's loop.
        QTimer::singleShot(0, context_, [this] {
            rest_level_ = QThread::currentThread()->loopLevel();
            step();
        });
        loop.exec();
        // Destroying the context cancels every timer set on it, pending steps and key chords
        // included, before the program run is torn down.
        context.reset();
        context_ = nullptr;
        hands_.release_all();
        run_.reset();
        testing::settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watchdog_.reset();
        result_.seconds = clock.elapsed() / 1000.0;
        return std::move(result_);
    }

  private:
    void start_program()
    {
        // The pointer button and keys are let go and pending deferred deletions carried out before
        // the old run is destroyed and the new one made.
        hands_.release_all();
        button_held_ = false;
        run_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run_ = std::make_unique<program_run>([this] { return program_rng_(); });
        // The driver's loop is where the program waits for the user.
        run_->the_app().program.set_rest_level(rest_level_);
        windowless_since_.reset();
        // Counts program starts: one budget can span several runs, since an ended program is
        // started again.
        ++result_.runs;
    }

    void fail(const QString& why)
    {
        result_.failed = true;
        result_.violation = why;
        finished_ = true;
        // At a deeper loop level, quitting loop_ would not bring control back; std::_Exit skips
        // destructors and stdio flushing, hence the flushes before it.
        if (QThread::currentThread()->loopLevel() > rest_level_) {
            // Found while a modal window's loop runs, which only the program
            // can end: told here, and the process ends.
            std::printf("FAULT: %s\n", qPrintable(why));
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(1);
        }
        loop_->quit();
    }

    void later(int ms)
    {
        // Tied to context_, so go can cancel a pending step by destroying it.
        QTimer::singleShot(ms, context_, [this] { step(); });
    }

    // After an action and its gap: check, then act.
    void step()
    {
        // A step still queued when the run finished does nothing.
        if (finished_)
            return;
        watchdog_->beat();
        // No procedure of the program is running when the event loop is the
        // driver's own, not one a modal window runs.
        const bool at_rest = QThread::currentThread()->loopLevel() <= rest_level_;
        // Modal windows are checked at every step, at rest or not; which findings are faults
        // depends on at_rest.
        if (const QString why = check_modal_windows(at_rest); !why.isEmpty())
            return fail(why);
        if (at_rest) {
            // What the program queued for after the current event (the
            // check for its end among them) runs before it is judged.
            QApplication::sendPostedEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            result_.deepest_question =
                std::max<int>(result_.deepest_question, quiz_state.question_count);
            if (const QString why = check_program_at_rest(run_->the_app(), run_->ended());
                !why.isEmpty())
                return fail(why);
            // An ended program is judged first; then either the run finishes or a new program
            // starts and the next step comes 50 ms later.
            if (run_->ended()) {
                if (out_of_actions())
                    return finish();
                start_program();
                return later(50);
            }
        }
        // A procedure waiting in a modal window's loop while no modal window
        // is shown: nothing the user can do ends the wait.
        if (held_too_long(modal_loop_alone_since_,
                          !at_rest && !QApplication::activeModalWidget()))
            return fail(QStringLiteral("for %1 ms a procedure of the program has waited "
                                       "for a modal window that is not shown; %2")
                            .arg(modal_loop_alone_since_->elapsed())
                            .arg(describe_windows()));
        const std::vector<present> shown = windows_present();
        // An ended program showing nothing is not counted.
        if (held_too_long(windowless_since_, shown.empty() && !run_->ended()))
            return fail(QStringLiteral("for %1 ms the program has shown no window on the "
                                       "screen; %2")
                            .arg(windowless_since_->elapsed())
                            .arg(describe_windows()));
        if (out_of_actions())
            return wind_down(at_rest);
        // A scripted action that can't be done, its window or control not found, counts as skipped
        // but its gap is still waited; out_of_actions above keeps the index in range.
        if (script_) {
            const desktop_action& a = (*script_)[next_scripted_++];
            if (!perform(a, shown))
                ++result_.skipped;
            return later(a.what == desktop_action::kind::pause ? a.number : a.gap);
        }
        const desktop_action a = choose(shown);
        perform(a, shown);
        // The next step waits for the gap plus a key run's length: four keys 5 ms apart go at 0,
        // 5, 10 and 15 ms, so with a gap of 20 the next step comes at 35 ms.
        later(a.what == desktop_action::kind::pause ? a.number : a.gap + run_length(a));
    }

    bool out_of_actions() const
    {
        // A random run counts events, which grow only for performed actions, so an action perform
        // turns down does not use up the budget.
        return script_ ? next_scripted_ >= script_->size() : result_.events >= budget_;
    }

    void finish()
    {
        finished_ = true;
        loop_->quit();
    }

    // Out of actions: lets go of the pointer and closes what is modal, so
    // that the run ends at rest.
    void wind_down(bool at_rest)
    {
        // Each call lets go of the pointer; while a modal window is shown or a modal loop still
        // runs, it asks for the modal window to be closed and looks again in 100 ms, failing after
        // 40 such tries.
        hands_.release_all();
        QWidget* modal = QApplication::activeModalWidget();
        if (at_rest && !modal)
            return finish();
        if (++closes_at_end_ > 40)
            return fail(QStringLiteral("a modal window '%1' is still open after 40 closes")
                            .arg(modal ? modal->windowTitle() : QStringLiteral("(none)")));
        if (modal && modal->internalWinId())
            hands_.close_window(std::uint32_t(modal->internalWinId()));
        later(100);
    }

    QString check_modal_windows(bool at_rest)
    {
        // Result boxes and answer windows are counted among all visible top-levels, modal or not;
        // more than one of either, more than one modal, or any modal at rest is reported, in that
        // order.
        int modals = 0, results = 0, answers = 0;
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            const bool result = w->windowTitle() == u"Test Complete!";
            const bool answer = w->objectName() == u"theanswer";
            results += result;
            answers += answer;
            if (w->isModal()) {
                ++modals;
                names << w->windowTitle();
                // The QPointers make each modal window count once towards result_boxes and
                // answer_windows for as long as it exists, even if hidden and shown again;
                // destroyed ones are pruned below.
                if (!seen_modals_.contains(w)) {
                    seen_modals_.push_back(w);
                    result_.result_boxes += result;
                    result_.answer_windows += answer;
                }
            }
        }
        seen_modals_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
        if (results > 1)
            return QStringLiteral("%1 result boxes (\"Test Complete!\") at once").arg(results);
        if (answers > 1)
            return QStringLiteral("%1 answer windows at once").arg(answers);
        if (modals > 1)
            return QStringLiteral("%1 modal windows at once: %2").arg(modals).arg(names.join(", "));
        if (at_rest && modals > 0)
            return QStringLiteral("the modal window '%1' is shown, but nothing waits for it")
                .arg(names.join(", "));
        return {};
    }

    std::vector<present> windows_present()
    {
        std::vector<present> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto xid = std::uint32_t(w->internalWinId());
            // Only windows with a native X window that Qt shows; one that is neither on the screen
            // nor minimised for the X side is left out, and so counts as not shown.
            if (!xid || !w->isVisible())
                continue;
            if (hands_.on_screen(xid))
                shown.push_back({w, xid, window_name(w), false});
            else if (hands_.minimised(xid))
                shown.push_back({w, xid, window_name(w), true});
        }
        return shown;
    }

    // Every window of the program that the X server has, as Qt and as the X
    // server and the window manager see it, and which forms are loaded.
    QString describe_windows()
    {
        QStringList lines;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto xid = std::uint32_t(w->internalWinId());
            if (!xid)
                continue;
            lines << QStringLiteral("%1 (\"%2\"): Qt %3, %4x%5; X: %6")
                         .arg(w->objectName(), w->windowTitle(),
                              w->isVisible() ? QStringLiteral("visible")
                                             : QStringLiteral("hidden"))
                         .arg(w->width())
                         .arg(w->height())
                         .arg(hands_.state_of(xid));
        }
        QStringList loaded;
        for (const forms::form* f : run_->the_app().program.forms())
            if (f->is_loaded())
                loaded << f->name();
        return QStringLiteral("loaded forms: %1; windows:\n    %2")
            .arg(loaded.isEmpty() ? QStringLiteral("none") : loaded.join(u' '))
            .arg(lines.join(QStringLiteral("\n    ")));
    }

    std::size_t pick(std::size_t n)
    {
        // n must be at least 1, since for 0 n - 1 wraps round; each caller picks from a list that
        // is not empty there.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    double fraction(double low = 0.05, double high = 0.95)
    {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }

    // Half the draws give 0 to 30 ms, the others 0 to 150 ms.
    int gap()
    {
        // Often quick, as a hand moves on; up to 150 ms.
        return int(pick(2) ? pick(31) : pick(151));
    }

    static int run_length(const desktop_action& a)
    {
        // The time from a run's first key to its last: number ms times one less than the key
        // count; 0 for any other kind.
        return a.what == desktop_action::kind::keys ? a.number * int(a.keys.size() - 1) : 0;
    }

    // The controls of a window that a hand aims at, each as often as its
    // weight.
    std::vector<QWidget*> targets(QWidget* window)
    {
        std::vector<QWidget*> out;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // Hidden and nameless controls are skipped. Buttons weigh 4, except Welcome's Command1
            // and any quitquiz, which weigh 1; scroll areas, line edits and sliders weigh 1;
            // anything else, a label for one, weighs 0 and is never aimed at.
            if (!c->isVisibleTo(window) || control_name(c).isEmpty())
                continue;
            int weight = 0;
            if (qobject_cast<QAbstractButton*>(c)) {
                const bool ends = (window->objectName() == u"Welcome" &&
                                   c->objectName() == u"Command1") ||
                                  c->objectName() == u"quitquiz";
                weight = ends ? 1 : 4;
            } else if (qobject_cast<QAbstractScrollArea*>(c) || qobject_cast<QLineEdit*>(c) ||
                       qobject_cast<QAbstractSlider*>(c)) {
                weight = 1;
            }
            for (int i = 0; i < weight; ++i)
                out.push_back(c);
        }
        return out;
    }

    // A place in one of the shown windows: often on a control, otherwise
    // anywhere in its frame, title bar included.
    void aim(desktop_action& a, const std::vector<present>& shown)
    {
        std::vector<const present*> visible;
        const present* modal = nullptr;
        for (const present& p : shown) {
            if (p.minimised)
                continue;
            visible.push_back(&p);
            if (p.widget->isModal())
                modal = &p;
        }
        // With a modal window on the screen, half the draws aim at it; otherwise a visible window
        // is taken evenly. That half is drawn only when a modal window is there.
        const present* target = modal && pick(2) ? modal : visible[pick(visible.size())];
        a.window = target->name;
        const std::vector<QWidget*> controls = targets(target->widget);
        // 65 draws in 100 go to a control, at 15 to 85 percent of its size so as to land inside
        // it; the rest go to the frame.
        if (!controls.empty() && pick(100) < 65) {
            a.control = control_name(controls[pick(controls.size())]);
            a.fx = fraction(0.15, 0.85);
            a.fy = fraction(0.15, 0.85);
        } else {
            a.control = QStringLiteral("frame");
            // A fifth of them on the title bar's height.
            a.fx = fraction(0.01, 0.99);
            a.fy = pick(5) == 0 ? fraction(0.0, 0.04) : fraction(0.01, 0.99);
        }
    }

    QString random_key()
    {
        static const char* common[] = {"alt+n", "alt+n",  "alt+n",     "Return", "Return",
                                       "space", "space",  "space",     "Escape", "Escape",
                                       "Tab",   "Tab",    "shift+Tab", "ctrl+a", "Up",
                                       "Down",  "BackSpace", "alt+q",  "alt+a"};
        // One draw in four is a lower-case letter a to z; otherwise an entry of common, where
        // repeated names come up more often, alt+n three times in 19.
        if (pick(4) == 0)
            return QString(QChar(u'a' + char16_t(pick(26))));
        return QString::fromLatin1(common[pick(std::size(common))]);
    }

    QString random_text()
    {
        const question_record& q = quiz_state.current_question;
        // Two draws in five give the first 40 characters of the current question's choice_text(1);
        // the other three give fixed texts.
        switch (pick(5)) {
        case 0:
            return QStringLiteral("network 10.0.0.0");
        case 1:
            return QStringLiteral("ip ospf priority 50");
        case 2:
            return QStringLiteral("   ");
        default:
            // Often the answer a student would type.
            return q.choice_text(1).left(40);
        }
    }

    desktop_action choose(const std::vector<present>& shown)
    {
        using k = desktop_action::kind;
        desktop_action a;
        a.gap = gap();
        const bool any_visible =
            std::any_of(shown.begin(), shown.end(), [](const present& p) { return !p.minimised; });
        const auto minimised =
            std::find_if(shown.begin(), shown.end(), [](const present& p) { return p.minimised; });
        // With a window minimised, half the draws restore it; the rest, or all when none is
        // minimised, are evenly a key or a 100 ms pause.
        if (!any_visible) {
            // Nothing to aim at: keys (they go wherever the focus is), or
            // back from the taskbar, or wait.
            if (minimised != shown.end() && pick(2)) {
                a.what = k::restore;
                a.window = minimised->name;
            } else if (pick(2)) {
                a.what = k::key;
                a.keys = {random_key()};
            } else {
                a.what = k::pause;
                a.number = 100;
            }
            return a;
        }
        // r out of 1000 sets the mix: below 380 a click, to 620 a key, to 690 a run of 2 to 8
        // keys, to 740 typed text as keys, to 800 a press, to 860 a resize, to 910 a close, to 925
        // a long pause, to 935 a restore when a window is minimised, else a key.
        std::size_t r = pick(1000);
        // With the button held, 450 in 1000 move it on, 400 let go, and the rest draw r again from
        // 380 to 999, so no click or new press begins; the press range then falls through to a
        // resize.
        if (button_held_) {
            // A short drag goes on, or ends.
            if (r < 450) {
                a = held_;
                a.what = k::move;
                // Nudged up to a quarter either way from the press, so the fractions can leave 0
                // to 1 and aim beyond the control's box.
                a.fx += fraction(-0.25, 0.25);
                a.fy += fraction(-0.25, 0.25);
                a.gap = gap();
                return a;
            }
            if (r < 850) {
                a.what = k::release;
                return a;
            }
            r = 380 + pick(620); // anything but a click or a press
        }
        if (r < 380) {
            a.what = k::click;
            aim(a, shown);
        } else if (r < 620) {
            a.what = k::key;
            a.keys = {random_key()};
        } else if (r < 690) {
            a.what = k::keys;
            a.number = 1 + int(pick(10));
            static const char* run[] = {"space", "Return", "Tab", "alt+n", "Escape", "a", "b"};
            for (std::size_t n = 2 + pick(7); n > 0; --n)
                a.keys << QString::fromLatin1(run[pick(std::size(run))]);
        } else if (r < 740) {
            a.what = k::keys;
            a.number = 1 + int(pick(30));
            // Each character becomes the chord x_hands gives for it; characters without one are
            // dropped, and a run left empty becomes a single space.
            for (QChar c : random_text())
                if (const QString chord = x_hands::chord_for(c); !chord.isEmpty())
                    a.keys << chord;
            if (a.keys.isEmpty())
                a.keys << QStringLiteral("space");
        } else if (r < 800 && !button_held_) {
            a.what = k::press;
            aim(a, shown);
        } else if (r < 860) {
            a.what = k::resize;
            a.window = shown[pick(shown.size())].name;
            // Width 150 to 1199, height 100 to 799.
            a.number = 150 + int(pick(1050));
            a.number2 = 100 + int(pick(700));
        } else if (r < 910) {
            a.what = k::close;
            a.window = shown[pick(shown.size())].name;
        } else if (r < 925) {
            a.what = k::pause;
            // 1000 to 2499 ms.
            a.number = 1000 + int(pick(1500));
        } else if (r < 935 && minimised != shown.end()) {
            a.what = k::restore;
            a.window = minimised->name;
        } else {
            a.what = k::key;
            a.keys = {random_key()};
        }
        return a;
    }

    // The window of that name on the screen; the last one when there are
    // several (the newest).
    const present* find(const std::vector<present>& shown, const QString& name) const
    {
        const present* found = nullptr;
        for (const present& p : shown)
            if (p.name == name)
                found = &p;
        return found;
    }

    // Where an action aims on the screen, or nothing when its window or
    // control is not there.
    std::optional<QPoint> place(const desktop_action& a, const present& p)
    {
        QRect box;
        if (a.control == u"frame") {
            // frame uses the window's outer frame, decorations included, so a point can fall on
            // the title bar.
            box = testing::outer_frame_of(p.xid);
        } else {
            QWidget* c = nullptr;
            // The last visible child with the name wins; its box is the inner area's top-left plus
            // the control's offset in its window.
            for (QWidget* w : p.widget->findChildren<QWidget*>())
                if (control_name(w) == a.control && w->isVisibleTo(p.widget))
                    c = w;
            const QRect area = testing::inner_area_of(p.xid);
            if (!c || !area.isValid())
                return std::nullopt;
            box = QRect(area.topLeft() + c->mapTo(p.widget, QPoint(0, 0)), c->size());
        }
        if (!box.isValid())
            return std::nullopt;
        // e.g. a 200x100 box at (10, 20) with fx 0.5 and fy 0.25 gives (110, 45); the products are
        // truncated.
        return box.topLeft() + QPoint(int(a.fx * box.width()), int(a.fy * box.height()));
    }

    // True when it could be done.
    bool perform(const desktop_action& a, const std::vector<present>& shown)
    {
        using k = desktop_action::kind;
        // p stays null only for kinds without a window, key, keys, release and pause, which never
        // use it below; a named window that isn't shown fails the action.
        const present* p = a.window.isEmpty() ? nullptr : find(shown, a.window);
        if (!a.window.isEmpty() && !p)
            return false;
        std::optional<QPoint> at;
        // A click, press or move that can't be placed fails before anything is logged or counted.
        if (a.what == k::click || a.what == k::press || a.what == k::move) {
            at = place(a, *p);
            if (!at)
                return false;
        }
        // Logged, recorded and counted only once it will be done, so the list of actions holds
        // only performed ones, and the watchdog's report includes this one.
        if (log_)
            log_(a);
        result_.actions.push_back(a);
        ++result_.events;
        watchdog_->beat(where());
        switch (a.what) {
        case k::click:
            hands_.move_pointer(*at);
            hands_.button(true);
            hands_.button(false);
            break;
        case k::press:
            hands_.move_pointer(*at);
            hands_.button(true);
            button_held_ = true;
            // held_ keeps the press so that later moves start from its window, control and point.
            held_ = a;
            break;
        case k::move:
            hands_.move_pointer(*at);
            break;
        case k::release:
            hands_.button(false);
            button_held_ = false;
            break;
        case k::key:
            hands_.key(a.keys.value(0));
            break;
        case k::keys:
            // The first chord goes now and each later one i times number ms after, on timers tied
            // to context_, so they stop when the run ends.
            hands_.key(a.keys.value(0));
            for (qsizetype i = 1; i < a.keys.size(); ++i)
                QTimer::singleShot(int(i) * a.number, context_,
                                   [this, chord = a.keys[i]] { hands_.key(chord); });
            break;
        case k::resize:
            hands_.resize_window(p->xid, a.number, a.number2);
            break;
        case k::close:
            hands_.close_window(p->xid);
            break;
        case k::restore:
            hands_.activate(p->xid);
            break;
        case k::pause:
            break;
        }
        return true;
    }

    // The seed and the last actions, for a run that stops answering.
    std::string where() const
    {
        return last_actions(seed_, result_.actions, 20,
                            [](const desktop_action& a) { return a.serialise(); });
    }

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    std::mt19937_64 program_rng_;
    long budget_;
    const std::vector<desktop_action>* script_;
    std::size_t next_scripted_ = 0;
    std::function<void(const desktop_action&)> log_;
    desktop_outcome result_;
    x_hands hands_;
    std::unique_ptr<watchdog> watchdog_;
    std::unique_ptr<program_run> run_;
    QEventLoop* loop_ = nullptr;
    QObject* context_ = nullptr;
    // 1 until the first step reads the driver's loop level.
    int rest_level_ = 1;
    bool finished_ = false;
    bool button_held_ = false;
    desktop_action held_;
    // Counts wind_down's close attempts over the whole run.
    int closes_at_end_ = 0;
    std::optional<QElapsedTimer> windowless_since_;
    std::optional<QElapsedTimer> modal_loop_alone_since_;
    // Modal windows already counted; an entry turns null when its window is destroyed.
    QList<QPointer<QWidget>> seen_modals_;
};

} // namespace

desktop_outcome desktop_run(std::uint64_t seed, long events,
                            const std::function<void(const desktop_action&)>& log)
{
    // A random run of up to events performed actions; log, when set, sees each one before it is
    // done.
    return desktop_driver(seed, events, nullptr, log).go();
}

desktop_outcome desktop_replay(std::uint64_t seed, const std::vector<desktop_action>& actions)
{
    // The budget is unused, the script sets the length. choose is never called, so rng_ draws
    // nothing; the seed serves program_rng_ and the seed reported by where().
    return desktop_driver(seed, 0, &actions, {}).go();
}

} // namespace examdeck::fuzz
