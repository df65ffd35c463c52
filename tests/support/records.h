#pragma once

// Hand-made question records for tests: a multiple-choice one from its
// choices and their flags, a fill-in one from its accepted answers.

#include "question_bank.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace examdeck::testing {

// A text written in a test as a narrow (UTF-8) or a wide literal.
struct any_text {
    QString text;
    any_text(const char* t) : text(QString::fromUtf8(t)) {}
    any_text(const char16_t* t) : text(QString::fromUtf16(t)) {}
    any_text(QString t) : text(std::move(t)) {}
};

struct choice {
    any_text text;
    int correct;
};

// A record of the given type with these choices (text, correct flag) in
// order from choice 1.
inline question_record record_of(const any_text& type, std::initializer_list<choice> choices,
                                 const QString& question = QStringLiteral("A hand-made question"))
{
    question_record r;
    r.question_type = type.text;
    r.question_text = question;
    int i = 1;
    for (const choice& c : choices) {
        r.choice_text(i) = c.text.text;
        r.choice_correct(i) = static_cast<int16>(c.correct);
        ++i;
    }
    return r;
}

inline question_record multiple_choice(std::initializer_list<choice> choices)
{
    return record_of("multi_answer", choices, QStringLiteral("Which are right?"));
}

// Every answer is accepted; the first is flagged correct, as in the bank.
inline question_record fill_in(std::initializer_list<any_text> answers)
{
    question_record r = record_of("fill_in_the_blank", {}, QStringLiteral("Type the command."));
    int i = 1;
    for (const any_text& a : answers)
        r.choice_text(i++) = a.text;
    r.choice_correct(1) = 1;
    return r;
}

} // namespace examdeck::testing
