#include "fuzz_driver.h"

#include "harness.h"
#include "invariants.h"
#include "oracle.h"
#include "quiz_driver.h"
#include "seed_runs.h"
#include "watchdog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>

namespace examdeck::fuzz {

namespace {

using testing::program_run;

// How long, with real timing, the program may show no window on the screen,
// or wait in a modal window's loop with no modal window shown, before that
// is a fault: far longer than any of its own steps takes.
constexpr qint64 held_limit_ms = 3000;

// Whether a condition, checked step after step, has held for longer than the
// limit; since holds when it began to, and is cleared once it does not.
bool held_too_long(std::optional<QElapsedTimer>& since, bool holds)
{
    if (!holds) {
        since.reset();
        return false;
    }
    if (!since) {
        since.emplace().start();
        return false;
    }
    return since->elapsed() > held_limit_ms;
}

constexpr int chord(Qt::Modifier modifier, Qt::Key key)
{
    return QKeyCombination(modifier, key).toCombined();
}

bool is_text_box(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLineEdit*>(w);
}

class driver {
  public:
    driver(std::uint64_t seed, long budget, const std::vector<action>* script, const logger& log,
           hands* by)
        : seed_(seed), rng_(seed), program_rng_(seed ^ 0x5eed5eedULL), budget_(budget),
          script_(script), log_(log), own_hands_(by ? nullptr : offscreen_hands()),
          hands_(by ? by : own_hands_.get()), timed_(hands_->real_timing())
    {
    }

    outcome go()
    {
        QElapsedTimer clock;
        clock.start();
        watchdog_ = std::make_unique<watchdog>(std::chrono::seconds(20));
        watchdog_->beat(where());
        oracle_ = std::make_unique<oracle>();
        start_program();
        QEventLoop loop;
        loop_ = &loop;
        auto context = std::make_unique<QObject>();
        context_ = context.get();
        QTimer::singleShot(0, context_, [this] {
            rest_level_ = QThread::currentThread()->loopLevel();
            run_->the_app().program.set_rest_level(rest_level_);
            step();
        });
        loop.exec();
        context.reset();
        context_ = nullptr;
        hands_->let_go();
        run_.reset();
        testing::settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        oracle_.reset();
        watchdog_.reset();
        result_.seconds = clock.elapsed() / 1000.0;
        return std::move(result_);
    }

  private:
    void start_program()
    {
        hands_->let_go();
        button_held_ = false;
        plan_.clear();
        run_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program_rng_.seed(seed_ ^ 0x5eed5eedULL);
        run_ = std::make_unique<program_run>([this] { return program_rng_(); });
        // The driver's loop is where the program waits for the user.
        run_->the_app().program.set_rest_level(rest_level_);
        oracle_->reset();
        windowless_since_.reset();
        ++result_.runs;
        if (log_)
            log_(QStringLiteral("%1 %2").arg(program_run_mark).arg(result_.runs));
    }

    void fail(const QString& why)
    {
        result_.failed = true;
        result_.violation = why;
        finished_ = true;
        if (QThread::currentThread()->loopLevel() > rest_level_) {
            // Found while a modal window's loop runs, which only the program
            // can leave: told now, and the process ends with a failure.
            std::printf("FAULT: %s\n%s\n", qPrintable(why), where().c_str());
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(1);
        }
        loop_->quit();
    }

    void finish()
    {
        finished_ = true;
        loop_->quit();
    }

    void later(int ms)
    {
        QTimer::singleShot(ms, context_, [this] { step(); });
    }

    bool out_of_actions() const
    {
        return script_ ? next_scripted_ >= script_->size() : result_.events >= budget_;
    }

    // One step: check the program, then act.
    void step()
    {
        if (finished_)
            return;
        watchdog_->beat();
        // No procedure of the program is running when the event loop is the
        // driver's own, not one a modal window runs.
        const bool at_rest = QThread::currentThread()->loopLevel() <= rest_level_;
        if (const QString why = check_modal_windows(at_rest); !why.isEmpty())
            return fail(why);
        if (const QString why = note_modal_windows(); !why.isEmpty())
            return fail(why);
        if (const QString why = oracle_->take_fault(); !why.isEmpty())
            return fail(why);
        if (at_rest) {
            // What the program queued for after the current event (the
            // check for its end among them) runs before it is judged.
            QApplication::sendPostedEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            result_.deepest_question =
                std::max<int>(result_.deepest_question, quiz_state.question_count);
            const bool ended = run_->ended();
            if (const QString why = check_program_at_rest(run_->the_app(), ended); !why.isEmpty())
                return fail(why);
            if (ended) {
                if (out_of_actions())
                    return finish();
                start_program();
                return later(timed_ ? 50 : 0);
            }
            if (const QString why = oracle_->at_rest(run_->the_app()); !why.isEmpty())
                return fail(why);
        }
        std::vector<shown_window> shown = hands_->windows();
        // In the same order on every run (Qt keeps its windows in a hash).
        std::stable_sort(
            shown.begin(), shown.end(),
            [](const shown_window& a, const shown_window& b) { return a.name < b.name; });
        if (const QString why = check_windows_shown(at_rest, shown); !why.isEmpty())
            return fail(why);
        if (out_of_actions())
            return wind_down(at_rest);
        const action a = script_ ? (*script_)[next_scripted_++] : choose(shown, at_rest);
        // The next step comes after the action's time, also when the action
        // opens a modal window whose loop runs before it returns.
        later(hands_->time_of(a));
        if (!perform(a, shown))
            ++result_.not_taken;
    }

    // New modal windows: counted, and the answer window and the result box
    // shown to the oracle.
    QString note_modal_windows()
    {
        seen_modals_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->isModal() || seen_modals_.contains(w))
                continue;
            seen_modals_.push_back(w);
            result_.quizzes_ended += w->objectName() == u"result_box";
            result_.answer_windows += w->objectName() == u"theanswer";
            plan_.clear();
            if (const QString why = oracle_->on_modal(w); !why.isEmpty())
                return why;
        }
        return {};
    }

    // A window on the screen whenever the program is idle; with real
    // timing, within a while, and a modal window's loop never waits long for
    // a modal window that is not shown.
    QString check_windows_shown(bool at_rest, const std::vector<shown_window>& shown)
    {
        const bool none = shown.empty() && !run_->ended();
        if (!timed_)
            return at_rest && none ? QStringLiteral("the program is idle and shows no window")
                                   : QString();
        if (held_too_long(modal_loop_alone_since_, !at_rest && !QApplication::activeModalWidget()))
            return QStringLiteral("for %1 ms a procedure of the program has waited for a modal "
                                  "window that is not shown; %2")
                .arg(modal_loop_alone_since_->elapsed())
                .arg(describe_windows());
        if (held_too_long(windowless_since_, none))
            return QStringLiteral("for %1 ms the program has shown no window on the screen; %2")
                .arg(windowless_since_->elapsed())
                .arg(describe_windows());
        return {};
    }

    QString describe_windows()
    {
        QStringList loaded;
        for (const forms::form* f : run_->the_app().program.forms())
            if (f->is_loaded())
                loaded << f->name();
        return QStringLiteral("loaded forms: %1; windows:\n    %2")
            .arg(loaded.isEmpty() ? QStringLiteral("none") : loaded.join(u' '))
            .arg(hands_->describe_windows());
    }

    // Out of actions: lets go and closes what is modal, so that the run
    // ends at rest; a modal window that keeps coming back is a fault. With
    // real timing the last actions' keys and clicks may still be on their
    // way through the X server (a click on Quit Test whose result box is
    // yet to come): the run ends once the program has been at rest, with no
    // modal window, for half a second.
    void wind_down(bool at_rest)
    {
        hands_->let_go();
        QWidget* modal = QApplication::activeModalWidget();
        const bool quiet = at_rest && !modal;
        quiet_checks_ = quiet ? quiet_checks_ + 1 : 0;
        if (quiet && (!timed_ || quiet_checks_ > 5))
            return finish();
        if (quiet)
            return later(100);
        if (++closes_at_end_ > 40)
            return fail(QStringLiteral("a modal window '%1' is still open after 40 closes")
                            .arg(modal ? modal->objectName() : QStringLiteral("(none)")));
        later(timed_ ? 100 : 0);
        if (modal)
            hands_->close(modal);
    }

    // True when it could be done.
    bool perform(const action& a, const std::vector<shown_window>& shown)
    {
        const shown_window* p = nullptr;
        for (const shown_window& w : shown)
            if (!w.name.isEmpty() && w.name == a.window)
                p = &w; // the newest of that name
        if (!a.window.isEmpty() && !p)
            return false;
        if (log_)
            log_(a.serialise());
        if (!hands_->perform(a, p))
            return false;
        result_.actions.push_back(a);
        ++result_.events;
        watchdog_->beat(where());
        if (a.what == action::kind::press)
            held_ = a, button_held_ = true;
        if (a.what == action::kind::release)
            button_held_ = false;
        return true;
    }

    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    double fraction(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }

    // The controls of a window that a hand aims at, each as often as its
    // weight: buttons most, the ones that end a quiz or the program less,
    // so that runs go deep.
    std::vector<QWidget*> targets(QWidget* window)
    {
        std::vector<QWidget*> out;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(window) || control_name(c).isEmpty())
                continue;
            if (!timed_ && !c->isEnabled())
                continue;
            int weight = 0;
            if (qobject_cast<QAbstractButton*>(c)) {
                const bool ends =
                    (window->objectName() == u"Welcome" && c->objectName() == u"Command1") ||
                    c->objectName() == u"quitquiz";
                weight = ends ? 1 : 4;
            } else if (is_text_box(c) || (timed_ && (qobject_cast<QAbstractScrollArea*>(c) ||
                                                     qobject_cast<QAbstractSlider*>(c)))) {
                weight = 1;
            }
            for (int i = 0; i < weight; ++i)
                out.push_back(c);
        }
        return out;
    }

    int random_key()
    {
        static const int common[] = {chord(Qt::ALT, Qt::Key_N),
                                     chord(Qt::ALT, Qt::Key_N),
                                     chord(Qt::ALT, Qt::Key_N),
                                     Qt::Key_Return,
                                     Qt::Key_Return,
                                     Qt::Key_Space,
                                     Qt::Key_Space,
                                     Qt::Key_Space,
                                     Qt::Key_Escape,
                                     Qt::Key_Escape,
                                     Qt::Key_Tab,
                                     Qt::Key_Tab,
                                     chord(Qt::SHIFT, Qt::Key_Tab),
                                     chord(Qt::CTRL, Qt::Key_A),
                                     Qt::Key_Up,
                                     Qt::Key_Down,
                                     Qt::Key_Backspace,
                                     chord(Qt::ALT, Qt::Key_Q),
                                     chord(Qt::ALT, Qt::Key_A),
                                     Qt::Key_Enter};
        for (;;) {
            const int key =
                pick(4) == 0 ? Qt::Key_A + int(pick(26)) : common[pick(std::size(common))];
            // A mnemonic clicks its button after a delay of real time: that
            // is played by hands with real timing only.
            if (timed_ || !(key & Qt::ALT))
                return key;
        }
    }

    QString random_text()
    {
        const question_record& q = quiz_state.current_question;
        switch (pick(14)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("   ");
        case 2:
            return QString(timed_ ? 50 + int(pick(150)) : 1000 + int(pick(4000)), u'x');
        case 3:
            return QString::fromUtf8("caf\xC3\xA9 \xC3\x84\xC3\x96\xC3\x9C \xE2\x80\x99");
        case 4:
            return QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\x89 router");
        case 5:
            return QStringLiteral("a\x01\x07\x1b\x7f z");
        case 6:
            return QStringLiteral("line one\nline two\n");
        case 7:
            return QStringLiteral("\t \r");
        case 8:
            return QStringLiteral("network 10.0.0.0");
        case 9:
            return QStringLiteral("ip ospf priority 50");
        default:
            // Often the answer a student would type.
            return (pick(2) ? QStringLiteral("  ") : QString()) +
                   (pick(2) ? q.choice_text(1).toUpper() : q.choice_text(1));
        }
    }

    // The quiz driver's steps that answer the shown question, right or
    // wrong, by mouse or by keys, made the next actions.
    // A step of the quiz driver made the next actions: by mouse, or by its
    // keys (a mnemonic, played only with real timing, by mouse otherwise).
    void plan(const testing::quiz_step& s, bool by_keys)
    {
        using k = action::kind;
        if (s.what == testing::quiz_step::kind::type) {
            if (!by_keys && timed_)
                plan_.push_back({k::click_text, s.window, s.control});
            plan_.push_back({k::type, s.window, s.control, s.text});
            return;
        }
        if (!by_keys) {
            plan_.push_back({k::click, s.window, s.control});
            return;
        }
        for (const QString& name : s.keys) {
            const int key = testing::qt_key_of(name).toCombined();
            if (timed_ || !(key & Qt::ALT))
                plan_.push_back({k::key, {}, {}, {}, key});
            else
                plan_.push_back({k::click, s.window, s.control});
        }
    }

    // The quiz driver's steps that answer the shown question, right or
    // wrong, or now and then quit the quiz, by mouse or (from where the
    // question puts the focus) by keys, made the next actions.
    void plan_quiz_steps()
    {
        const question_record& record = question_bank(quiz_state.current_index);
        QWidget* focus = QApplication::focusWidget();
        const QString home = is_fill_in(record.question_type) ? QStringLiteral("abox_1")
                                                              : QStringLiteral("NextButton");
        const bool by_keys = pick(2) && focus && focus->objectName() == home;
        if (pick(30) == 0)
            return plan(testing::quit_step(record), by_keys);
        const bool right = pick(4) != 0;
        for (const testing::quiz_step& s : testing::answer_steps(
                 record, testing::order_shown(record, quiz_state.current_question), right))
            plan(s, by_keys);
    }

    action choose(const std::vector<shown_window>& shown, bool at_rest)
    {
        using k = action::kind;
        action a;
        a.gap = timed_ ? int(pick(2) ? pick(31) : pick(151)) : -1;
        std::vector<const shown_window*> visible;
        const shown_window* modal = nullptr;
        const shown_window* minimised = nullptr;
        const shown_window* quest = nullptr;
        for (const shown_window& w : shown) {
            if (w.minimised) {
                minimised = &w;
                continue;
            }
            if (w.name.isEmpty())
                continue;
            visible.push_back(&w);
            if (w.widget->isModal())
                modal = &w;
            if (w.name == u"quest")
                quest = &w;
        }
        if (modal || !quest)
            plan_.clear();
        if (!plan_.empty()) {
            action planned = plan_.front();
            plan_.pop_front();
            planned.gap = a.gap;
            return planned;
        }
        auto key_at_focus = [&] {
            a.what = k::key;
            a.number = random_key();
            QWidget* focus = QApplication::focusWidget();
            if (focus && !focus->objectName().isEmpty())
                for (const shown_window* w : visible)
                    if (focus->window() == w->widget) {
                        a.window = w->name;
                        a.control = focus->objectName();
                    }
            return a;
        };
        if (visible.empty()) {
            // Nothing to aim at: keys (they go wherever the focus is), or
            // back from the taskbar, or wait.
            if (minimised && hands_->can(k::restore) && pick(2)) {
                a.what = k::restore;
                a.window = minimised->name;
                return a;
            }
            if (hands_->can(k::pause) && pick(2)) {
                a.what = k::pause;
                a.number = 100;
                return a;
            }
            return key_at_focus();
        }
        if (modal && modal->name == u"theanswer" && pick(4) == 0) {
            plan(testing::close_answer_step(pick(2) == 0), pick(2) == 0);
            action planned = plan_.front();
            plan_.clear();
            planned.gap = a.gap;
            return planned;
        }
        if (at_rest && quest && pick(8) == 0) {
            plan_quiz_steps();
            if (!plan_.empty())
                return choose(shown, at_rest);
        }
        std::size_t r = pick(1000);
        if (button_held_) {
            // A short drag goes on, or ends.
            if (r < 450) {
                const int gap = a.gap;
                a = held_;
                a.what = k::move;
                const QPointF at = a.at.value_or(QPointF(0.5, 0.5));
                a.at = at + QPointF(fraction(-0.25, 0.25), fraction(-0.25, 0.25));
                a.gap = gap;
                return a;
            }
            if (r < 850) {
                a.what = k::release;
                return a;
            }
            r = 450 + pick(550); // anything but a click or a press
        }
        // With real timing a hand may aim at a window behind a modal one.
        const shown_window* target =
            modal && (!timed_ || pick(2)) ? modal : visible[pick(visible.size())];
        a.window = target->name;
        if (r < 450) {
            const std::vector<QWidget*> controls = targets(target->widget);
            if (!controls.empty() && (!hands_->can(k::press) || pick(100) < 65)) {
                QWidget* c = controls[pick(controls.size())];
                a.what = is_text_box(c) && !timed_ ? k::click_text : k::click;
                a.control = control_name(c);
                if (timed_)
                    a.at = QPointF(fraction(0.15, 0.85), fraction(0.15, 0.85));
                return a;
            }
            if (hands_->can(k::press)) {
                // Anywhere in the window's frame, a fifth on the title bar.
                a.what = k::click;
                a.control = QStringLiteral("frame");
                a.at = QPointF(fraction(0.01, 0.99),
                               pick(5) == 0 ? fraction(0.0, 0.04) : fraction(0.01, 0.99));
                return a;
            }
        } else if (r < 650 && hands_->can(k::keys)) {
            if (r >= 600) {
                a.what = k::keys;
                a.window.clear();
                a.number = 1 + int(pick(10));
                static const int run[] = {
                    Qt::Key_Space,  Qt::Key_Return, Qt::Key_Tab, chord(Qt::ALT, Qt::Key_N),
                    Qt::Key_Escape, Qt::Key_A,      Qt::Key_B};
                for (std::size_t n = 2 + pick(7); n > 0; --n)
                    a.keys << run[pick(std::size(run))];
                return a;
            }
        } else if (r >= 650 && r < 760) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && is_text_box(focus) && !focus->objectName().isEmpty())
                for (const shown_window* w : visible)
                    if (focus->window() == w->widget && (!modal || w == modal)) {
                        a.what = k::type;
                        a.window = w->name;
                        a.control = focus->objectName();
                        a.text = random_text();
                        return a;
                    }
        } else if (r >= 760 && r < 810 && hands_->can(k::press) && !button_held_) {
            const std::vector<QWidget*> controls = targets(target->widget);
            a.what = k::press;
            a.control = controls.empty() ? QStringLiteral("frame")
                                         : control_name(controls[pick(controls.size())]);
            a.at = QPointF(fraction(0.05, 0.95), fraction(0.05, 0.95));
            return a;
        } else if (r >= 810 && r < 860) {
            QWidget* w = target->widget;
            if (timed_ || (w->minimumSize() != w->maximumSize() && !modal)) {
                a.what = k::resize;
                a.number = (timed_ ? 150 : 200) + int(pick(timed_ ? 1050 : 900));
                a.number2 = (timed_ ? 100 : 120) + int(pick(700));
                return a;
            }
        } else if (r >= 860 && r < 920) {
            // A modal window is closed often; the others less, so that
            // runs go deep.
            if (target == modal || timed_ || pick(3) == 0) {
                a.what = k::close;
                return a;
            }
        } else if (r >= 920 && r < 935 && hands_->can(k::pause)) {
            a.what = k::pause;
            a.window.clear();
            a.number = 1000 + int(pick(1500));
            return a;
        } else if (r >= 935 && r < 945 && minimised && hands_->can(k::restore)) {
            a.what = k::restore;
            a.window = minimised->name;
            return a;
        }
        a.window.clear();
        return key_at_focus();
    }

    // The seed and the last actions, for a run that stops answering.
    std::string where() const
    {
        return last_actions(seed_, result_.actions, 20,
                            [](const action& a) { return a.describe(); });
    }

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    std::mt19937_64 program_rng_;
    long budget_;
    const std::vector<action>* script_;
    std::size_t next_scripted_ = 0;
    logger log_;
    std::unique_ptr<hands> own_hands_;
    hands* hands_;
    const bool timed_;
    outcome result_;
    std::unique_ptr<watchdog> watchdog_;
    std::unique_ptr<oracle> oracle_;
    std::unique_ptr<program_run> run_;
    QEventLoop* loop_ = nullptr;
    QObject* context_ = nullptr;
    int rest_level_ = 1;
    bool finished_ = false;
    bool button_held_ = false;
    action held_;
    std::deque<action> plan_;
    int closes_at_end_ = 0;
    int quiet_checks_ = 0;
    std::optional<QElapsedTimer> windowless_since_;
    std::optional<QElapsedTimer> modal_loop_alone_since_;
    QList<QPointer<QWidget>> seen_modals_;
};

} // namespace

outcome run_random(std::uint64_t seed, long events, const logger& log, hands* by)
{
    return driver(seed, events, nullptr, log, by).go();
}

outcome replay(std::uint64_t seed, const std::vector<action>& actions, hands* by)
{
    return driver(seed, 0, &actions, {}, by).go();
}

} // namespace examdeck::fuzz
