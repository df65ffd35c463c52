/*
 * Builds the keyboard and mouse steps that answer a quiz question right or wrong, and translates
 * key names between the X-style strings the steps carry and Qt key combinations. A display order
 * maps each shown row to a record choice, and answer_steps walks it row by row. Each toggle step
 * carries only the Tab presses from where the step before left the focus, counted from NEXT. Every
 * answer ends with the NEXT step, after which close_answer_step and quit_step can follow. Both key
 * converters read the same two name tables, so the names they use agree.
 */
#include "quiz_driver.h"

#include <algorithm>
#include <iterator>

namespace examdeck::testing {

namespace {

// Joins the control and the row with an underscore: ("QChoice", 2) gives "QChoice_2".
QString row_name(const char* control, int row)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(row);
}

bool blank(const QString& text)
{
    return is_empty_text(text);
}

struct named_key {
    const char* x_name;
    Qt::Key key;
};

// Only names that are not a single letter or digit are listed here; a to z and 0 to 9 are worked
// out arithmetically by both converters.
constexpr named_key named_keys[] = {
    {"Tab", Qt::Key_Tab},
    {"Return", Qt::Key_Return},
    {"space", Qt::Key_Space},
    {"Escape", Qt::Key_Escape},
    {"BackSpace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete},
    {"Left", Qt::Key_Left},
    {"Up", Qt::Key_Up},
    {"Right", Qt::Key_Right},
    {"Down", Qt::Key_Down},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
    {"KP_Enter", Qt::Key_Enter},
    {"period", Qt::Key_Period},
    {"comma", Qt::Key_Comma},
    {"minus", Qt::Key_Minus},
    {"slash", Qt::Key_Slash},
};

struct named_modifier {
    const char* x_name;
    Qt::KeyboardModifier modifier;
};

// x_key_name_of walks this table backwards while prepending, so the modifiers of a built name come
// out in this order.
constexpr named_modifier named_modifiers[] = {
    {"ctrl", Qt::ControlModifier}, {"alt", Qt::AltModifier}, {"shift", Qt::ShiftModifier}};

} // namespace

display_order bank_order(const question_record& record)
{
    display_order order;
    // Choices 1 to 6 in order, skipping blank ones: texts in choices 1, 2 and 4 give {1, 2, 4}.
    for (int i = 1; i <= 6; ++i)
        if (!blank(record.choice_text(i)))
            order.push_back(i);
    return order;
}

display_order order_shown(const question_record& record, const question_record& shown)
{
    display_order order;
    // Indexed 1 to 6 with slot 0 unused; marking a choice as taken makes two shown rows with the
    // same text and flag match two different record choices rather than one choice twice.
    std::vector<bool> taken(7, false);
    for (int row = 1; row <= 6; ++row) {
        // A shown row that matches no untaken record choice adds nothing, so the order can be
        // shorter than the number of shown rows.
        if (blank(shown.choice_text(row)))
            continue;
        for (int i = 1; i <= 6; ++i) {
            if (!taken[i] && record.choice_text(i) == shown.choice_text(row) &&
                record.choice_correct(i) == shown.choice_correct(row)) {
                taken[i] = true;
                order.push_back(i);
                break;
            }
        }
    }
    return order;
}

std::vector<quiz_step> answer_steps(const question_record& record, const display_order& order,
                                    bool right)
{
    using k = quiz_step::kind;
    std::vector<quiz_step> steps;
    if (is_fill_in(record.question_type)) {
        steps.push_back({k::type, QStringLiteral("quest"), QStringLiteral("abox_1"),
                         right ? record.choice_text(1) : QStringLiteral("show nothing")});
    } else {
        // Tab goes from NEXT to the first row's toggle, then row by row.
        const bool press_all = order.size() > 2;
        // The row the Tab presses have reached so far, 0 being NEXT: toggles on rows 1 and 3 get
        // one Tab and then two more, because the first step already left the focus on row 1.
        int focus = 0;
        for (std::size_t r = 0; r < order.size(); ++r) {
            const int row = int(r) + 1;
            // A wrong answer presses every toggle when there are more than two rows, and none when
            // there are two or fewer.
            const bool press = right ? record.choice_correct(order[r]) == 1 : press_all;
            if (!press)
                continue;
            quiz_step step{k::toggle, QStringLiteral("quest"), row_name("QChoice", row), {}, row};
            for (; focus < row; ++focus)
                step.keys << QStringLiteral("Tab");
            step.keys << QStringLiteral("space");
            steps.push_back(step);
        }
    }
    // alt+n reaches NEXT wherever the focus is, so this step needs no Tab count.
    steps.push_back({k::next,
                     QStringLiteral("quest"),
                     QStringLiteral("NextButton"),
                     {},
                     0,
                     {QStringLiteral("alt+n")}});
    return steps;
}

quiz_step close_answer_step(bool by_escape)
{
    // The answer window comes up with the focus on its Close button.
    return {quiz_step::kind::close_answer,
            QStringLiteral("theanswer"),
            QStringLiteral("Closeb"),
            {},
            0,
            {by_escape ? QStringLiteral("Escape") : QStringLiteral("Return")}};
}

quiz_step quit_step(const question_record& record)
{
    // Back from NEXT, Quit Test is the control before it; from the typing
    // box of a fill-in question, NEXT comes first.
    quiz_step step{quiz_step::kind::quit, QStringLiteral("quest"), QStringLiteral("quitquiz")};
    if (is_fill_in(record.question_type))
        step.keys << QStringLiteral("shift+Tab");
    step.keys << QStringLiteral("shift+Tab") << QStringLiteral("space");
    return step;
}

QKeyCombination qt_key_of(const QString& x_name)
{
    Qt::KeyboardModifiers modifiers;
    const QStringList parts = x_name.split(u'+');
    // Every part but the last must be a modifier name, and an unknown one gives Qt::Key_unknown;
    // "shift+Tab" gives Shift with Key_Tab.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto* m = std::find_if(
            std::begin(named_modifiers), std::end(named_modifiers),
            [&](const named_modifier& n) { return parts[i] == QLatin1String(n.x_name); });
        if (m == std::end(named_modifiers))
            return Qt::Key_unknown;
        modifiers |= m->modifier;
    }
    const QString& name = parts.last();
    for (const named_key& k : named_keys)
        if (name == QLatin1String(k.x_name))
            return QKeyCombination(modifiers, k.key);
    // Qt's letter keys and digit keys are consecutive, so "c" gives Key_A + 2 and "7" gives Key_0
    // + 7.
    if (name.size() == 1 && name[0] >= u'a' && name[0] <= u'z')
        return QKeyCombination(modifiers, Qt::Key(Qt::Key_A + (name[0].unicode() - u'a')));
    if (name.size() == 1 && name[0] >= u'0' && name[0] <= u'9')
        return QKeyCombination(modifiers, Qt::Key(Qt::Key_0 + (name[0].unicode() - u'0')));
    return Qt::Key_unknown;
}

QString x_key_name_of(QKeyCombination key)
{
    QString name;
    // Qt reports Shift+Tab as Key_Backtab, so it is named Tab with Shift added, the form qt_key_of
    // reads.
    const Qt::Key k = key.key() == Qt::Key_Backtab ? Qt::Key_Tab : key.key();
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (key.key() == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    for (const named_key& n : named_keys)
        if (n.key == k)
            name = QLatin1String(n.x_name);
    // The same consecutive ranges in reverse: Key_C gives "c".
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        name = QChar(u'a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        name = QChar(u'0' + (k - Qt::Key_0));
    // A key in neither the table nor the two ranges has no X name, and an empty string is
    // returned.
    if (name.isEmpty())
        return {};
    // Prepending while walking backwards leaves the modifiers in table order: Ctrl+Shift+A becomes
    // "ctrl+shift+a".
    for (auto it = std::rbegin(named_modifiers); it != std::rend(named_modifiers); ++it)
        if (modifiers & it->modifier)
            name = QLatin1String(it->x_name) + u'+' + name;
    return name;
}

} // namespace examdeck::testing
