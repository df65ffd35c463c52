/*
 * Builds the quiz window and runs a quiz on it, one question at a time. build() places every
 * control in twips through a twips_layout, wires the buttons and only then hands the controls to
 * ui_. show_quest raises quiz_state.question_count, takes the bank record through the quiz's
 * question_order, may shuffle its choices, and fills either the toggles and their boxes or the
 * single typing box. NEXT closes the viewers and calls check_answer, which judges the answer, may
 * show the answer window and updates the score, percentage and gauge; then show_quest runs again.
 * Once the count passes questions_per_quiz, end_the_test reports the result and shows the start
 * window.
 */
#include "quiz/quest_form.h"

#include "design.h"
#include "message_box.h"
#include "quiz/setup_form.h"
#include "quiz_rules.h"
#include "random_source.h"
#include "raw_picture.h"
#include "shell/welcome_form.h"
#include "toggle_button.h"
#include "viewers/answer_form.h"
#include "viewers/diagram_form.h"
#include "viewers/exhibit_form.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace examdeck {

namespace pictures {
// The strip's pixels, made from resources/strip.png when the program is built.
extern const forms::raw_picture strip;
} // namespace pictures

namespace {

// The design's size in twips: 9435 by 6345 is 629 by 423 pixels at 15 twips a pixel.
constexpr double design_width = 9435;
constexpr double design_height = 6345;
// Pixels between a choice box's edge and its text.
constexpr qreal choice_text_margin = 1;

// A borderless frame painted in one colour; without auto-fill the palette's Window colour would
// not be drawn. It gives the navy gauge and the red bar over it.
QFrame* coloured_box(QWidget* parent, QColor colour)
{
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::NoFrame);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    box->setAutoFillBackground(true);
    return box;
}

// A plain line one pixel wide, horizontal or vertical, for the rules in the side column.
QFrame* line(QWidget* parent, bool vertical)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    return l;
}

// Only the typing box of a typed answer gets the border (see show_quest); the choice boxes stay
// bare.
void set_bordered(QPlainTextEdit* box, bool bordered)
{
    box->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
    box->setLineWidth(1);
}

// Names and descriptions for screen readers. A label that shows a value
// keeps its text as its name (a name set on a label would hide the text)
// and says in its description what the value is.
void describe_for_screen_readers(quest_form::controls& c)
{
    c.Q1->setAccessibleName(QStringLiteral("Question"));
    // Positions 1 to 6 become letters A to F, so choice 1 is "Choice A" and its box "Text of
    // choice A".
    for (int i = 1; i <= 6; ++i) {
        const QString letter(choice_letter(i));
        c.QChoice(i)->setAccessibleName(QStringLiteral("Choice ") + letter);
        c.abox(i)->setAccessibleName(QStringLiteral("Text of choice ") + letter);
    }
    c.score->setAccessibleDescription(
        QStringLiteral("Score: questions answered right, over questions answered"));
    c.Percent_Right->setAccessibleDescription(
        QStringLiteral("Percentage of questions answered right"));
    c.question_number->setAccessibleDescription(
        QStringLiteral("Number of this question in the quiz"));
    c.qid->setAccessibleDescription(
        QStringLiteral("Question ID: the number of this question in the bank"));
    c.Gauge1->setAccessibleName(QStringLiteral("Gauge of wrong answers"));
    // set_gauge replaces this description after each judged answer.
    c.Gauge1->setAccessibleDescription(QStringLiteral("No answer judged yet"));
    c.the_gauge->setAccessibleName(QStringLiteral("Wrong answers"));
}

} // namespace

quest_form::quest_form(forms::program& owner, welcome_form& Welcome, setup_form& pick_a_quiz,
                       diagram_form& Diagram, exhibit_form& Exhibit, answer_form& theanswer)
    : designed_form(owner, QStringLiteral("quest")), Welcome_(Welcome), pick_a_quiz_(pick_a_quiz),
      Diagram_(Diagram), Exhibit_(Exhibit), theanswer_(theanswer)
{
}

QWidget* quest_form::build()
{
    auto* w = forms::design_window(QStringLiteral("Veltrane Tests - www.example.com"), design_width,
                                   design_height, forms::border::sizable);
    // The controls are gathered here and moved into ui_ only at the end, so eventFilter, which
    // tests ui_, ignores Q1 while the window is still being built.
    auto c = std::make_unique<controls>();
    auto* layout = c->layout = new forms::twips_layout(w, {design_width, design_height});
    // With autoDefault set, Enter or Return pressed on a focused button clicks it.
    auto button = [&](const QString& text, const QString& name, double x, double y, double wd,
                      double h) {
        auto* b = layout->place(new QPushButton(text, w), name, x, y, wd, h);
        b->setAutoDefault(true);
        return b;
    };

    // The strip is 615 by 6375 twips (41 by 425 pixels); scaled contents stretch the stored
    // picture to the label.
    c->Image1 = layout->place(new QLabel(w), QStringLiteral("Image1"), 0, 0, 615, 6375);
    c->Image1->setPixmap(QPixmap::fromImage(pictures::strip.image()));
    c->Image1->setScaledContents(true);

    // The read-only question box, with its vertical scroll bar always shown.
    c->Q1 = layout->place(new QPlainTextEdit(w), QStringLiteral("Q1"), 720, 120, 7815, 1335);
    c->Q1->setReadOnly(true);
    c->Q1->setFont(forms::design_font("MS Sans Serif", 12));
    c->Q1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->Q1->setTabChangesFocus(true);
    // A click can still put the focus there (and the box passes it on to
    // NEXT); Tab leaves the box out, so that it never bounces Tab back.
    c->Q1->setFocusPolicy(Qt::ClickFocus);
    c->Q1->installEventFilter(this);

    for (int i = 1; i <= 6; ++i) {
        // Row i starts 600 twips below the row before it: row 1 at 1560, row 6 at 4560; each row
        // is 495 high, leaving 105 twips between rows.
        const double top = 1560 + 600 * (i - 1);
        auto* toggle = new forms::toggle_button(w);
        c->QChoice(i) =
            layout->place(toggle, QStringLiteral("QChoice_%1").arg(i), 840, top, 735, 495);
        auto* box = new QPlainTextEdit(w);
        c->abox(i) = layout->place(box, QStringLiteral("abox_%1").arg(i), 1680, top, 6900, 495);
        box->setFont(forms::design_font("MS Sans Serif", 9.75));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        // Only choice box 1 can be typed in, because a typed answer goes into it.
        box->setReadOnly(i != 1);
        // The design's font fits two lines into the box only without the
        // text editor's usual inner margin.
        box->document()->setDocumentMargin(choice_text_margin);
        // A choice's text is reached with its toggle; only the typing box
        // of a typed answer is a stop of its own (see show_quest).
        box->setFocusPolicy(Qt::ClickFocus);
        set_bordered(box, false);
    }

    // The prompt sits in the place of choice row 2, which is hidden whenever the prompt is shown
    // for a typed answer.
    c->typestuff = layout->place(new QLabel(QStringLiteral("Please Type Answer in Box Above"), w),
                                 QStringLiteral("typestuff"), 2760, 2160, 4575, 375);
    c->typestuff->setFont(forms::design_font("MS Sans Serif", 12, true));
    c->typestuff->hide();

    c->Label3 = layout->place(new QLabel(QStringLiteral("Question#"), w), QStringLiteral("Label3"),
                              8640, 120, 735, 255);
    c->question_number =
        layout->place(new QLabel(w), QStringLiteral("question_number"), 8640, 480, 615, 375);
    c->question_number->setFont(forms::design_font("MS Sans Serif", 13.5));
    // The navy gauge is the full 1815-twip scale.
    c->Gauge1 = layout->place(coloured_box(w, QColor(0, 0, 128)), QStringLiteral("Gauge1"), 8760,
                              1080, 495, 1815);
    // The red bar starts 15 twips high at the gauge's top and is raised above it; set_gauge gives
    // it its height.
    c->the_gauge = layout->place(coloured_box(w, QColor(255, 0, 0)), QStringLiteral("the_gauge"),
                                 8760, 1080, 495, 15);
    c->the_gauge->raise();
    c->Percent_Right =
        layout->place(new QLabel(w), QStringLiteral("Percent_Right"), 8880, 3000, 495, 255);
    c->Line2 = layout->place(line(w, false), QStringLiteral("Line2"), 8760, 3360, 600, 15);
    c->Label2 = layout->place(new QLabel(QStringLiteral("Score:"), w), QStringLiteral("Label2"),
                              8760, 3480, 735, 255);
    c->score = layout->place(new QLabel(w), QStringLiteral("score"), 8760, 3840, 615, 255);
    c->Line1 = layout->place(line(w, false), QStringLiteral("Line1"), 8760, 4200, 600, 15);
    c->Label4 = layout->place(new QLabel(QStringLiteral("QID:"), w), QStringLiteral("Label4"), 8760,
                              4440, 1095, 255);
    c->qid = layout->place(new QLabel(w), QStringLiteral("qid"), 9120, 4680, 375, 255);
    c->Line3 = layout->place(line(w, true), QStringLiteral("Line3"), 8640, 1080, 15, 4200);

    c->cluebutton =
        button(QStringLiteral("CLUE"), QStringLiteral("cluebutton"), 720, 5160, 615, 375);
    for (int i = 1; i <= 3; ++i) {
        c->diagrambutton(i) =
            button(QStringLiteral("Diagram #%1").arg(i), QStringLiteral("diagrambutton_%1").arg(i),
                   1440 + 1200 * (i - 1), 5160, 1095, 315);
        c->exhibitbutton(i) =
            button(QStringLiteral("Exhibit #%1").arg(i), QStringLiteral("exhibitbutton_%1").arg(i),
                   5040 + 1200 * (i - 1), 5160, 1095, 315);
    }
    c->quitquiz =
        button(QStringLiteral("Quit Test"), QStringLiteral("quitquiz"), 720, 5640, 855, 495);
    c->Directions =
        layout->place(new QLabel(w), QStringLiteral("Directions"), 1920, 5640, 4575, 375);
    c->Directions->setFont(forms::design_font("MS Sans Serif", 9.75, true));
    c->NextButton =
        button(QStringLiteral("&NEXT ->"), QStringLiteral("NextButton"), 6720, 5520, 1815, 615);
    c->NextButton->setFont(forms::design_font("MS Sans Serif", 8.25, true));

    // Keyboard order is reading order: the toggles (or the typing box) top
    // to bottom, the row of attachment buttons, then Quit Test and NEXT.
    std::vector<QWidget*> order(c->QChoice.begin(), c->QChoice.end());
    // Hidden widgets drop out of the keyboard order, so the same list serves both kinds of
    // question.
    order.insert(order.end(), {c->abox(1), c->cluebutton});
    order.insert(order.end(), c->diagrambutton.begin(), c->diagrambutton.end());
    order.insert(order.end(), c->exhibitbutton.begin(), c->exhibitbutton.end());
    order.insert(order.end(), {c->quitquiz, c->NextButton});
    forms::set_tab_order(order);

    describe_for_screen_readers(*c);

    on(c->NextButton, &QPushButton::clicked, [this] { NextButton_Click(); });
    on(c->quitquiz, &QPushButton::clicked, [this] { quitquiz_Click(); });
    on(c->cluebutton, &QPushButton::clicked, [this] { cluebutton_Click(); });
    for (int i = 1; i <= 3; ++i) {
        on(c->diagrambutton(i), &QPushButton::clicked, [this, i] { diagrambutton_Click(i); });
        on(c->exhibitbutton(i), &QPushButton::clicked, [this, i] { exhibitbutton_Click(i); });
    }
    // From here on ui() and the event filter see the controls.
    ui_ = std::move(c);
    return w;
}

// When a click gives Q1 the focus, forms::move_focus_on hands it on to NEXT; the event still goes
// on to the form's own filter.
bool quest_form::eventFilter(QObject* watched, QEvent* event)
{
    // The question box never keeps the focus.
    if (ui_ && watched == ui_->Q1 && event->type() == QEvent::FocusIn)
        forms::move_focus_on(ui_->NextButton);
    return form::eventFilter(watched, event);
}

// The red bar stays hidden until the first answer is judged.
void quest_form::load_procedure()
{
    clear_the_boxes();
    ui_->the_gauge->hide();
}

// Unloading the quiz window closes the setup window too.
void quest_form::unload_procedure()
{
    pick_a_quiz_.close();
}

void quest_form::close_box_procedure()
{
    close();
    // No viewer may keep an invisible program running once the quiz window
    // is gone.
    Diagram_.close();
    Exhibit_.close();
}

// Releases every toggle and empties every text; which controls are shown is left as it was, for
// show_quest to set.
void quest_form::clear_the_boxes()
{
    controls& c = ui();
    for (int i = 1; i <= 6; ++i) {
        c.QChoice(i)->set_pressed(false);
        c.abox(i)->clear();
    }
    c.Q1->clear();
    c.Directions->clear();
    c.qid->clear();
    c.score->clear();
    c.question_number->clear();
    c.Percent_Right->clear();
}

void quest_form::show_quest()
{
    auto& s = quiz_state;
    randomize();
    ui().NextButton->setFocus();
    // The count goes up before the check: with 10 questions per quiz, NEXT on question 10 makes it
    // 11, which ends the test, and end_the_test brings it back to 10.
    ++s.question_count;
    if (s.question_count > s.questions_per_quiz) {
        end_the_test();
        return;
    }
    controls& c = ui();
    // The question's number in the bank: the quiz's record at the slot that question_order gives
    // for this count.
    s.current_index =
        static_cast<int16>(quiz_record(s.quiz_number, s.question_order(s.question_count)));
    c.qid->setText(number_text(s.current_index));
    c.question_number->setText(number_text(s.question_count));

    const question_record& record = question_bank(s.current_index);
    // Choice positions start in order 1 to 6; only the first choice_count of them are shuffled.
    permutation6 order;
    for (int i = 1; i <= 6; ++i)
        order(i) = static_cast<int16>(i);
    s.choice_count = static_cast<int16>(count_choices(record));
    if (s.shuffle_answers == flag_on)
        shuffle_choices(order, s.choice_count, random_float);
    // The shown record keeps the choices in display order, so check_answer and show_answer read
    // the same positions as the toggles.
    s.current_question = in_display_order(record, order);
    const question_record& q = s.current_question;

    c.Q1->setPlainText(q.question_text);
    // The CLUE button shows only for a question whose clue text is not empty.
    c.cluebutton->hide();
    if (!is_empty_text(q.clue_text))
        c.cluebutton->show();
    // Undo what a typed-answer question did to box 1: no border, click focus only, its choice name
    // and no typing prompt.
    set_bordered(c.abox(1), false);
    c.abox(1)->setFocusPolicy(Qt::ClickFocus);
    c.abox(1)->setAccessibleName(QStringLiteral("Text of choice A"));
    c.typestuff->hide();

    if (!is_fill_in(q.question_type)) {
        c.Directions->setText(QStringLiteral(" Please Select the correct answer(s)"));
        c.NextButton->setFocus();
        for (int i = 1; i <= 6; ++i) {
            c.QChoice(i)->set_pressed(false);
            c.abox(i)->setPlainText(q.choice_text(i));
            // A choice with empty text hides both its toggle and its box; check_answer then leaves
            // that row out.
            const bool shown = !is_empty_text(q.choice_text(i));
            c.abox(i)->setVisible(shown);
            c.QChoice(i)->setVisible(shown);
            c.QChoice(i)->setAccessibleDescription(q.choice_text(i));
        }
    } else {
        for (int i = 1; i <= 6; ++i) {
            c.abox(i)->hide();
            c.QChoice(i)->hide();
        }
        // For a typed answer box 1 becomes the bordered typing box, reachable with Tab, and gets
        // the focus.
        set_bordered(c.abox(1), true);
        c.abox(1)->setFocusPolicy(Qt::StrongFocus);
        c.typestuff->show();
        c.abox(1)->show();
        c.abox(1)->clear();
        c.abox(1)->setAccessibleName(QStringLiteral("Your answer"));
        c.Directions->setText(QStringLiteral(" Please Type in the Correct Answer"));
        c.abox(1)->setFocus();
    }
    // Each attachment button shows only when the question names a file for it.
    for (int i = 1; i <= 3; ++i) {
        c.diagrambutton(i)->setVisible(!is_empty_text(q.diagram_file(i)));
        c.exhibitbutton(i)->setVisible(!is_empty_text(q.exhibit_file(i)));
    }
    if (!is_fill_in(q.question_type))
        c.NextButton->setFocus();
    // Runs last, once the focus holder and all texts are final.
    announce_question();
}

// Gives screen readers the question on whichever control holds the focus. The current question is
// not judged yet, so answered is question_count - 1: question 3 of 10 after one right of two gives
// "Question 3 of 10. 1 right of 2 answered, 50 percent." and then the question.
void quest_form::announce_question()
{
    const auto& s = quiz_state;
    controls& c = ui();
    const QString text =
        question_announcement(s.current_question, s.question_count, s.questions_per_quiz,
                              s.right_count, s.question_count - 1);
    const bool fill_in = is_fill_in(s.current_question.question_type);
    // The typing box carries the announcement only for a typed answer; otherwise its description
    // is cleared.
    c.abox(1)->setAccessibleDescription(fill_in ? text : QString());
    c.NextButton->setAccessibleDescription(text);
    forms::present_focus_again(fill_in ? static_cast<QWidget*>(c.abox(1)) : c.NextButton);
}

// check_answer must run before show_quest, which replaces current_question and the controls it
// reads.
void quest_form::NextButton_Click()
{
    Diagram_.close();
    Exhibit_.close();
    ui().NextButton->setFocus();
    check_answer();
    show_quest();
}

// Setting the count to the limit makes show_quest's increment pass it and end the test without
// judging the current question; the result is then given over questions_per_quiz.
void quest_form::quitquiz_Click()
{
    quiz_state.question_count = quiz_state.questions_per_quiz;
    show_quest();
}

// The result starts as right and turns wrong on a failed judgment; right_count rises only for a
// right answer, and the answer window opens when the matching show flag is on.
void quest_form::check_answer()
{
    auto& s = quiz_state;
    controls& c = ui();
    const question_record& q = s.current_question;
    s.answer_result = answer_right;
    bool right = true;
    if (!is_fill_in(q.question_type)) {
        flags6 pressed, visible;
        // Each toggle gives whether it is pressed and whether it is shown; judge_choices skips the
        // hidden ones.
        for (int i = 1; i <= 6; ++i) {
            pressed(i) = c.QChoice(i)->is_pressed();
            visible(i) = !c.QChoice(i)->isHidden();
        }
        right = judge_choices(pressed, visible, q);
    } else {
        // A typed answer is judged on the raw text of the typing box.
        right = judge_typed(c.abox(1)->document()->toRawText(), q);
    }
    if (!right)
        s.answer_result = answer_wrong;
    if (s.answer_result == answer_right) {
        if (s.show_when_right == flag_on)
            show_answer();
        ++s.right_count;
    }
    if (s.answer_result == answer_wrong && s.show_when_wrong == flag_on)
        show_answer();

    // The score reads like " 3/ 4" and the percentage like " 75%", with number_text's leading
    // spaces.
    controls& after = ui();
    after.score->setText(score_text(s.right_count, s.question_count));
    after.Percent_Right->setText(number_text(whole_percent(s.right_count, s.question_count)) +
                                 u'%');
    set_gauge();
}

// Sizes the red bar to the share of wrong answers, measured against the navy gauge's current
// height, and hides it when gauge_for says it is too short to show.
void quest_form::set_gauge()
{
    const auto& s = quiz_state;
    controls& c = ui();
    const double full = c.layout->current_height(c.Gauge1);
    const gauge_bar bar = gauge_for(s.right_count, s.question_count, full);
    c.layout->set_height(c.the_gauge, bar.height);
    // Raised again so that the red bar stays drawn over the navy gauge.
    c.the_gauge->raise();
    c.the_gauge->setVisible(bar.visible);
    c.Gauge1->setAccessibleDescription(
        QStringLiteral("%1% of the answers so far are wrong")
            .arg(whole_percent(s.question_count - s.right_count, s.question_count)));
}

// The answer text lists only the choices whose toggles are shown; for a typed answer all are
// hidden.
void quest_form::show_answer()
{
    const auto& s = quiz_state;
    flags6 visible;
    for (int i = 1; i <= 6; ++i)
        visible(i) = !ui().QChoice(i)->isHidden();
    const bool right = s.answer_result == answer_right;
    const QString text = answer_text(s.current_question, right, visible);
    theanswer_.show_text(text, answer_announcement(s.current_question, right));
    // The answer window has no owner: bring the quiz window back to the
    // front so that the focus really is on NEXT.
    ui().NextButton->setFocus();
    // Reactivating the quiz window gives the focus set on NEXT back to the user.
    loaded_window()->activateWindow();
}

void quest_form::end_the_test()
{
    auto& s = quiz_state;
    // Undoes show_quest's last increment, so the count is the number of questions asked.
    --s.question_count;
    forms::plain_message(QStringLiteral("result_box"), QStringLiteral("Test Complete!"),
                         result_message(s.right_count, s.question_count), loaded_window());
    // Loading the start window afresh closes this window (and with it the
    // setup window); hiding it afterwards loads it again, empty and hidden.
    Welcome_.show();
    hide();
}

void quest_form::cluebutton_Click()
{
    forms::plain_message(QStringLiteral("clue_box"), QStringLiteral("Clue"), quiz_state.current_question.clue_text,
                         loaded_window());
}

void quest_form::diagrambutton_Click(int index)
{
    // Index 1 to 3 picks the current question's diagram file; exhibits below work the same way.
    Diagram_.open_picture(quiz_state.current_question.diagram_file(index));
}

void quest_form::exhibitbutton_Click(int index)
{
    Exhibit_.open_text(quiz_state.current_question.exhibit_file(index));
}

} // namespace examdeck
