#pragma once

// The program's own words, pinned once: every caption, label, button, the
// result box, the answer window's verdicts, the directions and the
// screen-reader names, exactly as the program shows or speaks them. One test
// (test_texts) checks the running program against this table; every other
// test, lane and fuzzer asks the table (or the program, or the bank) for the
// words it needs, so that a changed text touches the program and this table
// alone.
//
// A row is found by where the text shows, written with the design's names:
//   "WINDOW"                   the window's caption ("theanswer", "result_box")
//   "WINDOW.CONTROL"           a control's text ("quest.NextButton")
//   "WINDOW.CONTROL@name"      a control's screen-reader name
//   "WINDOW.CONTROL@description"  what a screen reader says of it after its name
//   "WINDOW.CONTROL#VARIANT"   a text the control shows in one case of several
//                              ("quest.Directions#fill_in")
//   "figure.NAME"              how the program writes a figure ("figure.score",
//                              "figure.percent"); %1, %2... stand for the numbers
//   "words.NAME"               words that a rule of the quiz or a window writes
//                              into a longer text ("words.right", the verdict);
//                              %1, %2... stand for the numbers it fills in
//   "said.NAME"                words of the one line the program writes on its
//                              standard error (no desktop; an attachment that
//                              can't be shown), after "examdeck: "
// The start window's caption and title are the bank's title, a figure of the
// bank (bank_title), not a row here; nor is the agreement's long text, only
// its question line ("Welcome.Label1"). Texts that come from the bank or the
// data files (questions, clues, picture descriptions) are the bank's, and the
// bank's figures (its size, a quiz's length) come from bank_figures.h.

#include <QString>
#include <string_view>
#include <vector>

namespace examdeck::testing {

struct program_text {
    std::string_view where;
    std::u16string_view text;
};

// Every row, in the order the windows come up.
const std::vector<program_text>& program_texts();

// The text pinned at where; a test fails at once (an exception naming where)
// when the table has no such row.
QString text_of(std::string_view where);

// A control's text without the "&" that marks its mnemonic, as a screen
// reader says it.
QString spoken_text_of(std::string_view where);

// The score (right of answered) and a percentage as the quiz window and the
// result box write them.
QString score_figure(int right, int answered);
QString percent_figure(int percent);

// The sentences a screen reader is told as a question comes up (the
// description of the control that has the focus), each with its full stop
// and, but for the last, the space after it: the question's place in the
// quiz, the score so far (once a question has been answered), the question's
// own words (not here: the bank's), and how it is answered, by one of
// choices or, with 0, by typing.
QString spoken_place(int number, int of);
QString spoken_score_so_far(int right, int answered, int percent);
QString spoken_how_answered(int choices);

} // namespace examdeck::testing
