/*
 * Keeps the quiz's rules as plain functions on values, with no widgets: number and score texts,
 * percentages, the wrong-answer gauge, judging chosen or typed answers, shuffling question and
 * choice order with a supplied draw, starting a quiz's state, and the texts of the answer window,
 * the result and screen-reader announcements. Choice positions run from 1 to 6 throughout.
 */
#include "quiz_rules.h"

#include "twips.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace examdeck {

QString number_text(int number)
{
    // A number that is not negative gets a leading space where a minus sign would stand: 7 gives "
    // 7", -3 gives "-3".
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

int whole_percent(int right, int count)
{
    if (count <= 0)
        return 0;
    // Truncated toward zero: 2 of 3 gives 66. The 64-bit product keeps 100 * right from
    // overflowing, and a count of zero or less gives 0.
    return static_cast<int>((100LL * right) / count);
}

gauge_bar gauge_for(int right, int count, double gauge_height)
{
    if (count <= 0)
        return {0.0, false};
    // The bar's height is the wrong share of the gauge: 1 wrong of 100 on 1815 twips is 18.15
    // twips, 1 pixel or 15 twips drawn, so hidden; 1 of 4 is 453.75 twips, 30 pixels or 450 twips,
    // so shown.
    const double height = gauge_height * (count - right) / count;
    // Shown only when it reaches 20 twips once drawn in whole pixels.
    const double drawn = forms::to_pixels(height) * forms::twips_per_pixel;
    return {height, drawn >= 20.0};
}

QString score_text(int right, int count)
{
    return number_text(right) + u'/' + number_text(count);
}

// Every shown choice must match: each correct one pressed and no other pressed. Hidden choices are
// skipped whatever they hold.
bool judge_choices(const flags6& pressed, const flags6& visible, const question_record& question)
{
    for (int i = 1; i <= 6; ++i) {
        if (!visible(i))
            continue;
        if ((pressed(i) ? 1 : 0) != question.choice_correct(i))
            return false;
    }
    return true;
}

bool judge_typed(QStringView typed, const question_record& question)
{
    // Both sides are upper-cased and passed through strip_spaces before comparing, and an empty
    // choice never matches, so the answer must equal one of the non-empty choices.
    const QString answer = typed.toString().toUpper();
    const QStringView given = strip_spaces(answer);
    for (int i = 1; i <= 6; ++i) {
        const QString choice = question.choice_text(i).toUpper();
        const QStringView accepted = strip_spaces(choice);
        if (!accepted.isEmpty() && accepted == given)
            return true;
    }
    return false;
}

int count_choices(const question_record& question)
{
    int count = 0;
    for (int i = 1; i <= 6; ++i)
        if (!is_empty_text(question.choice_text(i)))
            ++count;
    return count;
}

namespace {

// Whole part of scale * r + 1, kept inside 1 to scale whatever the draw.
int partner(int scale, float r)
{
    // With scale 6: a draw of 0.5 gives 4; a draw of 1.0 would give 7, clamped to 6.
    const int j = static_cast<int>(std::floor(static_cast<double>(scale) * r + 1.0));
    return std::clamp(j, 1, scale);
}

} // namespace

void shuffle_question_order(question_order_t& order, int count, const draw_function& draw)
{
    // Each of positions 1 to count is swapped with a drawn partner in the same range; a count of
    // zero leaves the order unchanged.
    for (int i = 1; i <= count; ++i)
        std::swap(order(i), order(partner(count, draw())));
}

void shuffle_choices(permutation6& order, int count, const draw_function& draw)
{
    for (int i = 1; i <= count; ++i)
        std::swap(order(i), order(partner(count, draw())));
}

question_record in_display_order(const question_record& record, const permutation6& order)
{
    // Position i shows the record's choice order(i), text and correctness together; every other
    // field is copied as it is.
    question_record shown = record;
    for (int i = 1; i <= 6; ++i) {
        shown.choice_text(i) = record.choice_text(order(i));
        shown.choice_correct(i) = record.choice_correct(order(i));
    }
    return shown;
}

// Takes the state by value and returns it with the chosen options as flags, the question order
// reset to 1 to questions_per_quiz and shuffled when asked, and all counters at zero.
quiz_state_t started_quiz(quiz_state_t state, const quiz_choice& chosen, const draw_function& draw)
{
    auto flag = [](bool on) { return on ? flag_on : flag_off; };
    state.chosen_quiz = chosen.quiz;
    state.show_when_right = flag(chosen.show_when_right);
    state.show_when_wrong = flag(chosen.show_when_wrong);
    state.shuffle_questions = flag(chosen.shuffle_questions);
    state.shuffle_answers = flag(chosen.shuffle_answers);

    const int count = state.questions_per_quiz;
    for (int i = 1; i <= count; ++i)
        state.question_order(i) = static_cast<int16>(i);
    if (state.shuffle_questions == flag_on)
        shuffle_question_order(state.question_order, count, draw);

    state.quiz_number = state.chosen_quiz;
    state.current_index = 0;
    state.question_count = 0;
    state.right_count = 0;
    return state;
}

QChar choice_letter(int position)
{
    // Position 1 gives A and 6 gives F.
    return QChar(u'A' + (position - 1));
}

QString answer_text(const question_record& question, bool right, const flags6& visible)
{
    // The answer window's text uses CRLF line breaks.
    static const QString crlf = QStringLiteral("\r\n");
    QString text = right ? QStringLiteral("Great Job.") : QStringLiteral("Incorrect.");
    text += crlf;
    text += right ? QStringLiteral("The answer(s): ") : QStringLiteral("The correct answer(s): ");
    const bool fill_in = is_fill_in(question.question_type);
    // A typed answer's expected text is choice 1; otherwise the letters of the correct choices
    // follow, as " A C".
    if (fill_in) {
        text += question.choice_text(1);
    } else {
        for (int i = 1; i <= 6; ++i)
            if (question.choice_correct(i) == 1)
                text += u' ' + QString(choice_letter(i));
    }
    text += crlf + crlf;
    text += question.question_text;
    if (!fill_in) {
        // Only the shown choices are listed, each as "A.)  " and its text.
        for (int i = 1; i <= 6; ++i)
            if (visible(i))
                text += crlf + choice_letter(i) + QStringLiteral(".)  ") + question.choice_text(i);
    }
    text += crlf + crlf;
    text += question.explanation;
    text += crlf;
    text += question.answer_note;
    return text;
}

namespace {

// Lines of a text joined into one sentence for speech; a part that does not
// end a sentence gets a full stop.
QString spoken_part(QStringView text)
{
    // Line breaks become spaces and the ends are trimmed: "Pick one\r\nof these" gives "Pick one
    // of these."; a part already ending in . ? ! or : is left as it is.
    QString part = text.toString();
    part.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    part.replace(u'\r', u' ').replace(u'\n', u' ');
    part = part.trimmed();
    if (!part.isEmpty() && !QStringView(u".?!:").contains(part.back()))
        part += u'.';
    return part;
}

QString join_spoken(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        const QString s = spoken_part(part);
        // Parts that are empty once trimmed are dropped, so no lone full stops are spoken.
        if (!s.isEmpty())
            kept << s;
    }
    return kept.join(u' ');
}

} // namespace

QString question_announcement(const question_record& question, int number, int count, int right,
                              int answered)
{
    QStringList parts{QStringLiteral("Question %1 of %2").arg(number).arg(count)};
    // The score is spoken only once at least one answer has been judged.
    if (answered > 0)
        parts << QStringLiteral("%1 right of %2 answered, %3 percent")
                     .arg(right)
                     .arg(answered)
                     .arg(whole_percent(right, answered));
    parts << question.question_text;
    if (is_fill_in(question.question_type)) {
        parts << QStringLiteral("Type the answer");
    } else {
        const int choices = count_choices(question);
        parts << (choices == 1 ? QStringLiteral("1 choice")
                               : QStringLiteral("%1 choices").arg(choices));
    }
    return join_spoken(parts);
}

QString answer_announcement(const question_record& question, bool right)
{
    QStringList parts{right ? QStringLiteral("Great Job") : QStringLiteral("Incorrect")};
    QStringList answers;
    if (is_fill_in(question.question_type)) {
        answers << question.choice_text(1);
    } else {
        // Each correct choice is spoken as its letter and its text, such as "B, Paris."
        for (int i = 1; i <= 6; ++i)
            if (question.choice_correct(i) == 1)
                answers << choice_letter(i) + QStringLiteral(", ") +
                               spoken_part(question.choice_text(i));
    }
    parts << (right ? QStringLiteral("The answer(s): ")
                    : QStringLiteral("The correct answer(s): ")) +
                 answers.join(u' ');
    parts << question.explanation << question.answer_note;
    return join_spoken(parts);
}

QString result_message(int right, int count)
{
    const int percent = whole_percent(right, count);
    QString text = QStringLiteral("You have completed the test\n\n Right/Total  = ");
    text += score_text(right, count);
    text += u'\n';
    text += QStringLiteral("Percent Right = ") + number_text(percent) + u'%';
    text += QStringLiteral("\n\n");
    // Anything under 100 percent asks for another try: 18 of 20 gives 90.
    text += percent == 100 ? QStringLiteral("Congratulations, try a different test")
                           : QStringLiteral("Take this test until you get 100%");
    return text;
}

} // namespace examdeck
