#pragma once

// What the program says to a screen reader, as a listener hears it, put
// together from the program's words (the one table, program_texts.h) and the
// bank's texts: each part a sentence of its own (line breaks said as spaces,
// a full stop after a part that does not end a sentence), the parts one
// after another. The tests and the screen-reader lane (through quiz_texts)
// hold what they hear against these, so that the way the program puts its
// spoken texts together is stated here once.

#include "question_bank.h"

#include <QString>
#include <QStringList>

namespace examdeck::testing {

// The parts said one after another, each as a sentence.
QString spoken_sentences(const QStringList& parts);

// A question as it comes up, shown as `shown` (its choices in the order
// shown): its place in the quiz, the score so far (none before the first
// answer: answered 0), the question, and how it is answered.
QString spoken_question(const question_record& shown, int number, int questions, int right,
                        int answered);

// The answer window's words for the ear: the verdict, the correct answers
// (each letter with its choice, or the accepted answer typed), the
// explanation and the note.
QString spoken_verdict(const question_record& shown, bool right);

} // namespace examdeck::testing
