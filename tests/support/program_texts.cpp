/*
 * Keeps the program's shown and spoken words as one table of rows, each a place key paired with a
 * UTF-16 text, and answers lookups by key. text_of scans the rows in order and turns the first
 * match into a QString. It throws std::out_of_range when no row matches, so a mistyped key stops a
 * test rather than yielding an empty text. The other functions build on text_of: they fill the %1,
 * %2 and %3 markers with QString::arg, strip the mnemonic ampersand, or append the full stop and
 * the space that the spoken sentences need. The table is built once, on the first call, and
 * nothing else is shared.
 */
#include "program_texts.h"

#include <stdexcept>
#include <string>

namespace examdeck::testing {

const std::vector<program_text>& program_texts()
{
    // A function-local static is built on the first call (C++11 makes that initialisation
    // thread-safe), and every later call returns a reference to the same vector. Both views in
    // each row point at string literals, which live for the whole program, so the returned texts
    // never dangle.
    static const std::vector<program_text> rows{
        // The start window (its caption and title are the bank's title).
        {"Welcome.test_name#design", u"Please Wait........"},
        {"Welcome.lblLabels_2", u"Written By"},
        {"Welcome.Label1", u"Do you agree to the terms of the agreement at left?"},
        {"Welcome.Start_Quiz", u"I Agree"},
        {"Welcome.Command1", u"Exit"},
        {"Welcome.test_name@name", u"Title"},
        {"Welcome.author_name2@name", u"Author"},
        {"Welcome.test_description@name", u"Licence agreement"},
        {"Welcome.Image1@name", u"Banner"},

        // The setup window.
        {"pick_a_quiz", u"Start the QUIZ"},
        {"pick_a_quiz.Frame1", u"Which Quiz"},
        {"pick_a_quiz.which_quiz_1", u"Quiz #1"},
        {"pick_a_quiz.which_quiz_2", u"Quiz #2"},
        {"pick_a_quiz.which_quiz_3", u"Quiz #3"},
        {"pick_a_quiz.which_quiz_4", u"Quiz #4"},
        {"pick_a_quiz.Frame2", u"Show Correct Answer:"},
        {"pick_a_quiz.Label1", u"when I Answer:"},
        {"pick_a_quiz.answer_when_wrong", u"WRONG "},
        {"pick_a_quiz.answer_when_right", u"RIGHT"},
        {"pick_a_quiz.Frame3", u"Randomize"},
        {"pick_a_quiz.random_questions", u"Questions"},
        {"pick_a_quiz.random_answers", u"Answers"},
        {"pick_a_quiz.Command1", u"Start the Quiz"},

        // The quiz window.
        {"quest", u"Veltrane Tests - www.example.com"},
        {"quest.typestuff", u"Please Type Answer in Box Above"},
        {"quest.Label3", u"Question#"},
        {"quest.Label2", u"Score:"},
        {"quest.Label4", u"QID:"},
        {"quest.cluebutton", u"CLUE"},
        {"quest.diagrambutton_1", u"Diagram #1"},
        {"quest.diagrambutton_2", u"Diagram #2"},
        {"quest.diagrambutton_3", u"Diagram #3"},
        {"quest.exhibitbutton_1", u"Exhibit #1"},
        {"quest.exhibitbutton_2", u"Exhibit #2"},
        {"quest.exhibitbutton_3", u"Exhibit #3"},
        {"quest.quitquiz", u"Quit Test"},
        {"quest.NextButton", u"&NEXT ->"},
        {"quest.Directions#multiple_choice", u" Please Select the correct answer(s)"},
        {"quest.Directions#fill_in", u" Please Type in the Correct Answer"},
        {"quest.Q1@name", u"Question"},
        {"quest.QChoice_1@name", u"Choice A"},
        {"quest.QChoice_2@name", u"Choice B"},
        {"quest.QChoice_3@name", u"Choice C"},
        {"quest.QChoice_4@name", u"Choice D"},
        {"quest.QChoice_5@name", u"Choice E"},
        {"quest.QChoice_6@name", u"Choice F"},
        {"quest.abox_1@name", u"Text of choice A"},
        {"quest.abox_2@name", u"Text of choice B"},
        {"quest.abox_3@name", u"Text of choice C"},
        {"quest.abox_4@name", u"Text of choice D"},
        {"quest.abox_5@name", u"Text of choice E"},
        {"quest.abox_6@name", u"Text of choice F"},
        {"quest.abox_1@name#fill_in", u"Your answer"},
        {"quest.Gauge1@name", u"Gauge of wrong answers"},
        {"quest.the_gauge@name", u"Wrong answers"},
        {"quest.score@description", u"Score: questions answered right, over questions answered"},
        {"quest.Percent_Right@description", u"Percentage of questions answered right"},
        {"quest.question_number@description", u"Number of this question in the quiz"},
        {"quest.qid@description", u"Question ID: the number of this question in the bank"},
        {"quest.Gauge1@description", u"No answer judged yet"},

        // The viewers and the answer window.
        {"Diagram", u"Diagram"},
        {"Diagram.Command1", u"Close"},
        {"Diagram.Image1@name", u"Diagram picture"},
        {"Exhibit", u"Exhibit"},
        {"Exhibit.Command1", u"close"},
        {"Exhibit.Text1@name", u"Exhibit text"},
        {"theanswer", u"The Answer"},
        {"theanswer.Closeb", u"Close"},
        {"theanswer.Text1@name", u"Answer and explanation"},

        // The message boxes.
        {"result_box", u"Test Complete!"},
        {"clue_box", u"Clue"},

        // How the quiz window and the result box write the score (%1 right
        // of %2 answered) and a percentage.
        {"figure.score", u" %1/ %2"},
        {"figure.percent", u" %1%"},

        // Words that the quiz's rules and its windows write into longer texts.
        {"words.right", u"Great Job."},
        {"words.wrong", u"Incorrect."},
        {"words.the_answers", u"The answer(s): "},
        {"words.the_correct_answers", u"The correct answer(s): "},
        {"words.completed", u"You have completed the test"},
        {"words.right_total", u" Right/Total  = "},
        {"words.percent_right", u"Percent Right = "},
        // The score (answered right, over answered) and a percentage, as the
        // quiz window and the result box write them.
        {"words.all_right", u"Congratulations, try a different test"},
        {"words.not_all_right", u"Take this test until you get 100%"},
        {"words.question_of", u"Question %1 of %2"},
        {"words.score_so_far", u"%1 right of %2 answered, %3 percent"},
        {"words.type_the_answer", u"Type the answer"},
        {"words.one_choice", u"1 choice"},
        {"words.choices", u"%1 choices"},
        {"words.wrong_share", u"%1% of the answers so far are wrong"},
        {"words.exhibit_follows", u"Exhibit text follows. "},

        // The program's lines on its standard error.
        {"said.missing_desktop", u"needs a graphical desktop session (X11 or Wayland); found "},
        {"said.no_display", u"no DISPLAY"},
        {"said.no_x_server", u"no X server at DISPLAY="},
        {"said.no_wayland_display", u"no WAYLAND_DISPLAY"},
        {"said.no_compositor", u"no Wayland compositor at WAYLAND_DISPLAY="},
        {"said.not_found", u"not found in "},
        {"said.not_a_file", u"not an ordinary file"},
        {"said.too_large", u"larger than %1 bytes"},
        {"said.not_text", u"not plain UTF-8 text"},
    };
    return rows;
}

QString text_of(std::string_view where)
{
    // This is a linear search in table order, so the first row with an equal key wins and any
    // later duplicate is never reached. Because a u16string_view need not end in a null, the text
    // is converted with its explicit length.
    for (const program_text& row : program_texts())
        if (row.where == where)
            return QString::fromUtf16(row.text.data(), static_cast<qsizetype>(row.text.size()));
    // The message names the missing key, so a failing test points straight at the row it expected.
    throw std::out_of_range("no text of the program is pinned at " + std::string(where));
}

QString spoken_text_of(std::string_view where)
{
    QString text = text_of(where);
    // QString::remove changes the string in place and drops every '&', not just the first. For
    // example, "quest.NextButton" gives "NEXT ->" where the table holds "&NEXT ->".
    return text.remove(u'&');
}

QString score_figure(int right, int answered)
{
    // Each arg call replaces the lowest-numbered marker still left, so the calls go in the order
    // %1, %2. For example, score_figure(3, 5) turns " %1/ %2" into " 3/ 5".
    return text_of("figure.score").arg(right).arg(answered);
}

QString percent_figure(int percent)
{
    // The '%' after the marker has no digit after it, so arg leaves it as it is. For example,
    // percent_figure(80) gives " 80%".
    return text_of("figure.percent").arg(percent);
}

QString spoken_place(int number, int of)
{
    // The trailing space is there because another sentence follows this one. For example,
    // spoken_place(2, 10) gives "Question 2 of 10. ".
    return text_of("words.question_of").arg(number).arg(of) + QStringLiteral(". ");
}

QString spoken_score_so_far(int right, int answered, int percent)
{
    // The three arg calls fill %1, %2 and %3 in turn. For example, spoken_score_so_far(3, 4, 75)
    // gives "3 right of 4 answered, 75 percent. ".
    return text_of("words.score_so_far").arg(right).arg(answered).arg(percent) +
           QStringLiteral(". ");
}

QString spoken_how_answered(int choices)
{
    // Zero choices stands for a question answered by typing. This is the last sentence spoken, so
    // it gets a full stop and no space after it.
    if (choices == 0)
        return text_of("words.type_the_answer") + u'.';
    // One choice takes its own row because the singular wording is fixed and has no marker to
    // fill.
    if (choices == 1)
        return text_of("words.one_choice") + u'.';
    // Any other count, negative ones included, is written into the plural row. For example,
    // spoken_how_answered(4) gives "4 choices.".
    return text_of("words.choices").arg(choices) + u'.';
}

} // namespace examdeck::testing
