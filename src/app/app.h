#pragma once

// One run of the program: its six windows and the start-up procedure.

#include "program.h"
#include "quiz/quest_form.h"
#include "quiz/setup_form.h"
#include "shell/welcome_form.h"
#include "viewers/answer_form.h"
#include "viewers/diagram_form.h"
#include "viewers/exhibit_form.h"

namespace examdeck {

// One run of the program: it makes the six windows and hands each the others
// that it shows or closes. Who shows or closes whom, and when:
//
//   Welcome      loaded:           closes quest
//                unloaded:         closes quest, pick_a_quiz, Exhibit, Diagram
//                "I Agree":        shows pick_a_quiz, hides itself
//   pick_a_quiz  unloaded:         closes Welcome
//                "Start the Quiz": closes Welcome (and so itself), shows quest
//   quest        unloaded:         closes pick_a_quiz
//                its close box:    also closes Diagram and Exhibit
//                NEXT:             closes Diagram and Exhibit, shows theanswer (modal)
//                its attachments:  show Diagram or Exhibit
//                end of a test:    shows Welcome (which closes quest), then hides itself
//   Diagram, Exhibit, theanswer:   show or close no other window; the window
//                                  system keeps theanswer above quest (a
//                                  hint); the viewers are windows of their own
//
// The program ends when no window is loaded any more (see forms::program).
//
// Which control is which: each window's controls by the names of the
// window's design (a control array n = 1, 2, ... is named NAME_n, as
// "abox_1", and reached as NAME(n) in the code), with the caption it shows,
// its screen-reader name in [brackets], and what it does. A window's own
// caption is given after its name.
//
//   Welcome            the bank's title
//     Image1           picture [Banner]
//     test_name        text box: the bank's title ("Please Wait........" while
//                      the window loads) [Title]
//     lblLabels_2      label "Written By"
//     author_name2     text box: the bank's author [Author]
//     test_description text box: the agreement [Licence agreement]
//     Label1           label: the agreement's question
//     Start_Quiz       button "I Agree": shows pick_a_quiz, hides this window
//     Command1         button "Exit": ends the program at once, running no
//                      unload procedure
//   pick_a_quiz        "Start the QUIZ"
//     Frame1           frame "Which Quiz", holding which_quiz(1 to 4)
//     which_quiz(n)    option "Quiz #n": the quiz to take
//     Frame2           frame "Show Correct Answer:", holding Label1 and the
//                      two check boxes below it
//     Label1           label "when I Answer:"
//     answer_when_wrong  check box "WRONG ": theanswer after a wrong answer
//     answer_when_right  check box "RIGHT": theanswer after a right answer
//     Frame3           frame "Randomize", holding the two check boxes below it
//     random_questions check box "Questions": the questions shuffled
//     random_answers   check box "Answers": each question's choices shuffled
//     Command1         button "Start the Quiz": starts the quiz, shows quest
//   quest              "Veltrane Tests - www.example.com"
//     Image1           picture: the strip down the left side
//     Q1               text box: the question [Question]
//     QChoice(n)       toggle of choice n, 1 to 6 [Choice A to F]
//     abox(n)          text box: the text of choice n [Text of choice A to F];
//                      abox(1) is the typing box of a fill-in question
//                      [Your answer]
//     typestuff        label "Please Type Answer in Box Above" (fill-in only)
//     Directions       label: how this kind of question is answered
//     Label3           label "Question#", over question_number: the number
//                      of this question in the quiz
//     Gauge1           the gauge [Gauge of wrong answers], with the_gauge,
//                      its red bar: the share of wrong answers [Wrong answers]
//     Percent_Right    label: the percentage right
//     Label2           label "Score:", over score: right / answered
//     Label4           label "QID:", over qid: the record's number in the bank
//     Line1 to Line3   lines between them
//     cluebutton       button "CLUE": the clue in the message box clue_box
//                      (caption "Clue")
//     diagrambutton(n) button "Diagram #n", 1 to 3: the question's diagram n
//                      in Diagram
//     exhibitbutton(n) button "Exhibit #n", 1 to 3: its exhibit n in Exhibit
//     quitquiz         button "Quit Test": ends the test at once, with the
//                      result box
//     NextButton       button "&NEXT ->" (Alt+N): judges the answer, shows
//                      theanswer when the options ask, then the next question
//                      or, after the last one, the result message in the
//                      message box result_box (caption "Test Complete!")
//   Diagram            "Diagram"
//     Image1           picture: the diagram [Diagram picture]
//     Command1         button "Close": hides the window (so does Escape)
//   Exhibit            "Exhibit"
//     Text1            text box: the exhibit's text [Exhibit text]
//     Command1         button "close": hides the window (so does Escape)
//   theanswer          "The Answer", shown modally
//     Text1            text box: the verdict, the correct answers, the
//                      question and the explanation [Answer and explanation]
//     Closeb           button "Close": hides the window (so does Escape); the
//                      quiz goes on
//   result_box, clue_box  message boxes with an OK button
class app {
  public:
    app() = default;
    ~app();
    app(const app&) = delete;
    app& operator=(const app&) = delete;

    // Brings up the start window. From here on the program runs on events.
    void start();

    forms::program program;
    // Each window is handed windows declared after it too: they are only
    // stored here, and used once the whole run is made.
    welcome_form Welcome{program, pick_a_quiz, quest, Exhibit, Diagram};
    setup_form pick_a_quiz{program, Welcome, quest};
    quest_form quest{program, Welcome, pick_a_quiz, Diagram, Exhibit, theanswer};
    diagram_form Diagram{program};
    exhibit_form Exhibit{program};
    answer_form theanswer{program, quest};
};

// Once per process, after the application object exists: the design fonts,
// the program icon, and the program's window group for modal windows.
void prepare_application();

} // namespace examdeck
