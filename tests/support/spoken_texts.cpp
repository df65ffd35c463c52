/*
 * Builds the texts a screen reader is expected to speak for a question as it comes up and for the
 * answer window, from the program's text table and the shown record. Each part goes through
 * sentence, which flattens line breaks, trims it and ends it with a full stop. Parts that end up
 * empty are dropped, and the rest are joined with spaces.
 */
#include "spoken_texts.h"

#include "program_texts.h"

namespace examdeck::testing {

namespace {

QString sentence(QString part)
{
    // "\r\n" is replaced first, so that a Windows line break becomes one space and not two:
    // "Yes\r\nno" gives "Yes no.".
    part.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    part.replace(u'\r', u' ').replace(u'\n', u' ');
    part = part.trimmed();
    if (!part.isEmpty() && !QStringView(u".?!:").contains(part.back()))
        part += u'.';
    return part;
}

int choices_of(const question_record& shown)
{
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        if (!is_empty_text(shown.choice_text(i)))
            ++n;
    return n;
}

} // namespace

QString spoken_sentences(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts)
        if (const QString s = sentence(part); !s.isEmpty())
            said << s;
    return said.join(u' ');
}

QString spoken_question(const question_record& shown, int number, int questions, int right,
                        int answered)
{
    QStringList parts{spoken_place(number, questions)};
    // The percentage uses integer division and rounds down, so 2 right out of 3 gives 66. An
    // answered count of 0 skips the score and avoids dividing by zero.
    if (answered > 0)
        parts << spoken_score_so_far(right, answered, 100 * right / answered);
    parts << shown.question_text
          << spoken_how_answered(is_fill_in(shown.question_type) ? 0 : choices_of(shown));
    return spoken_sentences(parts);
}

QString spoken_verdict(const question_record& shown, bool right)
{
    QStringList answers;
    if (is_fill_in(shown.question_type)) {
        answers << shown.choice_text(1);
    } else {
        // Correct choices are lettered by their shown row, so choice 3 is spoken as "C, " followed
        // by its text as a sentence.
        for (int i = 1; i <= 6; ++i)
            if (shown.choice_correct(i) == 1)
                answers << QChar(u'A' + i - 1) + QStringLiteral(", ") +
                               sentence(shown.choice_text(i));
    }
    return spoken_sentences(
        {text_of(right ? "words.right" : "words.wrong"),
         text_of(right ? "words.the_answers" : "words.the_correct_answers") + answers.join(u' '),
         shown.explanation, shown.answer_note});
}

} // namespace examdeck::testing
