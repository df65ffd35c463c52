#include "fuzz_driver.h"

#include "seed_runs.h"

#include "harness.h"
#include "invariants.h"
#include "watchdog.h"
#include "quiz_rules.h"
#include "random_source.h"
#include "toggle_button.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace examdeck::fuzz {

namespace {

const char* kind_names[] = {"click", "click_text", "type", "key", "close", "resize"};

bool needs_escape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0xa0 || u == 0x2028 ||
           u == 0x2029 || u == 0xfeff;
}

// The characters written as a backslash and a letter.
struct escape {
    char16_t character;
    char16_t letter;
};
constexpr escape escapes[] = {
    {u'\\', u'\\'}, {u'"', u'"'}, {u'\n', u'n'}, {u'\r', u'r'}, {u'\t', u't'}};

// A field as it is written on a line: as it is when it is a plain word,
// otherwise in double quotes with \\, \", \n, \r, \t and \u{hex} escapes.
QString quoted(const QString& text, bool always = false)
{
    bool plain = !always && !text.isEmpty();
    for (QChar c : text)
        plain = plain && c != u' ' && c != u'"' && c != u'\\' && !needs_escape(c);
    if (plain)
        return text;
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const auto* e = std::find_if(std::begin(escapes), std::end(escapes),
                                     [c](const escape& x) { return x.character == c; });
        if (e != std::end(escapes))
            out += QStringLiteral("\\") + QChar(e->letter);
        else if (needs_escape(c))
            out += QStringLiteral("\\u{%1}").arg(int(c.unicode()), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

// Splits a line into its fields, undoing quoted(); false when it is not
// well formed.
bool split_line(const QString& line, QStringList& fields)
{
    fields.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        QString field;
        if (line[i] != u'"') {
            while (i < n && line[i] != u' ')
                field += line[i++];
            fields << field;
            continue;
        }
        ++i;
        bool closed = false;
        while (i < n && !closed) {
            const QChar c = line[i++];
            if (c == u'"') {
                closed = true;
            } else if (c != u'\\') {
                field += c;
            } else if (i < n) {
                const QChar e = line[i++];
                const auto* known = std::find_if(std::begin(escapes), std::end(escapes),
                                                 [e](const escape& x) { return x.letter == e; });
                if (known != std::end(escapes))
                    field += QChar(known->character);
                else if (e == u'u' && i < n && line[i] == u'{') {
                    const qsizetype end = line.indexOf(u'}', i);
                    bool ok = false;
                    const uint code = end < 0 ? 0 : line.mid(i + 1, end - i - 1).toUInt(&ok, 16);
                    if (!ok || code > 0xffff)
                        return false;
                    field += QChar(char16_t(code));
                    i = end + 1;
                } else {
                    return false;
                }
            }
        }
        if (!closed)
            return false;
        fields << field;
    }
    return true;
}


} // namespace

QString quoted_field(const QString& text, bool always)
{
    return quoted(text, always);
}

bool split_fields(const QString& line, QStringList& fields)
{
    return split_line(line, fields);
}

namespace {

QString key_name(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

QString action::describe() const
{
    if (what == kind::type && text.size() > 40) {
        action shorter = *this;
        shorter.text = text.left(40) + QStringLiteral("...");
        return shorter.serialise();
    }
    return serialise();
}

QString action::serialise() const
{
    QStringList f{QString::fromLatin1(kind_names[static_cast<int>(what)]), quoted(window)};
    switch (what) {
    case kind::click:
    case kind::click_text:
        f << quoted(control);
        break;
    case kind::type:
        f << quoted(control) << quoted(text, true);
        break;
    case kind::key:
        f << quoted(control) << key_name(number);
        break;
    case kind::close:
        break;
    case kind::resize:
        f << QStringLiteral("%1x%2").arg(number).arg(number2);
        break;
    }
    return f.join(u' ');
}

bool action::parse(const QString& line, action& out)
{
    QStringList f;
    if (!split_line(line, f) || f.size() < 2)
        return false;
    const auto* k = std::find(std::begin(kind_names), std::end(kind_names), f[0].toStdString());
    if (k == std::end(kind_names))
        return false;
    action a;
    a.what = static_cast<kind>(k - std::begin(kind_names));
    a.window = f[1];
    const qsizetype want[] = {3, 3, 4, 4, 2, 3};
    if (f.size() != want[static_cast<int>(a.what)])
        return false;
    switch (a.what) {
    case kind::click:
    case kind::click_text:
        a.control = f[2];
        break;
    case kind::type:
        a.control = f[2];
        a.text = f[3];
        break;
    case kind::key: {
        a.control = f[2];
        const QKeySequence key = QKeySequence::fromString(f[3], QKeySequence::PortableText);
        if (key.count() != 1 || key_name(key[0].toCombined()) != f[3])
            return false;
        a.number = key[0].toCombined();
        break;
    }
    case kind::close:
        break;
    case kind::resize: {
        const QStringList size = f[2].split(u'x');
        bool w_ok = false, h_ok = false;
        a.number = size.value(0).toInt(&w_ok);
        a.number2 = size.value(1).toInt(&h_ok);
        if (size.size() != 2 || !w_ok || !h_ok)
            return false;
        break;
    }
    }
    out = a;
    return true;
}

namespace {

using namespace examdeck::testing;

const QStringList window_names{"Welcome", "pick_a_quiz", "quest",
                               "Diagram", "Exhibit",     "theanswer"};

// The fuzzer's own reading of the quiz's rules, written apart from the
// program's, so that a fault in the program's judging or scoring shows as a
// difference between the two.
namespace own {

QString without_outer_spaces(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

bool blank(const QString& text)
{
    return without_outer_spaces(text).isEmpty();
}

bool fill_in(const QString& type)
{
    return type.size() >= 4 && type.left(4).toUpper() == u"FILL";
}

// A typed answer is right when, upper-cased and without outer spaces, it is
// one of the non-blank choices treated the same way.
bool typed_right(const QString& typed, const question_record& record)
{
    const QString given = without_outer_spaces(typed.toUpper());
    for (int i = 1; i <= 6; ++i) {
        const QString accepted = without_outer_spaces(record.choice_text(i).toUpper());
        if (!accepted.isEmpty() && accepted == given)
            return true;
    }
    return false;
}

QString number(int n)
{
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

int percent(int right, int count)
{
    return count == 0 ? 0 : right * 100 / count;
}

QString score(int right, int count)
{
    return number(right) + u'/' + number(count);
}

QString result(int right, int count)
{
    return QStringLiteral("You have completed the test\n\n Right/Total  = ") + score(right, count) +
           QStringLiteral("\nPercent Right = ") + number(percent(right, count)) +
           QStringLiteral("%\n\n") +
           (percent(right, count) == 100 ? QStringLiteral("Congratulations, try a different test")
                                         : QStringLiteral("Take this test until you get 100%"));
}

// What the oracle knows of the quiz on the quiz window.
struct quiz {
    bool active = false; // a question of a quiz is on the quiz window
    int number = 0;      // the question number it shows
    int record = 0;      // the bank record it shows
    bool fill = false;
    // Row by row, whether the choice shown there is correct; -1 for no choice.
    std::array<int, 7> row_correct{};
    int right = 0;
    int judged = 0;
    std::optional<bool> pending; // the verdict on a NEXT just pressed
};

} // namespace own

class driver {
  public:
    driver(std::uint64_t seed, long budget, const std::vector<action>* script,
           const std::function<void(const action&)>& log)
        : seed_(seed), rng_(seed), program_rng_(seed ^ 0x5eed5eedULL), budget_(budget),
          script_(script), log_(log)
    {
    }

    outcome go()
    {
        watchdog_ = std::make_unique<watchdog>(std::chrono::seconds(20));
        watchdog_->beat(where());
        start_program();
        QEventLoop loop;
        loop_ = &loop;
        QObject context;
        context_ = &context;
        QTimer::singleShot(0, &context, [this] {
            rest_level_ = QThread::currentThread()->loopLevel();
            step();
        });
        loop.exec();
        context_ = nullptr;
        restarting_ = true;
        run_.reset();
        testing::settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watchdog_.reset();
        return std::move(result_);
    }

  private:
    void start_program()
    {
        // Ending a run lets pending events run; no step may act meanwhile.
        restarting_ = true;
        run_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run_ = std::make_unique<program_run>([this] { return program_rng_(); });
        // The driver's loop is where the program waits for the user.
        run_->the_app().program.set_rest_level(rest_level_);
        oracle_ = {};
        restarting_ = false;
        ++result_.runs;
    }

    void fail(const QString& why)
    {
        result_.failed = true;
        result_.violation = why;
        if (QThread::currentThread()->loopLevel() > rest_level_) {
            // Found while a modal window's loop runs, which only the program
            // can leave: told now, and the process ends with a failure.
            std::printf("FAULT: %s\n%s\n", qPrintable(why), where().c_str());
            std::fflush(stdout);
            std::_Exit(1);
        }
        finish();
    }

    void finish()
    {
        finished_ = true;
        loop_->quit();
    }

    // One tick: check the program when it is idle, then act.
    void step()
    {
        if (finished_)
            return;
        watchdog_->beat();
        QTimer::singleShot(0, context_, [this] { step(); });
        if (restarting_)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // Let what the last action posted (the check for the program's
            // end among it) run before looking.
            if (!settled_) {
                settled_ = true;
                return;
            }
            settled_ = false;
            last_modal_ = nullptr;
            result_.deepest_question =
                std::max<int>(result_.deepest_question, quiz_state.question_count);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString why = check_idle();
            if (!why.isEmpty())
                return fail(why);
            if (run_->ended())
                start_program();
        } else {
            if (modal != last_modal_) {
                last_modal_ = modal;
                if (modal->windowTitle() == u"Test Complete!")
                    ++result_.quizzes_ended;
                if (modal->objectName() == u"theanswer")
                    ++result_.answer_windows;
                const QString why = oracle_on_modal(modal);
                if (!why.isEmpty())
                    return fail(why);
            }
            const QString why = check_modal();
            if (!why.isEmpty())
                return fail(why);
        }
        const bool out_of_actions =
            script_ ? next_scripted_ >= script_->size() : result_.events >= budget_;
        if (out_of_actions) {
            if (!modal)
                return finish();
            // Answer what is still open, so that the run ends cleanly; a
            // modal window that keeps coming back is a fault.
            if (++closes_at_end_ > 20)
                return fail(QStringLiteral("a modal window '%1' is still open after 20 closes")
                                .arg(modal->windowTitle()));
            act(action{action::kind::close, modal->objectName()});
            return;
        }
        if (script_) {
            act((*script_)[next_scripted_++]);
            return;
        }
        const std::vector<action> choices = available(modal);
        if (choices.empty())
            return;
        act(choices[pick(choices.size())]);
    }

    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    std::vector<QWidget*> reachable_windows(QWidget* modal) const
    {
        if (modal)
            return {modal};
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && window_names.contains(w->objectName()))
                shown.push_back(w);
        return shown;
    }

    static QString control_name(QWidget* c)
    {
        if (!c->objectName().isEmpty())
            return c->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        return {};
    }

    std::vector<action> available(QWidget* modal)
    {
        std::vector<action> choices;
        for (QWidget* w : reachable_windows(modal)) {
            const QString name = w->objectName();
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (b->isVisibleTo(w) && b->isEnabled() && !control_name(b).isEmpty()) {
                    // Buttons are what users press most; the ones that end
                    // a quiz or the program less often, so that runs go deep.
                    const bool ends = (name == u"Welcome" && b->objectName() == u"Command1") ||
                                      b->objectName() == u"quitquiz";
                    for (int i = ends ? 1 : 4; i > 0; --i)
                        choices.push_back({action::kind::click, name, control_name(b)});
                }
            }
            for (QWidget* t : w->findChildren<QWidget*>()) {
                if ((qobject_cast<QPlainTextEdit*>(t) || qobject_cast<QLineEdit*>(t)) &&
                    t->isVisibleTo(w) && !t->objectName().isEmpty())
                    choices.push_back({action::kind::click_text, name, t->objectName()});
            }
            if (modal || pick(4) == 0)
                choices.push_back({action::kind::close, name});
            if (w->minimumSize() != w->maximumSize() && !modal)
                choices.push_back({action::kind::resize,
                                   name,
                                   {},
                                   {},
                                   200 + int(pick(900)),
                                   120 + int(pick(700))});
            QWidget* focus = w->focusWidget();
            if (focus && !focus->objectName().isEmpty()) {
                static const int keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space,
                                           Qt::Key_Escape, Qt::Key_Enter};
                choices.push_back({action::kind::key,
                                   name,
                                   focus->objectName(),
                                   {},
                                   keys[pick(std::size(keys))]});
                if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QLineEdit*>(focus)) {
                    for (int i = 0; i < 3; ++i)
                        choices.push_back(
                            {action::kind::type, name, focus->objectName(), random_text()});
                }
            }
        }
        return choices;
    }

    QString random_text()
    {
        const question_record& q = quiz_state.current_question;
        switch (pick(12)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("   ");
        case 2:
            return QString(1000 + int(pick(4000)), u'x');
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
        default:
            // Often the answer a student would type.
            return (pick(2) ? QStringLiteral("  ") : QString()) +
                   (pick(2) ? q.choice_text(1).toUpper() : q.choice_text(1));
        }
    }

    static QWidget* find_window(const QString& name)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            return modal->objectName() == name ? modal : nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name && window_names.contains(name))
                return w;
        return nullptr;
    }

    static QWidget* find_control(QWidget* w, const QString& name)
    {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (control_name(c) == name && c->isVisibleTo(w) && c->isEnabled())
                return c;
        }
        return nullptr;
    }

    static void send_text(QWidget* target, const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(target, Qt::Key_Return);
            }
            if (!lines[i].isEmpty()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, lines[i]);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, lines[i]);
                QApplication::sendEvent(target, &release);
            }
        }
    }

    void act(const action& a)
    {
        QWidget* w = find_window(a.window);
        if (!w)
            return;
        QWidget* c = a.control.isEmpty() ? nullptr : find_control(w, a.control);
        if (!a.control.isEmpty() && !c)
            return;
        if (presses_next(a) && oracle_.active)
            oracle_.pending = oracle_verdict();
        if (log_)
            log_(a);
        result_.actions.push_back(a);
        ++result_.events;
        watchdog_->beat(where());

        switch (a.what) {
        case action::kind::click:
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            break;
        case action::kind::click_text:
            if (auto* area = qobject_cast<QAbstractScrollArea*>(c))
                c = area->viewport();
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
            break;
        case action::kind::type:
            send_text(c, a.text);
            break;
        case action::kind::key:
            QTest::keyClick(c, static_cast<Qt::Key>(a.number));
            break;
        case action::kind::close:
            testing::close_from_title_bar(w);
            break;
        case action::kind::resize:
            w->resize(a.number, a.number2);
            break;
        }
    }

    static bool presses_next(const action& a)
    {
        if (a.window != u"quest" || a.control != u"NextButton")
            return false;
        return a.what == action::kind::click ||
               (a.what == action::kind::key &&
                (a.number == Qt::Key_Space || a.number == Qt::Key_Return ||
                 a.number == Qt::Key_Enter));
    }

    QWidget* quest_row(const char* name, int row) const
    {
        return control(run_->the_app().quest,
                       QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
    }

    // Right or wrong, from the bank record, the order in which the window
    // shows its choices and what is pressed or typed on it now.
    bool oracle_verdict() const
    {
        const question_record& record = question_bank(oracle_.record);
        if (oracle_.fill) {
            auto* box = static_cast<QPlainTextEdit*>(quest_row("abox", 1));
            return own::typed_right(box->document()->toRawText(), record);
        }
        for (int row = 1; row <= 6; ++row) {
            if (oracle_.row_correct[row] < 0)
                continue;
            auto* toggle = static_cast<forms::toggle_button*>(quest_row("QChoice", row));
            if (toggle->is_pressed() != (oracle_.row_correct[row] == 1))
                return false;
        }
        return true;
    }

    void oracle_judged()
    {
        oracle_.right += *oracle_.pending ? 1 : 0;
        ++oracle_.judged;
        oracle_.pending.reset();
    }

    QString oracle_on_modal(QWidget* modal)
    {
        const QString title = modal->windowTitle();
        if (title != u"The Answer" && title != u"Test Complete!")
            return {};
        if (oracle_.pending)
            oracle_judged();
        if (title == u"The Answer" || !oracle_.active)
            return {};
        oracle_.active = false;
        auto* box = qobject_cast<QMessageBox*>(modal);
        const int total = std::min<int>(bank_size / 4, 200);
        const QString want = own::result(oracle_.right, total);
        if (!box || box->text() != want)
            return QStringLiteral("the result message says '%1' after %2 right of %3 judged, "
                                  "where '%4' was due")
                .arg(box ? box->text() : QStringLiteral("(no text)"))
                .arg(oracle_.right)
                .arg(oracle_.judged)
                .arg(want);
        return {};
    }

    // The rows of a question that has just appeared: which choice of the
    // record each shows, and whether it is correct.
    QString oracle_reads_rows()
    {
        const question_record& record = question_bank(oracle_.record);
        oracle_.fill = own::fill_in(record.question_type);
        oracle_.row_correct.fill(-1);
        if (oracle_.fill)
            return {};
        std::multiset<QString> own_choices, shown;
        for (int i = 1; i <= 6; ++i)
            if (!own::blank(record.choice_text(i)))
                own_choices.insert(visible_text(record.choice_text(i)));
        for (int row = 1; row <= 6; ++row) {
            auto* box = static_cast<QPlainTextEdit*>(quest_row("abox", row));
            if (box->isHidden())
                continue;
            const QString text = box->toPlainText();
            shown.insert(text);
            for (int i = 1; i <= 6 && oracle_.row_correct[row] < 0; ++i)
                if (!own::blank(record.choice_text(i)) &&
                    visible_text(record.choice_text(i)) == text)
                    oracle_.row_correct[row] = record.choice_correct(i) == 1 ? 1 : 0;
            if (quest_row("QChoice", row)->isHidden())
                return QStringLiteral("row %1 of record %2 shows a choice without its toggle")
                    .arg(row)
                    .arg(oracle_.record);
        }
        if (shown != own_choices)
            return QStringLiteral("the rows of record %1 do not show its choices")
                .arg(oracle_.record);
        return {};
    }

    // The quiz window as the oracle expects it: each NEXT judged, each
    // question in turn, the score and percentage of what it judged itself.
    QString oracle_on_idle()
    {
        const app& a = run_->the_app();
        if (!a.quest.is_loaded() || !a.quest.loaded_window()->isVisible()) {
            oracle_.active = false;
            oracle_.pending.reset();
            return {};
        }
        const int number =
            control<QLabel>(a.quest, QStringLiteral("question_number"))->text().trimmed().toInt();
        const int record =
            control<QLabel>(a.quest, QStringLiteral("qid"))->text().trimmed().toInt();
        if (oracle_.pending) {
            if (!oracle_.active || number == oracle_.number)
                return QStringLiteral("NEXT on question %1 did nothing").arg(oracle_.number);
            oracle_judged();
        }
        if (!oracle_.active || number != oracle_.number) {
            if (!oracle_.active) {
                if (number != 1)
                    return QStringLiteral("a quiz began at question %1").arg(number);
                oracle_.right = oracle_.judged = 0;
            } else if (number != oracle_.number + 1) {
                return QStringLiteral("question %1 came after question %2")
                    .arg(number)
                    .arg(oracle_.number);
            }
            if (oracle_.judged != number - 1)
                return QStringLiteral("question %1 is shown after %2 judged answers")
                    .arg(number)
                    .arg(oracle_.judged);
            if (record < 1 || record > bank_size)
                return QStringLiteral("question %1 shows record %2").arg(number).arg(record);
            oracle_.active = true;
            oracle_.number = number;
            oracle_.record = record;
            if (const QString why = oracle_reads_rows(); !why.isEmpty())
                return why;
        }
        const bool any = oracle_.judged > 0;
        const QString want_score = any ? own::score(oracle_.right, oracle_.judged) : QString();
        const QString want_percent =
            any ? own::number(own::percent(oracle_.right, oracle_.judged)) + u'%' : QString();
        const QString score = control<QLabel>(a.quest, QStringLiteral("score"))->text();
        const QString percent = control<QLabel>(a.quest, QStringLiteral("Percent_Right"))->text();
        if (score != want_score || percent != want_percent)
            return QStringLiteral("score '%1' and percentage '%2' where '%3' and '%4' were due "
                                  "(%5 right of %6 judged)")
                .arg(score, percent, want_score, want_percent)
                .arg(oracle_.right)
                .arg(oracle_.judged);
        return {};
    }

    QString check_modal() const
    {
        int modals = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            modals += w->isVisible() && w->isModal();
        return modals > 1 ? QStringLiteral("%1 modal windows at once").arg(modals) : QString();
    }

    QString check_idle()
    {
        app& a = run_->the_app();
        const bool ended = run_->ended();
        if (const QString why = check_program_at_rest(a, ended); !why.isEmpty())
            return why;
        if (ended)
            return {};
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible();
        if (shown == 0)
            return QStringLiteral("the program is idle and shows no window");
        return oracle_on_idle();
    }

    // The seed and the last actions, for a run that stops answering.
    std::string where() const
    {
        return last_actions(seed_, result_.actions, 12,
                            [](const action& a) { return a.describe(); });
    }

    std::uint64_t seed_;
    std::unique_ptr<watchdog> watchdog_;
    int closes_at_end_ = 0;
    int rest_level_ = 1;
    std::mt19937_64 rng_;
    std::mt19937_64 program_rng_;
    long budget_;
    const std::vector<action>* script_;
    std::size_t next_scripted_ = 0;
    std::function<void(const action&)> log_;
    outcome result_;
    std::unique_ptr<program_run> run_;
    QEventLoop* loop_ = nullptr;
    QObject* context_ = nullptr;
    bool settled_ = false;
    bool finished_ = false;
    bool restarting_ = false;
    QWidget* last_modal_ = nullptr;
    own::quiz oracle_;
};

} // namespace

outcome run_random(std::uint64_t seed, long events, const std::function<void(const action&)>& log)
{
    return driver(seed, events, nullptr, log).go();
}

outcome replay(std::uint64_t seed, const std::vector<action>& actions)
{
    return driver(seed, 0, &actions, {}).go();
}

} // namespace examdeck::fuzz
