// Prints the records of a quiz in bank order as JSON, for the screen-reader
// lane to hold what it hears against the bank:
//   quiz_texts QUIZ COUNT
// Each record: index, whether it is fill-in, question, choices (text and
// whether it is correct), explanation and note. Line breaks of the bank's
// texts are written as spaces, as a reader says them.

#include "question_bank.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdlib>

using namespace examdeck;

namespace {

QString spoken(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int quiz = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    if (quiz < 1 || quiz > 4 || count < 1)
        return 2;
    load_bank();
    QJsonArray records;
    for (int position = 1; position <= count; ++position) {
        const int index = quiz_record(quiz, position);
        if (index > bank_size)
            break;
        const question_record& r = question_bank(index);
        QJsonArray choices;
        for (int i = 1; i <= 6; ++i)
            if (!is_empty_text(r.choice_text(i)))
                choices.append(QJsonObject{{"text", spoken(r.choice_text(i))},
                                           {"correct", r.choice_correct(i) == 1}});
        records.append(QJsonObject{{"index", index},
                                   {"fill_in", is_fill_in(r.question_type)},
                                   {"question", spoken(r.question_text)},
                                   {"choices", choices},
                                   {"explanation", spoken(r.explanation)},
                                   {"note", spoken(r.answer_note)}});
    }
    QTextStream(stdout) << QJsonDocument(QJsonObject{{"questions_per_quiz", bank_size / 4},
                                                     {"records", records}})
                               .toJson();
    return 0;
}
