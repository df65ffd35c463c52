// Prints the records of a quiz in bank order as JSON, for the screen-reader
// lane to hold what it hears against the bank:
//   quiz_texts QUIZ COUNT [ANSWERS]
// ANSWERS, a letter for each of the first records (r right, w wrong), is how
// the lane answers them: then each record up to the one after them has what
// a screen reader is told as it comes up ("told": its place, the score so
// far, the question, how it is answered), and each answered one the answer
// window's words for the ear ("verdict_told").
// Each record: index, whether it is fill-in, question, choices (text and
// whether it is correct), explanation and note. Line breaks of the bank's
// texts are written as spaces, as a reader says them. With them, the keys
// that take the quiz (its choices shown in bank order) as the tests' quiz
// driver walks it: for each record the steps that answer it right and
// wrong, NEXT last, and the step to Quit Test; and the step that closes the
// answer window. Each step has the control it reaches, the row of a toggle,
// the keys (X key names) from where the step before left the focus, and the
// text a typing step types. And the program's words as a reader says them
// (the one table of the tests, mnemonic marks left out), with the bank's
// title, so that the lane spells none of them itself.

#include "program_texts.h"
#include "question_bank.h"
#include "quiz_driver.h"
#include "quiz_state.h"
#include "spoken_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdlib>

using namespace examdeck;

namespace {

QString spoken(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
}

QJsonObject step_of(const testing::quiz_step& step)
{
    return QJsonObject{{"control", step.control},
                       {"row", step.row},
                       {"keys", QJsonArray::fromStringList(step.keys)},
                       {"text", step.text}};
}

QJsonArray steps_of(const std::vector<testing::quiz_step>& steps)
{
    QJsonArray out;
    for (const testing::quiz_step& step : steps)
        out.append(step_of(step));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const int quiz = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const QString answers = argc == 4 ? QString::fromLatin1(argv[3]) : QString();
    if (quiz < 1 || quiz > 4 || count < 1 ||
        answers.contains(QRegularExpression(QStringLiteral("[^rw]"))))
        return 2;
    load_bank();
    const int questions = questions_for_bank(bank_size);
    int right = 0;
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
        QJsonObject told;
        if (position <= answers.size() + 1)
            told[QStringLiteral("told")] =
                testing::spoken_question(r, position, questions, right, position - 1);
        if (position <= answers.size()) {
            const bool answered_right = answers[position - 1] == u'r';
            told[QStringLiteral("verdict_told")] = testing::spoken_verdict(r, answered_right);
            right += answered_right ? 1 : 0;
        }
        QJsonObject record{
            {"index", index},
            {"fill_in", is_fill_in(r.question_type)},
            {"question", spoken(r.question_text)},
            {"choices", choices},
            {"explanation", spoken(r.explanation)},
            {"note", spoken(r.answer_note)},
            {"right", steps_of(testing::answer_steps(r, testing::bank_order(r), true))},
            {"wrong", steps_of(testing::answer_steps(r, testing::bank_order(r), false))},
            {"quit", step_of(testing::quit_step(r))}};
        for (auto it = told.begin(); it != told.end(); ++it)
            record.insert(it.key(), it.value());
        records.append(record);
    }
    QJsonObject words;
    for (const testing::program_text& row : testing::program_texts()) {
        const QString where = QString::fromUtf8(row.where.data(), qsizetype(row.where.size()));
        words[where] = testing::spoken_text_of(row.where);
    }
    QTextStream(stdout) << QJsonDocument(
                               QJsonObject{{"questions_per_quiz", questions},
                                           {"title", bank_title},
                                           {"words", words},
                                           {"records", records},
                                           {"close_answer", step_of(testing::close_answer_step())}})
                               .toJson();
    return 0;
}
