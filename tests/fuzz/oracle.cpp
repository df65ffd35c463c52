#include "oracle.h"

#include "harness.h"
#include "invariants.h"
#include "program_texts.h"
#include "toggle_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <set>
#include <utility>

namespace examdeck::fuzz {

namespace {

using testing::text_of;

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
    const int p = percent(right, count);
    return text_of("words.completed") + QStringLiteral("\n\n") + text_of("words.right_total") +
           score(right, count) + u'\n' + text_of("words.percent_right") + number(p) + u'%' +
           QStringLiteral("\n\n") + text_of(p == 100 ? "words.all_right" : "words.not_all_right");
}

QWidget* row_control(QWidget* quest, const char* name, int row)
{
    return quest->findChild<QWidget*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
}

} // namespace

oracle::oracle()
{
    qApp->installEventFilter(this);
}

oracle::~oracle()
{
    qApp->removeEventFilter(this);
}

void oracle::reset()
{
    active_ = false;
    quiz_over_ = false;
    pending_.reset();
    pending_clicked_ = false;
}

bool oracle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == next_.data()) {
        // What reaches NEXT decides whether it clicks when it is let go: a
        // held NEXT that loses the focus (to a button pressed while a
        // mnemonic's click is still to come, say), that the pointer leaves
        // or that Esc lets go gives no click; a button or key let go on it,
        // Return, or a mnemonic's delayed click, does.
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::MouseMove:
            let_go_clicks_ = false;
            break;
        case QEvent::KeyPress:
            let_go_clicks_ = !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Timer:
            let_go_clicks_ = true;
            break;
        default:
            break;
        }
    }
    // Each NEXT button is watched from the first event it gets, long before
    // anyone can press it.
    if (event->type() == QEvent::Polish && watched->objectName() == u"NextButton") {
        auto* next = qobject_cast<QAbstractButton*>(watched);
        if (next && next->window()->objectName() == u"quest" &&
            !next->property("watched_by_the_oracle").toBool()) {
            next->setProperty("watched_by_the_oracle", true);
            next_ = next;
            // Let go is when the button clicks, just before the program
            // hears of it; a click follows unless it was let go elsewhere.
            connect(next, &QAbstractButton::released, this,
                    [this, next] { next_let_go(next->window()); });
            connect(next, &QAbstractButton::clicked, this,
                    [this] { pending_clicked_ = pending_.has_value(); });
        }
    }
    return false;
}

void oracle::next_let_go(QWidget* quest)
{
    // Let go without a click, NEXT judges nothing: no verdict is kept, so
    // that none is counted when Quit Test ends the quiz next.
    if (!let_go_clicks_)
        return;
    // A window takes no input while it is hidden or a modal window is shown
    // over it: a mnemonic's delayed click landing then is no answer.
    if (!quest->isVisible())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != quest && w->isVisible() && w->isModal())
            return;
    // With real timing the program may have moved on more than once since
    // the oracle last looked: it catches up first.
    if (const QString why = follow(quest); !why.isEmpty() && fault_.isEmpty())
        fault_ = why;
    if (!active_)
        return;
    pending_ = verdict(quest);
    pending_clicked_ = false;
}

// Right or wrong, from the bank record, the order in which the window shows
// its choices and what is pressed or typed on it now.
bool oracle::verdict(QWidget* quest) const
{
    const question_record& record = question_bank(record_);
    if (fill_) {
        auto* box = static_cast<QPlainTextEdit*>(row_control(quest, "abox", 1));
        return typed_right(box->document()->toRawText(), record);
    }
    for (int row = 1; row <= 6; ++row) {
        if (row_correct_[row] < 0)
            continue;
        auto* toggle = static_cast<forms::toggle_button*>(row_control(quest, "QChoice", row));
        if (toggle->is_pressed() != (row_correct_[row] == 1))
            return false;
    }
    return true;
}

void oracle::judged()
{
    right_ += *pending_ ? 1 : 0;
    ++judged_;
    pending_.reset();
    pending_clicked_ = false;
}

QString oracle::on_modal(QWidget* modal)
{
    const QString name = modal->objectName();
    if (name != u"theanswer" && name != u"result_box")
        return {};
    if (pending_)
        judged();
    if (name == u"theanswer")
        return {};
    // A result box ends a quiz, once: it comes over the quiz window, which
    // the oracle may not have seen at rest since a quick run of keys.
    if (quiz_over_)
        return QStringLiteral("a second result box for the quiz that ended at question %1")
            .arg(number_);
    for (QWidget* quest : QApplication::topLevelWidgets())
        if (!active_ && quest->objectName() == u"quest" && quest->isVisible())
            if (const QString why = follow(quest); !why.isEmpty())
                return why;
    if (!active_)
        return QStringLiteral("a result box with no quiz going on");
    active_ = false;
    quiz_over_ = true;
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A quiz is a quarter of the bank.
    const int total = bank_size / 4;
    const QString want = result(right_, total);
    if (!box || box->text() != want)
        return QStringLiteral("the result message says '%1' after %2 right of %3 judged, "
                              "where '%4' was due")
            .arg(box ? box->text() : QStringLiteral("(no text)"))
            .arg(right_)
            .arg(judged_)
            .arg(want);
    return {};
}

QString oracle::take_fault()
{
    return std::exchange(fault_, QString());
}

// The rows of a question that has just appeared: which choice of the record
// each shows, and whether it is correct.
QString oracle::reads_rows(QWidget* quest)
{
    const question_record& record = question_bank(record_);
    fill_ = fill_in(record.question_type);
    row_correct_.fill(-1);
    if (fill_)
        return {};
    std::multiset<QString> own_choices, shown;
    for (int i = 1; i <= 6; ++i)
        if (!blank(record.choice_text(i)))
            own_choices.insert(visible_text(record.choice_text(i)));
    for (int row = 1; row <= 6; ++row) {
        auto* box = static_cast<QPlainTextEdit*>(row_control(quest, "abox", row));
        if (box->isHidden())
            continue;
        const QString text = box->toPlainText();
        shown.insert(text);
        for (int i = 1; i <= 6 && row_correct_[row] < 0; ++i)
            if (!blank(record.choice_text(i)) && visible_text(record.choice_text(i)) == text)
                row_correct_[row] = record.choice_correct(i) == 1 ? 1 : 0;
        if (row_control(quest, "QChoice", row)->isHidden())
            return QStringLiteral("row %1 of record %2 shows a choice without its toggle")
                .arg(row)
                .arg(record_);
    }
    if (shown != own_choices)
        return QStringLiteral("the rows of record %1 do not show its choices").arg(record_);
    return {};
}

// Each NEXT judged, each question in turn, the score and percentage of what
// it judged itself.
QString oracle::at_rest(const app& a)
{
    if (!a.quest.is_loaded() || !a.quest.loaded_window()->isVisible()) {
        reset();
        return {};
    }
    return follow(a.quest.loaded_window());
}

QString oracle::follow(QWidget* quest)
{
    auto label = [quest](const char* name) {
        return quest->findChild<QLabel*>(QLatin1String(name))->text();
    };
    const int shown_number = label("question_number").trimmed().toInt();
    const int record = label("qid").trimmed().toInt();
    if (pending_) {
        if (active_ && shown_number == number_) {
            if (pending_clicked_)
                return QStringLiteral("NEXT on question %1 did nothing").arg(number_);
            // Let go away from the button: no click.
            pending_.reset();
        } else {
            judged();
        }
    }
    if (!active_ || shown_number != number_) {
        if (!active_) {
            if (shown_number != 1)
                return QStringLiteral("a quiz began at question %1").arg(shown_number);
            right_ = judged_ = 0;
            quiz_over_ = false;
        } else if (shown_number != number_ + 1) {
            return QStringLiteral("question %1 came after question %2")
                .arg(shown_number)
                .arg(number_);
        }
        if (judged_ != shown_number - 1)
            return QStringLiteral("question %1 is shown after %2 judged answers")
                .arg(shown_number)
                .arg(judged_);
        if (record < 1 || record > bank_size)
            return QStringLiteral("question %1 shows record %2").arg(shown_number).arg(record);
        active_ = true;
        number_ = shown_number;
        record_ = record;
        if (const QString why = reads_rows(quest); !why.isEmpty())
            return why;
    }
    const bool any = judged_ > 0;
    const QString want_score = any ? score(right_, judged_) : QString();
    const QString want_percent = any ? number(percent(right_, judged_)) + u'%' : QString();
    const QString shown_score = label("score");
    const QString shown_percent = label("Percent_Right");
    if (shown_score != want_score || shown_percent != want_percent)
        return QStringLiteral("score '%1' and percentage '%2' where '%3' and '%4' were due "
                              "(%5 right of %6 judged)")
            .arg(shown_score, shown_percent, want_score, want_percent)
            .arg(right_)
            .arg(judged_);
    return {};
}

} // namespace examdeck::fuzz
