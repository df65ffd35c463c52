// The quiz window presenting questions: hand-made records put into the bank
// after start-up, and the built-in bank quiz by quiz.

#include "bank_figures.h"
#include "desktop.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz/quest_form.h"
#include "quiz_rules.h"
#include "random_source.h"
#include "records.h"
#include "toggle_button.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <set>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// Each test starts from a quiz already running in bank order, with the quiz window loaded. The
// helpers look up its controls by name, and choices use slots 1 to 6 as in the control names.
class quiz_window : public ::testing::Test {
  protected:
    void SetUp() override { run.start_quiz(program_run::options::in_bank_order()); }

    quest_form& quest() { return run.the_app().quest; }
    template <typename T = QWidget> T* get(const QString& name)
    {
        return control<T>(quest(), name);
    }
    forms::toggle_button* toggle(int i)
    {
        return get<forms::toggle_button>(QStringLiteral("QChoice_%1").arg(i));
    }
    QPlainTextEdit* box(int i) { return get<QPlainTextEdit>(QStringLiteral("abox_%1").arg(i)); }
    // focusWidget gives the child that last took the focus inside the window, even while the
    // window is inactive, so focus checks do not depend on window activation.
    QWidget* focus() { return quest().loaded_window()->focusWidget(); }

    // The record replaces question 1 and is shown as that question. With shuffle set, the shown
    // choices may be reordered.
    void show(const question_record& record, bool shuffle = false)
    {
        show_as_question_1(run.the_app(), record, shuffle);
    }

    program_run run;
};

} // namespace

TEST_F(quiz_window, a_multiple_choice_question_shows_only_its_choices)
{
    show(record_of("multi_answer", {{"one", 0}, {"two", 1}, {"three", 0}}));
    EXPECT_EQ(quiz_state.choice_count, 3);
    EXPECT_EQ(get<QPlainTextEdit>(QStringLiteral("Q1"))->toPlainText(),
              QStringLiteral("A hand-made question"));
    // There are always six choice slots. Only the first three hold choices here, so slots 4 to 6
    // must be hidden and no toggle may start pressed.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(toggle(i)->isHidden(), i > 3) << i;
        EXPECT_EQ(box(i)->isHidden(), i > 3) << i;
        EXPECT_FALSE(toggle(i)->is_pressed());
    }
    EXPECT_EQ(box(2)->toPlainText(), QStringLiteral("two"));
    EXPECT_EQ(get<QLabel>(QStringLiteral("Directions"))->text(),
              text_of("quest.Directions#multiple_choice"));
    // Both numbers are shown with a leading space.
    EXPECT_EQ(get<QLabel>(QStringLiteral("qid"))->text(), QStringLiteral(" 1"));
    EXPECT_EQ(get<QLabel>(QStringLiteral("question_number"))->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(get(QStringLiteral("typestuff"))->isHidden());
    // A borderless choice box is the multiple-choice look. The fill-in test below expects a boxed
    // frame instead.
    EXPECT_EQ(box(1)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(focus(), get(QStringLiteral("NextButton")));
    // Unshuffled, the shown question must equal the bank record it came from.
    EXPECT_TRUE(quiz_state.current_question == question_bank(1));
}

TEST_F(quiz_window, a_choice_of_spaces_is_empty)
{
    // A choice made only of spaces counts as empty, so it is neither counted nor shown.
    show(record_of("multi_answer", {{"one", 1}, {"two", 0}, {"   ", 0}}));
    EXPECT_EQ(quiz_state.choice_count, 2);
    EXPECT_TRUE(toggle(3)->isHidden());
    EXPECT_TRUE(box(3)->isHidden());
}

TEST_F(quiz_window, shuffling_moves_only_the_shown_choices_and_leaves_the_bank_record)
{
    const question_record record = record_of("multi_answer", {{"a", 1}, {"b", 0}, {"c", 0}});
    std::set<QString> firsts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Each seed fixes the random source for one round, so every shuffle in this loop can be
        // repeated.
        const seeded by(seed);
        show(record, true);
        const question_record& shown = quiz_state.current_question;
        std::multiset<QString> texts;
        for (int i = 1; i <= 3; ++i) {
            texts.insert(shown.choice_text(i));
            // Correctness has to travel with the text: whichever slot "a" lands in is marked
            // correct, and the others are not.
            EXPECT_EQ(shown.choice_correct(i), shown.choice_text(i) == u"a" ? 1 : 0);
            EXPECT_EQ(box(i)->toPlainText(), shown.choice_text(i));
        }
        EXPECT_EQ(texts, (std::multiset<QString>{"a", "b", "c"}));
        for (int i = 4; i <= 6; ++i)
            EXPECT_TRUE(shown.choice_text(i).isEmpty());
        // Shuffling works on the shown copy, so the bank record itself must stay in its original
        // order.
        EXPECT_TRUE(question_bank(1) == record);
        firsts.insert(shown.choice_text(1));
    }
    // With these 40 seeds, each of the three choices comes first at least once. That shows the
    // shuffle really moves choices and does not just rotate two of them.
    EXPECT_EQ(firsts.size(), 3u) << "over 40 seeds every choice came first at least once";
}

TEST_F(quiz_window, a_fill_in_question_shows_a_bordered_empty_typing_box_with_the_focus)
{
    // Shuffling is requested, but a single choice has nowhere to move, so the shown question must
    // still equal the bank record.
    show(record_of("fill_in_the_blank", {{"ipx routing", 1}}), true);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(box(i)->isHidden(), i != 1) << i;
        EXPECT_TRUE(toggle(i)->isHidden()) << i;
    }
    // The fill-in look: the one typing box has a frame and starts empty rather than showing the
    // answer, and the focus goes to it so typing can begin at once.
    EXPECT_EQ(box(1)->frameShape(), QFrame::Box);
    EXPECT_TRUE(box(1)->toPlainText().isEmpty());
    EXPECT_FALSE(get(QStringLiteral("typestuff"))->isHidden());
    EXPECT_EQ(get<QLabel>(QStringLiteral("Directions"))->text(),
              text_of("quest.Directions#fill_in"));
    EXPECT_EQ(focus(), box(1));
    EXPECT_TRUE(quiz_state.current_question == question_bank(1)) << "one choice never moves";
}

TEST_F(quiz_window, the_fill_in_test_reads_the_type_in_any_case)
{
    // Across these cases, the type counts as fill-in regardless of letter case ("FiLl_in",
    // "FILL"). "fil", an empty type and a multiple-choice type do not count.
    for (auto [type, fill] :
         std::initializer_list<std::pair<const char*, bool>>{{"FiLl_in", true},
                                                             {"FILL", true},
                                                             {"fil", false},
                                                             {"", false},
                                                             {"multi_answer", false}}) {
        show(record_of(type, {{"x", 1}, {"y", 0}}));
        EXPECT_EQ(!get(QStringLiteral("typestuff"))->isHidden(), fill) << type;
        EXPECT_EQ(toggle(1)->isHidden(), fill) << type;
    }
}

TEST_F(quiz_window, a_multiple_choice_question_after_a_fill_in_one_restores_the_boxes)
{
    show(record_of("multi_answer", {{"a", 1}, {"b", 0}}));
    // Pressing two toggles and typing into the fill-in box leaves state behind. Showing the next
    // multiple-choice question has to clear all of it: frame, text, toggles and the typing hint.
    click(toggle(1));
    click(toggle(2));
    show(record_of("fill_in_the_blank", {{"ip routing", 1}}));
    type_text(box(1), QStringLiteral("typed"));
    show(record_of("multi_answer", {{"c", 1}, {"d", 0}, {"e", 0}}));
    EXPECT_EQ(box(1)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box(1)->toPlainText(), QStringLiteral("c"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(toggle(i)->is_pressed()) << i;
    EXPECT_TRUE(get(QStringLiteral("typestuff"))->isHidden());
}

TEST_F(quiz_window, attachment_buttons_follow_the_file_names)
{
    question_record r = record_of("multi_answer", {{"a", 1}, {"b", 0}});
    // Each of the three diagram and exhibit slots has its own button, which shows only when that
    // slot names a file. Here only diagram 2 and exhibit 3 should appear.
    r.diagram_file(2) = QStringLiteral("second.gif");
    r.exhibit_file(3) = QStringLiteral("third.txt");
    r.clue_text = QStringLiteral("Think of areas.");
    show(r);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(get(QStringLiteral("diagrambutton_%1").arg(i))->isHidden(), i != 2) << i;
        EXPECT_EQ(get(QStringLiteral("exhibitbutton_%1").arg(i))->isHidden(), i != 3) << i;
    }
    EXPECT_FALSE(get(QStringLiteral("cluebutton"))->isHidden());
    // Text made only of spaces counts as no clue and no file, so both buttons hide again.
    r.clue_text = QStringLiteral("  ");
    r.diagram_file(2) = QStringLiteral(" ");
    show(r);
    EXPECT_TRUE(get(QStringLiteral("cluebutton"))->isHidden());
    EXPECT_TRUE(get(QStringLiteral("diagrambutton_2"))->isHidden());
}

TEST_F(quiz_window, the_clue_button_shows_the_clue_in_a_plain_message)
{
    question_record r = record_of("multi_answer", {{"a", 1}, {"b", 0}});
    // The markup is there to show that the clue is passed on unchanged, not rendered. The message
    // records exactly the same text, tags included.
    r.clue_text = QStringLiteral("<b>Think</b> of areas.");
    show(r);
    // The answerer notes each modal window that comes up, by name and text, and closes it so the
    // click returns.
    modal_answerer answers;
    click(get(QStringLiteral("cluebutton")));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].name, QStringLiteral("clue_box"));
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("<b>Think</b> of areas."));
}

TEST_F(quiz_window, text_grows_with_the_window_by_the_smaller_ratio_and_stays_legible)
{
    show(record_of("multi_answer", {{"a", 1}, {"b", 0}}));
    QWidget* w = quest().loaded_window();
    const QSize design = w->size();
    struct font_of {
        const char* control;
        double points; // at the design size
    };
    const font_of fonts[] = {
        {"Q1", 12}, {"abox_2", 9.75}, {"NextButton", 8.25}, {"Directions", 9.75}};
    // The scale is the smaller of the two size ratios, with a floor. A font never drops below its
    // design size or 6 points, whichever is smaller. At half size, Q1 goes from 12 to 6, and
    // NextButton's 4.125 is raised to 6.
    auto expect_scaled = [&](double scale, const char* what) {
        for (const font_of& f : fonts)
            EXPECT_NEAR(get(QString::fromLatin1(f.control))->font().pointSizeF(),
                        std::max(f.points * scale, std::min(f.points, 6.0)), 0.05)
                << what << ": " << f.control;
        EXPECT_TRUE(get(QStringLiteral("NextButton"))->font().bold()) << what;
    };
    struct row {
        double width, height, scale;
        const char* what;
    };
    // For {3, 2} the smaller ratio is 2. For {2, 1} it is 1, so making the window only wider
    // leaves the fonts unchanged.
    for (const row& r :
         {row{2, 2, 2, "twice the size"}, row{3, 2, 2, "wider still"}, row{2, 1, 1, "wider only"},
          row{0.5, 0.5, 0.5, "half the size"}, row{1, 1, 1, "back to the design size"}}) {
        w->resize(QSize(qRound(design.width() * r.width), qRound(design.height() * r.height)));
        expect_scaled(r.scale, r.what);
    }
    // Maximised, where the window system can do it. A window manager answers
    // the resizes above one by one, so the window is taken as maximised only
    // once it fills the screen.
    const QRect room = w->screen()->availableGeometry();
    w->showMaximized();
    if (wait_for(
            [&] {
                const QRect frame = w->frameGeometry();
                // The window counts as maximised once its frame covers at least 19/20 of the
                // available screen. If that does not happen within 2000 ms, the maximised checks
                // are skipped.
                return frame.width() >= room.width() * 19 / 20 &&
                       frame.height() >= room.height() * 19 / 20;
            },
            2000)) {
        // The expected scale is worked out from the size the window actually reached, since the
        // window system chooses that size.
        const double scale =
            std::min(w->width() / double(design.width()), w->height() / double(design.height()));
        const double q1 = get(QStringLiteral("Q1"))->font().pointSizeF();
        EXPECT_NEAR(q1, 12 * scale, 0.1) << "maximised";
        if (on_real_desktop()) {
            // A Q1 above 18 points means a scale of more than 1.5 from its 12-point design size.
            EXPECT_GT(q1, 18) << "maximised on a 1280 x 1024 screen";
        }
    }
}

TEST_F(quiz_window, the_question_box_passes_the_focus_to_next)
{
    show(record_of("fill_in_the_blank", {{"ip routing", 1}}));
    ASSERT_EQ(focus(), box(1));
    // Clicking the question text must not keep the focus there. It moves to NEXT, even away from
    // the fill-in box.
    click(get(QStringLiteral("Q1")));
    EXPECT_EQ(focus(), get(QStringLiteral("NextButton")));
}

TEST_F(quiz_window, typing_into_the_first_choice_changes_only_what_it_shows)
{
    show(record_of("multi_answer", {{"a", 1}, {"b", 0}}));
    // Only the first choice box can be typed into, because it doubles as the fill-in box. The
    // other five are read-only.
    EXPECT_FALSE(box(1)->isReadOnly());
    for (int i = 2; i <= 6; ++i)
        EXPECT_TRUE(box(i)->isReadOnly()) << i;
    type_text(box(1), QStringLiteral("xyz"));
    EXPECT_NE(box(1)->toPlainText(), QStringLiteral("a"));
    // What is typed changes only the widget. The shown question's first choice keeps its text.
    EXPECT_EQ(quiz_state.current_question.choice_text(1), QStringLiteral("a"));
    // Tab moves on instead of typing a tab.
    box(1)->setFocus();
    QTest::keyClick(box(1), Qt::Key_Tab);
    EXPECT_FALSE(box(1)->toPlainText().contains(u'\t'));
    EXPECT_NE(focus(), box(1));
}

TEST_F(quiz_window, next_answers_to_its_access_key)
{
    show(record_of("multi_answer", {{"a", 1}, {"b", 0}}));
    const int before = quiz_state.question_count;
    // The access key works only in the active window, so the test waits for activation before
    // pressing Alt+N.
    quest().loaded_window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(quest().loaded_window()));
    QTest::keyClick(focus(), Qt::Key_N, Qt::AltModifier);
    // An access key presses the button visibly, and clicks it a moment later.
    QTest::qWait(300);
    // Moving on by one question shows that the delayed click ran NEXT's procedure.
    EXPECT_EQ(quiz_state.question_count, before + 1);
}

TEST_F(quiz_window, controls_follow_the_window_size)
{
    QWidget* w = quest().loaded_window();
    QWidget* next = get(QStringLiteral("NextButton"));
    const QRect before = next->geometry();
    // The window grows to 3/2 in each direction, and the tolerances cover pixel rounding. For
    // example, an x of 100 must land within 1 of 150.
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    EXPECT_NEAR(next->x(), before.x() * 1.5, 1);
    EXPECT_NEAR(next->height(), before.height() * 1.5, 2);
}

TEST_F(quiz_window, past_the_last_question_nothing_changes_and_the_test_ends)
{
    // This starts one question before the end, so the first show_quest shows the quiz's last
    // question and the second one goes past it.
    quiz_state.question_count = quiz_state.questions_per_quiz - 1;
    quest().show_quest();
    const QString shown = get<QPlainTextEdit>(QStringLiteral("Q1"))->toPlainText();
    QString during;
    modal_answerer answers;
    // This runs while the result box is up. At that point the last question must still be shown,
    // and the count must equal the quiz's length.
    answers.on_modal = [&](QWidget*) {
        during = control<QPlainTextEdit>(quest(), QStringLiteral("Q1"))->toPlainText();
        EXPECT_EQ(quiz_state.question_count, built_in_bank().per_quiz);
    };
    quest().show_quest();
    ASSERT_EQ(answers.seen.size(), 1u);
    // Going past the end brings up only the result box, and nothing else.
    EXPECT_EQ(answers.seen[0].name, QStringLiteral("result_box"));
    EXPECT_EQ(during, shown);
}

namespace {

// The height that the text of a choice box takes, laid out at the box's
// width in its font, against the height the box shows.
struct text_fit {
    double needed;
    int shown;
};
text_fit fit_of(QPlainTextEdit* box)
{
    QTextDocument* doc = box->document();
    // The margin applies at both the top and the bottom, so it is counted twice. Each block's
    // laid-out height at the box's width is then added to it.
    double needed = 2 * doc->documentMargin();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        needed += doc->documentLayout()->blockBoundingRect(b).height();
    // The viewport height is the room the box actually shows its text in, without its frame.
    return {needed, box->viewport()->height()};
}

} // namespace

// The built-in bank, each quiz in bank order.
TEST(quiz_order, each_quiz_asks_its_records_in_turn_and_shows_their_buttons_and_choices_whole)
{
    // For these records, the first diagram button and the first exhibit button must both show.
    const std::set<int> with_both{12, 13, 14, 15, 16, 17, 18, 54};
    for (int quiz = 1; quiz <= 4; ++quiz) {
        program_run run;
        run.start_quiz(program_run::options::in_bank_order(quiz));
        const forms::form& quest = run.the_app().quest;
        const int n = built_in_bank().per_quiz;
        for (int p = 1; p <= n; ++p) {
            const int record = quiz_state.current_index;
            // In bank order the quizzes interleave four apart: position p of quiz q is record
            // (p-1)*4+q. For example, quiz 2 at position 3 is record 10.
            ASSERT_EQ(record, (p - 1) * 4 + quiz);
            EXPECT_EQ(control<QLabel>(quest, QStringLiteral("qid"))->text(), number_text(record));
            EXPECT_EQ(!control(quest, QStringLiteral("diagrambutton_1"))->isHidden(),
                      !question_bank(record).diagram_file(1).isEmpty());
            EXPECT_EQ(!control(quest, QStringLiteral("exhibitbutton_1"))->isHidden(),
                      !question_bank(record).exhibit_file(1).isEmpty());
            if (with_both.count(record)) {
                EXPECT_FALSE(control(quest, QStringLiteral("diagrambutton_1"))->isHidden());
                EXPECT_FALSE(control(quest, QStringLiteral("exhibitbutton_1"))->isHidden());
            }
            // No record in the built-in bank has a clue or a second or third attachment, so these
            // buttons must stay hidden.
            for (const char* name : {"cluebutton", "diagrambutton_2", "diagrambutton_3",
                                     "exhibitbutton_2", "exhibitbutton_3"})
                EXPECT_TRUE(control(quest, QString::fromLatin1(name))->isHidden())
                    << name << ' ' << record;
            for (int i = 1; i <= 6; ++i) {
                auto* box = control<QPlainTextEdit>(quest, QStringLiteral("abox_%1").arg(i));
                // Hidden slots are skipped, and so is the fill-in box, which shows typing rather
                // than choice text.
                if (box->isHidden() || is_fill_in(quiz_state.current_question.question_type))
                    continue;
                const text_fit fit = fit_of(box);
                EXPECT_LE(fit.needed, fit.shown) << "record " << record << " choice " << i;
            }
            // NEXT is pressed only between questions. The single press after the loop goes past
            // the end and has to bring up exactly one modal window.
            if (p < n)
                run.next();
        }
        modal_answerer answers;
        run.next();
        ASSERT_EQ(answers.seen.size(), 1u);
    }
}

TEST_F(quiz_window, a_typed_answer_is_judged_on_exactly_what_was_typed)
{
    struct row {
        const char16_t* typed;
        bool right;
    };
    // Case and outer spaces are ignored. A no-break space, a doubled inner space or a shortened
    // answer still make the answer wrong.
    for (const row& r :
         {row{u"ip ospf priority 50", true}, row{u"  IP OSPF Priority 50   ", true},
          row{u"ip ospf priority\u00a050", false}, row{u"\u00a0ip ospf priority 50", false},
          row{u"ip ospf priority  50", false}, row{u"ip ospf priority 5", false}}) {
        const QString typed = QString::fromUtf16(r.typed);
        show(record_of("fill_in_the_blank", {{"ip ospf priority 50", 1}}));
        type_text(box(1), typed);
        // toRawText keeps no-break spaces, which toPlainText turns into plain spaces. This
        // confirms that the no-break cases really reached the box.
        ASSERT_EQ(box(1)->document()->toRawText(), typed);
        click(get(QStringLiteral("NextButton")));
        // A right answer is recorded as 1 and a wrong one as 99.
        EXPECT_EQ(quiz_state.answer_result, r.right ? 1 : 99) << typed.toStdString();
    }
    // A line break typed after the answer, or inside it, makes it wrong.
    for (int at : {19, 7}) {
        show(record_of("fill_in_the_blank", {{"ip ospf priority 50", 1}}));
        type_text(box(1), QStringLiteral("ip ospf priority 50"));
        QTextCursor cursor = box(1)->textCursor();
        cursor.setPosition(at);
        box(1)->setTextCursor(cursor);
        QTest::keyClick(box(1), Qt::Key_Return);
        ASSERT_EQ(box(1)->blockCount(), 2);
        click(get(QStringLiteral("NextButton")));
        EXPECT_EQ(quiz_state.answer_result, 99) << at;
    }
}
