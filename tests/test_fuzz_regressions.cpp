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
                  "click quest NextButton", "click quest quitquiz", "close message_box"});
}

TEST(fuzz_regressions, a_short_random_run_keeps_every_invariant)
{
    const examdeck::testing::working_directory in_data(QStringLiteral(EXAMDECK_DATA_DIR));
    const outcome result = run_random(20261211, 1500);
    EXPECT_FALSE(result.failed) << result.violation.toStdString();
    EXPECT_GE(result.events, 1500);
}
