// Sequences of user actions that once went wrong, or that guard a rule the
// fuzzer checks, replayed through the real windows with its invariants.

#include "fuzz_driver.h"
#include "scoped.h"

#include <gtest/gtest.h>

using namespace examdeck::fuzz;

namespace {

void expect_sound(std::uint64_t seed, std::initializer_list<const char*> lines)
{
    std::vector<action> list;
    for (const char* line : lines) {
        action a;
        ASSERT_TRUE(action::parse(QString::fromUtf8(line), a)) << line;
        list.push_back(a);
    }
    const examdeck::testing::working_directory in_data(QStringLiteral(EXAMDECK_DATA_DIR));
    const outcome result = replay(seed, list);
    EXPECT_FALSE(result.failed) << result.violation.toStdString();
    EXPECT_EQ(result.events, static_cast<long>(list.size())) << "every action could be performed";
}

} // namespace

TEST(fuzz_actions, are_written_by_name_and_read_back_as_they_were)
{
    using k = action::kind;
    struct row {
        action written;
        const char16_t* line;
    };
    const row rows[] = {
        {{k::click, "quest", "NextButton"}, u"click quest NextButton"},
        {{k::click_text, "quest", "abox_1"}, u"click_text quest abox_1"},
        {{k::click, "theanswer", "Close it"}, u"click theanswer \"Close it\""},
        {{k::key, "quest", "NextButton", {}, Qt::Key_Tab}, u"key quest NextButton Tab"},
        {{k::key, "theanswer", "Closeb", {}, Qt::Key_Escape}, u"key theanswer Closeb Esc"},
        {{k::type, "quest", "abox_1", QString::fromUtf16(u"  a \"b\"\n\tc\\ \u00e9\u0001")},
         u"type quest abox_1 \"  a \\\"b\\\"\\n\\tc\\\\ \u00e9\\u{1}\""},
        {{k::type, "quest", "abox_1", ""}, u"type quest abox_1 \"\""},
        {{k::close, "result_box"}, u"close result_box"},
        {{k::resize, "quest", {}, {}, 640, 480}, u"resize quest 640x480"},
    };
    for (const row& r : rows) {
        const QString line = QString::fromUtf16(r.line);
        EXPECT_EQ(r.written.serialise(), line);
        action read;
        ASSERT_TRUE(action::parse(line, read)) << line.toStdString();
        EXPECT_EQ(read.what, r.written.what) << line.toStdString();
        EXPECT_EQ(read.window, r.written.window) << line.toStdString();
        EXPECT_EQ(read.control, r.written.control) << line.toStdString();
        EXPECT_EQ(read.text, r.written.text) << line.toStdString();
        EXPECT_EQ(read.number, r.written.number) << line.toStdString();
        EXPECT_EQ(read.number2, r.written.number2) << line.toStdString();
    }
    for (const char* bad :
         {"", "press quest NextButton", "click quest", "close", "3\tWelcome\tStart_Quiz\t\t32\t0",
          "key quest NextButton NoSuchKey", "type quest abox_1 \"not closed",
          "type quest abox_1 \"\\q\"", "resize quest 640"}) {
        action read;
        EXPECT_FALSE(action::parse(QString::fromUtf8(bad), read)) << bad;
    }
}

// A diagram hidden by its own Close button must not keep an invisible
// program running once the quiz window is closed from its title bar.
TEST(fuzz_regressions, hidden_diagram_then_quiz_window_closed)
{
    expect_sound(3, {"key Welcome Start_Quiz Space", "click pick_a_quiz random_questions",
                     "click pick_a_quiz answer_when_wrong", "click pick_a_quiz Command1",
                     "click quest NextButton", "click quest NextButton", "click quest NextButton",
                     "click quest diagrambutton_1", "click Diagram Command1", "close quest"});
}

// Quiz 1 in bank order with nothing shuffled and no answer windows: two
// right, four wrong, a typed answer in capitals with outer spaces (right),
// then Quit. The fuzzer judges every answer itself and checks the score,
// the percentage (2 of 3 is 66%, 3 of 7 is 42%) and the result message.
TEST(fuzz_regressions, answers_judged_and_scored_by_the_fuzzer_itself)
{
    expect_sound(1,
                 {"click Welcome Start_Quiz", "click pick_a_quiz answer_when_wrong",
                  "click pick_a_quiz random_questions", "click pick_a_quiz random_answers",
                  "click pick_a_quiz Command1", "click quest QChoice_4", "click quest NextButton",
                  "click quest QChoice_2", "key quest NextButton Space",
                  "key quest NextButton Return", "click quest NextButton", "click quest NextButton",
                  "click quest NextButton", "type quest abox_1 \"  IP OSPF Priority 50  \"",
                  "click quest NextButton", "click quest quitquiz", "close result_box"});
}

// Alt+N presses NEXT and clicks it 100 ms later; Quit Test pressed before
// that click lands takes the focus from NEXT, which lets it go without a
// click. The quiz ends with the shown question not judged (the late click
// lands under the result box and runs nothing): 0 right, 0 per cent, even
// though the right toggle is pressed.
TEST(fuzz_regressions, quit_test_before_a_mnemonics_click_lands_leaves_the_question_unjudged)
{
    expect_sound(1, {"click Welcome Start_Quiz", "click pick_a_quiz answer_when_wrong",
                     "click pick_a_quiz random_questions", "click pick_a_quiz random_answers",
                     "click pick_a_quiz Command1", "click quest QChoice_4", "click quest Q1",
                     "key quest NextButton Alt+N", "click quest quitquiz", "close result_box"});
}

TEST(fuzz_regressions, a_short_random_run_keeps_every_invariant)
{
    const examdeck::testing::working_directory in_data(QStringLiteral(EXAMDECK_DATA_DIR));
    const outcome result = run_random(20261211, 1500);
    EXPECT_FALSE(result.failed) << result.violation.toStdString();
    EXPECT_GE(result.events, 1500);
}
