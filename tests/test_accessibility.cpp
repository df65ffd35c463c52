// What the keyboard and a screen reader meet: tab order, names and
// descriptions, read through Qt's accessibility interface.

#include "bank_figures.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz_driver.h"
#include "quiz_rules.h"
#include "test_needs.h"
#include "toggle_button.h"
#include "viewers/attachment_file.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

QString accessible(QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QStringLiteral("<none>");
}

// The names of the controls that Tab visits, from the first one on.
QStringList tab_order(QWidget* first, int count)
{
    QStringList order;
    QWidget* w = first;
    QWidget* window = first->window();
    while (order.size() < count) {
        order << w->objectName();
        do {
            w = w->nextInFocusChain();
        } while (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) ||
                 !w->isVisibleTo(window) || w->objectName().isEmpty());
    }
    return order;
}

// Quiz 1 in bank order on the quiz window, made the active window.
QWidget* quiz_window_active_in_bank_order(program_run& run)
{
    run.start_quiz(program_run::options::in_bank_order());
    QWidget* quest = run.the_app().quest.loaded_window();
    quest->activateWindow();
    return quest;
}

// The shown question answered right by keys, as the quiz driver takes it:
// Tab and Space to each correct choice (or the answer typed), then Alt+N,
// whose button clicks after its short press.
void answer_right_by_keys()
{
    const int question = quiz_state.question_count;
    const question_record& record = question_bank(quiz_state.current_index);
    for (const quiz_step& step :
         answer_steps(record, order_shown(record, quiz_state.current_question), true))
        do_by_qt_keys(step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz_state.question_count > question; }))
        << "NEXT by Alt+N on question " << question;
}

} // namespace

TEST(keyboard, every_window_tabs_in_its_designed_order)
{
    program_run run;
    app& a = run.the_app();
    EXPECT_EQ(tab_order(control(a.Welcome, QStringLiteral("test_name")), 6),
              (QStringList{"test_name", "test_description", "author_name2", "Start_Quiz",
                           "Command1", "test_name"}));
    run.agree();
    EXPECT_EQ(tab_order(control(a.pick_a_quiz, QStringLiteral("which_quiz_1")), 9),
              (QStringList{"which_quiz_1", "which_quiz_2", "which_quiz_3", "which_quiz_4",
                           "answer_when_wrong", "answer_when_right", "random_questions",
                           "random_answers", "Command1"}));
    a.Exhibit.load();
    EXPECT_EQ(tab_order(control(a.Exhibit, QStringLiteral("Text1")), 2),
              (QStringList{"Text1", "Command1"}));
    a.theanswer.load();
    EXPECT_EQ(tab_order(control(a.theanswer, QStringLiteral("Closeb")), 2),
              (QStringList{"Closeb", "Text1"}));
    a.theanswer.close();
}

TEST(keyboard, tab_and_shift_tab_reach_every_toggle_and_button_in_reading_order)
{
    program_run run;
    QWidget* quest = quiz_window_active_in_bank_order(run);
    ASSERT_TRUE(QTest::qWaitForWindowActive(quest));
    // Presses the key on whatever has the focus, n times, and says where
    // the focus landed each time.
    auto press = [&](Qt::KeyboardModifiers modifiers, int n) {
        QStringList landed;
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(quest->focusWidget(), Qt::Key_Tab, modifiers);
            landed << quest->focusWidget()->objectName();
        }
        return landed;
    };
    // Record 1: six choices and no attachment.
    ASSERT_EQ(quiz_state.current_index, 1);
    ASSERT_EQ(quest->focusWidget()->objectName(), QStringLiteral("NextButton"));
    const QStringList forward{"QChoice_1", "QChoice_2", "QChoice_3", "QChoice_4",
                              "QChoice_5", "QChoice_6", "quitquiz",  "NextButton"};
    EXPECT_EQ(press(Qt::NoModifier, 8), forward);
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << QStringLiteral("NextButton");
    EXPECT_EQ(press(Qt::ShiftModifier, 8), backward);

    // Record 13: four choices, a diagram and an exhibit.
    for (int i = 1; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(answer_right_by_keys());
    ASSERT_EQ(quiz_state.current_index, 13);
    ASSERT_EQ(count_choices(quiz_state.current_question), 4);
    EXPECT_EQ(press(Qt::NoModifier, 8),
              (QStringList{"QChoice_1", "QChoice_2", "QChoice_3", "QChoice_4", "diagrambutton_1",
                           "exhibitbutton_1", "quitquiz", "NextButton"}));

    // A typed answer: the typing box is a stop, the hidden toggles are not.
    while (!is_fill_in(quiz_state.current_question.question_type))
        ASSERT_NO_FATAL_FAILURE(answer_right_by_keys());
    ASSERT_EQ(quiz_state.current_index, 25); // with a diagram
    ASSERT_EQ(quest->focusWidget()->objectName(), QStringLiteral("abox_1"));
    EXPECT_EQ(press(Qt::NoModifier, 4),
              (QStringList{"diagrambutton_1", "quitquiz", "NextButton", "abox_1"}));
    // A click into the question box still sends the focus to NEXT.
    click(control(run.the_app().quest, QStringLiteral("Q1")));
    EXPECT_EQ(quest->focusWidget()->objectName(), QStringLiteral("NextButton"));
}

TEST(screen_reader, reads_the_question_the_choices_and_the_score)
{
    program_run run;
    run.start_quiz(program_run::options::in_bank_order());
    const forms::form& quest = run.the_app().quest;
    for (int i = 1; i <= 6; ++i) {
        auto* toggle = control<forms::toggle_button>(quest, QStringLiteral("QChoice_%1").arg(i));
        EXPECT_EQ(accessible(toggle, QAccessible::Name),
                  text_of("quest.QChoice_" + std::to_string(i) + "@name"));
        EXPECT_EQ(accessible(toggle, QAccessible::Description),
                  quiz_state.current_question.choice_text(i));
    }
    EXPECT_EQ(accessible(control(quest, QStringLiteral("Q1")), QAccessible::Name),
              text_of("quest.Q1@name"));
    run.answer_wrong();
    QLabel* score = control<QLabel>(quest, QStringLiteral("score"));
    EXPECT_EQ(accessible(score, QAccessible::Name), score_figure(0, 1));
    EXPECT_FALSE(accessible(score, QAccessible::Description).isEmpty());
    for (const char* name : {"Percent_Right", "question_number", "qid"}) {
        QLabel* l = control<QLabel>(quest, QString::fromLatin1(name));
        EXPECT_EQ(accessible(l, QAccessible::Name), l->text()) << name;
        EXPECT_FALSE(accessible(l, QAccessible::Description).isEmpty()) << name;
    }
    EXPECT_EQ(accessible(control(quest, QStringLiteral("Gauge1")), QAccessible::Description),
              text_of("words.wrong_share").arg(100));
}

namespace {

// What a screen reader is told while it lives: each focus event with the
// description the focused control had at that moment.
class reader_events {
  public:
    reader_events()
    {
        current_ = this;
        QAccessible::setActive(true);
        previous_ = QAccessible::installUpdateHandler(&reader_events::handle);
    }
    ~reader_events()
    {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(false);
        current_ = nullptr;
    }

    struct focus {
        QObject* object;
        QString description;
    };
    std::vector<focus> focus_events;

    // Qt's offscreen platform has no accessibility to switch on, nor has a
    // desktop without an accessibility bus: the screen-reader lane runs
    // these tests with one, and requires them to run. (Qt switches it on
    // once it has reached the bus, a moment after the program starts.)
    static bool available() { return accessibility_is_on(); }
    static bool required() { return accessibility_required(); }

  private:
    static void handle(QAccessibleEvent* event)
    {
        if (current_ && event->type() == QAccessible::Focus) {
            QAccessibleInterface* iface = event->accessibleInterface();
            current_->focus_events.push_back(
                {event->object(), iface ? iface->text(QAccessible::Description) : QString()});
        }
    }

    static inline reader_events* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

QAccessibleInterface* accessible_of(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

TEST(screen_reader, every_window_is_a_frame_named_by_its_caption_the_answer_window_a_dialog)
{
    program_run run;
    app& a = run.the_app();
    auto expect_window = [](QWidget* w, QAccessible::Role role, const QString& name) {
        ASSERT_NE(w, nullptr) << name.toStdString();
        QAccessibleInterface* iface = accessible_of(w);
        EXPECT_EQ(iface->role(), role) << name.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), name);
    };
    expect_window(a.Welcome.loaded_window(), QAccessible::Window, bank_title);
    run.agree();
    expect_window(a.pick_a_quiz.loaded_window(), QAccessible::Window, text_of("pick_a_quiz"));
    modal_answerer answerer;
    QString closing_words;
    answerer.on_modal = [&](QWidget* modal) {
        if (modal->objectName() != QLatin1String("theanswer"))
            return;
        expect_window(modal, QAccessible::Dialog, text_of("theanswer"));
        closing_words = accessible(modal->findChild<QWidget*>(QStringLiteral("Closeb")),
                                   QAccessible::Description);
    };
    program_run::options o;
    o.shuffle_questions = false;
    o.shuffle_answers = false;
    run.start_quiz(o);
    expect_window(a.quest.loaded_window(), QAccessible::Window, text_of("quest"));
    run.next();
    // Record 1 has one correct choice, D.
    EXPECT_TRUE(closing_words.startsWith(text_of("words.wrong") + u' ' +
                                         text_of("words.the_correct_answers") +
                                         QStringLiteral("D, ") + question_bank(1).choice_text(4)))
        << closing_words.toStdString();
    a.Exhibit.load();
    expect_window(a.Exhibit.loaded_window(), QAccessible::Window, text_of("Exhibit"));
    a.Diagram.load();
    expect_window(a.Diagram.loaded_window(), QAccessible::Window, text_of("Diagram"));
}

TEST_NEEDING(accessibility, screen_reader, each_question_is_told_on_the_control_that_has_the_focus)
{
    program_run run;
    program_run::options o = program_run::options::in_bank_order();
    o.quiz = 4;
    run.start_quiz(o);
    const forms::form& quest = run.the_app().quest;
    QWidget* next = control(quest, QStringLiteral("NextButton"));
    QWidget* typing = control(quest, QStringLiteral("abox_1"));
    quest.loaded_window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(quest.loaded_window()));
    const int n = built_in_bank().per_quiz;
    const QString first = spoken_place(1, n) + question_bank(4).question_text;
    EXPECT_TRUE(accessible(next, QAccessible::Description).startsWith(first));
    EXPECT_TRUE(accessible(next, QAccessible::Description).endsWith(u' ' + spoken_how_answered(4)));

    reader_events reader;
    if (!reader.available()) {
        ASSERT_FALSE(reader.required()) << "no accessibility on this desktop";
        GTEST_SKIP() << "no accessibility on this platform";
    }
    // NEXT with nothing pressed: record 8, typed, comes next; the focus
    // moves into the typing box, and the reader hears of it last.
    run.next();
    ASSERT_EQ(QApplication::focusWidget(), typing);
    ASSERT_FALSE(reader.focus_events.empty());
    EXPECT_EQ(reader.focus_events.back().object, typing);
    EXPECT_EQ(reader.focus_events.back().description,
              spoken_place(2, n) + spoken_score_so_far(0, 1, 0) +
                  question_bank(8).question_text.trimmed() + u' ' + spoken_how_answered(0));

    // Record 12 shows five of the six rows.
    run.answer_right();
    for (int i = 1; i <= 6; ++i) {
        for (const char* row : {"QChoice_%1", "abox_%1"}) {
            QWidget* w = control(quest, QString::fromLatin1(row).arg(i));
            EXPECT_EQ(accessible_of(w)->state().invisible, i == 6) << row << i;
        }
    }

    // Records 12 and 16 answered wrong lead to record 20; from there to
    // record 24, both multiple choice, the focus stays on NEXT, and the
    // reader is told of it afresh, as of a new object, with the new question.
    click(next);
    click(next);
    ASSERT_EQ(QApplication::focusWidget(), next);
    reader.focus_events.clear();
    const auto before = QAccessible::uniqueId(accessible_of(next));
    click(next);
    ASSERT_EQ(QApplication::focusWidget(), next);
    EXPECT_NE(QAccessible::uniqueId(accessible_of(next)), before);
    ASSERT_FALSE(reader.focus_events.empty());
    EXPECT_EQ(reader.focus_events.back().object, next);
    EXPECT_TRUE(reader.focus_events.back().description.startsWith(
        spoken_place(6, n) + spoken_score_so_far(1, 5, 20) + question_bank(24).question_text))
        << reader.focus_events.back().description.toStdString();
}

TEST_NEEDING(accessibility, screen_reader,
             a_box_that_passes_the_focus_on_leaves_the_reader_on_the_button)
{
    program_run run;
    QWidget* quest = quiz_window_active_in_bank_order(run);
    ASSERT_TRUE(QTest::qWaitForWindowActive(quest));
    reader_events reader;
    if (!reader.available()) {
        ASSERT_FALSE(reader.required()) << "no accessibility on this desktop";
        GTEST_SKIP() << "no accessibility on this platform";
    }
    click(quest->findChild<QWidget*>(QStringLiteral("Q1")));
    settle();
    ASSERT_FALSE(reader.focus_events.empty());
    EXPECT_EQ(reader.focus_events.back().object->objectName(), QStringLiteral("NextButton"));
}

TEST_NEEDING(accessibility, screen_reader,
             a_diagram_is_described_on_the_close_button_that_has_the_focus)
{
    const working_directory in_data(QStringLiteral(EXAMDECK_DATA_DIR));
    program_run run;
    program_run::options o = program_run::options::in_bank_order();
    o.quiz = 4;
    run.start_quiz(o);
    run.answer_right();
    run.answer_right();
    ASSERT_EQ(quiz_state.current_index, 12);
    app& a = run.the_app();
    auto description_of = [](const char* diagram) {
        QFile file(QString::fromLatin1(diagram) + QLatin1String(description_suffix));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << diagram;
        return description_text(file.readAll());
    };
    const QString isdn = description_of("isdn-bri.gif");
    ASSERT_TRUE(isdn.contains(QStringLiteral("Router A dials Router C at 5552000")));
    click(control(a.quest, QStringLiteral("diagrambutton_1")));
    ASSERT_TRUE(a.Diagram.is_loaded());
    QWidget* window = a.Diagram.loaded_window();
    QWidget* close = control(a.Diagram, QStringLiteral("Command1"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(accessible(window, QAccessible::Name), text_of("Diagram"));
    EXPECT_EQ(accessible(close, QAccessible::Name), spoken_text_of("Diagram.Command1"));
    EXPECT_EQ(accessible(close, QAccessible::Description), isdn);
    EXPECT_EQ(accessible(control(a.Diagram, QStringLiteral("Image1")), QAccessible::Description),
              isdn);

    reader_events reader;
    if (!reader.available()) {
        ASSERT_FALSE(reader.required()) << "no accessibility on this desktop";
        GTEST_SKIP() << "no accessibility on this platform";
    }
    // Another picture in the window that is in front: its description is
    // told at once, on the button that keeps the focus.
    question_record r = question_bank(12);
    r.diagram_file(1) = QStringLiteral("ospf-multicast.gif");
    show_as_question_1(a, r);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    reader.focus_events.clear();
    click(control(a.quest, QStringLiteral("diagrambutton_1")));
    // The click makes the quiz window active first; the viewer comes back to
    // the front when the window manager makes it active again, and the
    // reader hears of the button then.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !reader.focus_events.empty() && reader.focus_events.back().object == close;
    })) << "no focus event on the close button";
    EXPECT_EQ(reader.focus_events.back().description, description_of("ospf-multicast.gif"));
}
