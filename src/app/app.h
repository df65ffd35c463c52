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

// Once per process, after the application object exists: the design fonts
// and the program icon.
void prepare_application();

} // namespace examdeck
