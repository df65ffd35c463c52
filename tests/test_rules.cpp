// The quiz's rules as plain functions: numbers, percentages, the gauge,
// judging, the shuffles and the texts.

#include "bank_figures.h"
#include "program_texts.h"
#include "quiz_rules.h"
#include "random_source.h"
#include "records.h"
#include "scoped.h"
#include "verdicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

using namespace examdeck;
using namespace examdeck::testing;
using namespace Qt::StringLiterals;

namespace {

// Tests the quiz's rule functions directly: number and score texts, truncated percentages, gauge
// height and visibility, judging of chosen and typed answers, the shuffles, the answer and spoken
// texts, the result message and the state a new quiz starts from. flags turns a list of 1-based
// positions into a flags6 with those entries set, and quiz_length reads the quiz length from the
// built-in bank. Tests that draw random numbers set the seed through a scoped seeded object before
// randomize, so their draws can be replayed. Texts are compared with pieces built by text_of,
// score_figure and percent_figure rather than spelled out in full.
flags6 flags(std::initializer_list<int> on)
{
    flags6 f;
    for (int i : on)
        f(i) = true;
    return f;
}

// A quiz's length, as the built-in bank makes it.
int quiz_length()
{
    return built_in_bank().per_quiz;
}

} // namespace

// Non-negative numbers get a leading space, and a negative number has its minus sign in that
// place, so " 7" and "-3" are the same width.
TEST(number_text, puts_a_space_before_zero_and_positive_numbers)
{
    EXPECT_EQ(number_text(7), QStringLiteral(" 7"));
    EXPECT_EQ(number_text(0), QStringLiteral(" 0"));
    EXPECT_EQ(number_text(1000), QStringLiteral(" 1000"));
    EXPECT_EQ(number_text(-3), QStringLiteral("-3"));
}

TEST(score_text, writes_right_over_answered)
{
    // score_text must agree with score_figure for a first answer right or wrong and for a mid-quiz
    // score.
    for (auto [right, answered] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{29, 50}})
        EXPECT_EQ(score_text(right, answered), score_figure(right, answered));
}

TEST(whole_percent, is_exact_and_truncated)
{
    struct row {
        int right, count, percent;
    };
    // The percent is right*100/count truncated. 55/70 is about 78.6 and gives 78, 2/3 gives 66,
    // 8/75 is about 10.7 and gives 10, and a count of 0 gives 0.
    for (const row& r : std::initializer_list<row>{{29, 50, 58},
                                                   {55, 70, 78},
                                                   {69, 70, 98},
                                                   {70, 70, 100},
                                                   {1, 3, 33},
                                                   {2, 3, 66},
                                                   {0, 1, 0},
                                                   {8, 75, 10},
                                                   {0, 70, 0},
                                                   {0, 0, 0}})
        EXPECT_EQ(whole_percent(r.right, r.count), r.percent) << r.right << '/' << r.count;
}

TEST(gauge, shows_the_share_of_wrong_answers)
{
    struct row {
        int right, count;
        double full, height;
        bool visible;
    };
    // The height is full*(count-right)/count, so 1 of 3 on 1815 gives 1210. All right hides the
    // bar. Heights of 18.15 and 9.075 are also hidden while 1815/70, about 25.9, is shown, so a
    // very thin bar is not drawn.
    for (const row& r : std::initializer_list<row>{{1, 1, 1815, 0, false},
                                                   {0, 1, 1815, 1815, true},
                                                   {1, 3, 1815, 1210, true},
                                                   {69, 70, 1815, 1815.0 / 70, true},
                                                   {99, 100, 1815, 18.15, false},
                                                   {199, 200, 1815, 9.075, false},
                                                   {29, 50, 3630, 3630.0 * 21 / 50, true}}) {
        const gauge_bar bar = gauge_for(r.right, r.count, r.full);
        EXPECT_DOUBLE_EQ(bar.height, r.height) << r.right << '/' << r.count;
        EXPECT_EQ(bar.visible, r.visible) << r.right << '/' << r.count;
    }
}

TEST(judging, multiple_choice_needs_exactly_the_correct_toggles)
{
    const question_record q = multiple_choice({{u"a", 0}, {u"b", 1}, {u"c", 0}, {u"d", 1}});
    const flags6 shown = flags({1, 2, 3, 4});
    struct row {
        std::initializer_list<int> pressed;
        bool right;
    };
    // Choices 2 and 4 are correct. Only exactly {2, 4} passes: a missing choice, an extra choice,
    // none pressed or all pressed each fail.
    for (const row& r : std::initializer_list<row>{
             {{2, 4}, true}, {{2}, false}, {{2, 3, 4}, false}, {{}, false}, {{1, 2, 3, 4}, false}})
        EXPECT_EQ(judge_choices(flags(r.pressed), shown, q), r.right);
    // Hidden toggles are not looked at, pressed or not.
    EXPECT_TRUE(judge_choices(flags({2, 4, 5, 6}), shown, q));
}

TEST(judging, typed_answers_ignore_case_and_outer_spaces_only)
{
    const question_record q = fill_in({u"ipx routing"});
    // Only spaces at the ends are trimmed and case is ignored. Tabs and line breaks count as
    // characters, and a doubled inner space fails.
    expect_verdicts([&](const QString& typed) { return judge_typed(typed, q); },
                    {{u"ipx routing", true},
                     {u"IPX Routing", true},
                     {u"   ipx routing  ", true},
                     {u"ipx  routing", false},
                     {u"ipxrouting", false},
                     {u"ipx routing\n", false},
                     {u"ipx\nrouting", false},
                     {u"\tipx routing", false},
                     {u"", false},
                     {u"   ", false},
                     {u"ipx", false}});
}

TEST(judging, every_non_empty_answer_of_a_fill_in_question_is_accepted)
{
    const question_record q = fill_in({u"one", u"Two", u" three ", u"four"});
    // Every listed answer is accepted. The choice's own outer spaces are trimmed too, so " three "
    // matches "three".
    for (const char16_t* typed : {u"ONE", u"two", u"three", u"Four "})
        EXPECT_TRUE(judge_typed(QString::fromUtf16(typed), q));
    // An empty or blank choice never accepts an empty answer.
    const question_record blank = fill_in({u"  "});
    EXPECT_FALSE(judge_typed(QString(), blank));
    EXPECT_FALSE(judge_typed(QStringLiteral(" "), blank));
}

TEST(shuffles, question_order_is_a_permutation_of_the_quiz_and_touches_nothing_else)
{
    question_order_t order;
    // Slot 0 and every slot past the quiz length are set to 1000+i, so any write outside 1..n
    // shows up.
    for (int i = 0; i <= 200; ++i)
        order(i) = static_cast<int16>(1000 + i);
    const int n = quiz_length();
    for (int i = 1; i <= n; ++i)
        order(i) = static_cast<int16>(i);
    const seeded by(42);
    randomize();
    shuffle_question_order(order, n, random_float);
    std::set<int> seen;
    // n distinct values from 1 to n prove that slots 1..n were only permuted.
    for (int i = 1; i <= n; ++i)
        seen.insert(order(i));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), n);
    EXPECT_EQ(order(0), 1000);
    for (int i = n + 1; i <= 200; ++i)
        EXPECT_EQ(order(i), 1000 + i);
}

TEST(shuffles, partner_stays_in_range_for_draws_at_the_edges)
{
    // The edge draws include 1.0, which must still pick a partner in 1..3. Only the first three
    // entries may move.
    for (float r : {0.0f, 0.5f, 0.99999994f, 1.0f}) {
        permutation6 order;
        for (int i = 1; i <= 6; ++i)
            order(i) = static_cast<int16>(i);
        shuffle_choices(order, 3, [r] { return r; });
        // A multiset catches both a duplicated entry and a value outside 1..3.
        std::multiset<int> first(&order(1), &order(1) + 3);
        EXPECT_EQ(first, (std::multiset<int>{1, 2, 3})) << r;
        EXPECT_EQ(order(4), 4);
        EXPECT_EQ(order(5), 5);
        EXPECT_EQ(order(6), 6);
    }
    // The partner comes from the whole range at every step: with draws that
    // always pick the last entry, each step swaps with entry 3:
    // 1 2 3 -> 3 2 1 -> 3 1 2 -> 3 1 2.
    permutation6 order;
    for (int i = 1; i <= 6; ++i)
        order(i) = static_cast<int16>(i);
    shuffle_choices(order, 3, [] { return 0.9f; });
    EXPECT_EQ(order(1), 3);
    EXPECT_EQ(order(2), 1);
    EXPECT_EQ(order(3), 2);
}

TEST(shuffles, display_order_moves_texts_with_their_flags)
{
    const question_record bank = multiple_choice({{u"a", 0}, {u"b", 1}, {u"c", 0}});
    permutation6 order;
    const int16 perm[6] = {3, 1, 2, 4, 5, 6};
    for (int i = 1; i <= 6; ++i)
        order(i) = perm[i - 1];
    // Shown slot i takes bank choice order(i) with its correct flag. Slot 1 gets "c", slot 2 gets
    // "a" (flag 0) and slot 3 gets "b" (flag 1), and the question text is kept.
    const question_record shown = in_display_order(bank, order);
    EXPECT_EQ(shown.choice_text(1), QStringLiteral("c"));
    EXPECT_EQ(shown.choice_text(3), QStringLiteral("b"));
    EXPECT_EQ(shown.choice_correct(3), 1);
    EXPECT_EQ(shown.choice_correct(2), 0);
    EXPECT_EQ(shown.question_text, bank.question_text);
}

TEST(random_source, a_seed_replays_the_draws_and_clock_seeds_differ)
{
    {
        // Calling randomize again under the same seed must replay the same two draws.
        const seeded by(7);
        randomize();
        const float a = random_float(), b = random_float();
        randomize();
        EXPECT_EQ(random_float(), a);
        EXPECT_EQ(random_float(), b);
    }
    // The clock, the only test that seeds from it.
    const seeded by(seed_source{});
    randomize();
    const float c = random_float();
    randomize();
    const float d = random_float();
    // Two clock-seeded randomize calls must give different first draws, and every draw must lie in
    // [0, 1).
    EXPECT_NE(c, d);
    for (int i = 0; i < 10000; ++i) {
        const float r = random_float();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(answer_text, right_multiple_choice_lists_letters_and_choices_in_display_order)
{
    question_record q =
        multiple_choice({{u"Area 0", 0}, {u"Area 1", 1}, {u"Area 2", 0}, {u"Area 3", 1}});
    q.question_text = QStringLiteral("Which areas?\r\nPick two.");
    q.explanation = QStringLiteral("Line one.\r\nLine two.");
    // The text is the verdict line, the label with the correct letters, a blank line, the
    // question, each choice as "A.)  text", a blank line, then the explanation and a final CRLF.
    EXPECT_EQ(answer_text(q, true, flags({1, 2, 3, 4})),
              text_of("words.right") + u"\r\n"_s + text_of("words.the_answers") +
                  u" B D\r\n\r\nWhich areas?\r\nPick two.\r\n"
                  u"A.)  Area 0\r\nB.)  Area 1\r\nC.)  Area 2\r\nD.)  Area 3\r\n\r\n"
                  u"Line one.\r\nLine two.\r\n"_s);
}

TEST(answer_text, wrong_fill_in_shows_the_first_accepted_answer)
{
    question_record q = fill_in({u"show ipx route", u"sh ipx route"});
    q.explanation = QStringLiteral("It shows the table.");
    q.answer_note = QStringLiteral("Note.");
    // A fill-in question shows only the first accepted answer, right after the label with no
    // letter and no space. The explanation and the note are joined by one CRLF.
    EXPECT_EQ(answer_text(q, false, flags({})),
              text_of("words.wrong") + u"\r\n"_s + text_of("words.the_correct_answers") +
                  u"show ipx route\r\n\r\nType the command.\r\n\r\n"
                  u"It shows the table.\r\nNote."_s);
}

TEST(answer_text, empty_explanation_and_note_end_with_one_line_break)
{
    const question_record q = multiple_choice({{u"x", 1}, {u"y", 0}});
    // With no explanation or note, the text after the choices is a blank line and one more CRLF.
    EXPECT_EQ(answer_text(q, false, flags({1, 2})),
              text_of("words.wrong") + u"\r\n"_s + text_of("words.the_correct_answers") +
                  u" A\r\n\r\nWhich are right?\r\nA.)  x\r\nB.)  y\r\n\r\n\r\n"_s);
}

TEST(spoken_texts, a_question_says_its_place_the_score_so_far_and_how_it_is_answered)
{
    question_record two_lines =
        multiple_choice({{u"Area 0", 0}, {u"Area 1", 1}, {u"  ", 0}, {u"Area 3", 1}});
    two_lines.question_text = QStringLiteral("Which areas?\r\nPick two");
    const question_record one = multiple_choice({{u"Only", 1}});
    const question_record typed = fill_in({u"show ip route"});
    const int n = quiz_length();
    // The score so far is left out while nothing is answered. The question's line break becomes a
    // space, and a period is added at the end. The blank third choice is not counted, so four
    // choices are announced as three, and fill-in uses 0.
    auto place = [&](int number) { return spoken_place(number, n); };
    const auto so_far = spoken_score_so_far;
    const QString three_choices = spoken_how_answered(3);
    struct row {
        const question_record& question;
        int number, right, answered;
        QString spoken;
    } rows[] = {
        {two_lines, 1, 0, 0, place(1) + u"Which areas? Pick two. "_s + three_choices},
        {two_lines, 3, 2, 2,
         place(3) + so_far(2, 2, 100) + u"Which areas? Pick two. "_s + three_choices},
        {one, 2, 0, 1,
         place(2) + so_far(0, 1, 0) + u"Which are right? "_s + spoken_how_answered(1)},
        {typed, 5, 1, 4,
         place(5) + so_far(1, 4, 25) + u"Type the command. "_s + spoken_how_answered(0)},
    };
    for (const row& r : rows)
        EXPECT_EQ(question_announcement(r.question, r.number, n, r.right, r.answered), r.spoken);
}

TEST(spoken_texts, the_answer_window_says_the_verdict_the_correct_answers_and_the_explanation)
{
    question_record choices =
        multiple_choice({{u"Area 0", 0}, {u"Area 1", 1}, {u"Area 2", 0}, {u"Area 3.", 1}});
    choices.explanation = QStringLiteral("Line one.\r\nLine two");
    question_record typed = fill_in({u"show ipx route", u"sh ipx route"});
    typed.explanation = QStringLiteral("It shows the table.");
    typed.answer_note = QStringLiteral("Note.");
    // Each correct choice is spoken as "letter, text." without doubling a period already there.
    // Explanation lines become sentences, and a fill-in question speaks its first answer, its
    // explanation and its note.
    EXPECT_EQ(answer_announcement(choices, true),
              text_of("words.right") + u' ' + text_of("words.the_answers") +
                  u"B, Area 1. D, Area 3. Line one. Line two."_s);
    EXPECT_EQ(answer_announcement(typed, false),
              text_of("words.wrong") + u' ' + text_of("words.the_correct_answers") +
                  u"show ipx route. It shows the table. Note."_s);
}

TEST(result_message, states_the_totals_and_the_closing_sentence)
{
    const QString totals = text_of("words.right_total");
    const QString percent = text_of("words.percent_right");
    // 55 of 70 is 78% and not all right. 70 of 70 is 100% and takes the all-right sentence.
    EXPECT_EQ(result_message(55, 70),
              text_of("words.completed") + u"\n\n"_s + totals + score_figure(55, 70) + u'\n' +
                  percent + percent_figure(78) + u"\n\n"_s + text_of("words.not_all_right"));
    EXPECT_EQ(result_message(70, 70),
              text_of("words.completed") + u"\n\n"_s + totals + score_figure(70, 70) + u'\n' +
                  percent + percent_figure(100) + u"\n\n"_s + text_of("words.all_right"));
    EXPECT_TRUE(result_message(69, 70).contains(percent + percent_figure(98) + u'\n'));
    EXPECT_TRUE(result_message(8, 75).contains(totals + score_figure(8, 75) + u'\n' + percent +
                                               percent_figure(10)));
    EXPECT_TRUE(result_message(0, 70).contains(totals + score_figure(0, 70) + u'\n' + percent +
                                               percent_figure(0)));
}

TEST(start_of_a_quiz, takes_every_combination_of_options_after_a_quiz_with_the_opposite_ones)
{
    // A fixed sequence of draws, so that a shuffled order is known.
    auto draws = [] {
        // Each call to draws makes a new generator starting from zero, so both starts see the same
        // sequence. The top 24 bits of the state, divided by 2^24, give a value in [0, 1).
        return [n = 0u]() mutable {
            n = n * 1103515245u + 12345u;
            return static_cast<float>((n >> 8) & 0xFFFFFF) / 16777216.0f;
        };
    };
    quiz_state_t fresh;
    const int n = quiz_length();
    fresh.questions_per_quiz = static_cast<int16>(n);
    // -7 in slot 0 and 1000+i past n check that starting a quiz writes only slots 1..n.
    fresh.question_order(0) = -7;
    for (int i = n + 1; i <= 200; ++i)
        fresh.question_order(i) = static_cast<int16>(1000 + i);

    for (int combination = 0; combination < 16; ++combination) {
        quiz_choice chosen;
        chosen.quiz = static_cast<int16>(combination % 4 + 1);
        // Bits 0 to 3 of combination pick the four options, and combination%4+1 picks the quiz, so
        // all 16 option sets are tried.
        chosen.show_when_wrong = combination & 1;
        chosen.show_when_right = combination & 2;
        chosen.shuffle_questions = combination & 4;
        chosen.shuffle_answers = combination & 8;
        // 5 minus the quiz swaps 1 with 4 and 2 with 3, so the opposite quiz always differs from
        // the chosen one.
        quiz_choice opposite{static_cast<int16>(5 - chosen.quiz), !chosen.show_when_right,
                             !chosen.show_when_wrong, !chosen.shuffle_questions,
                             !chosen.shuffle_answers};
        // The state a finished quiz with the opposite options left behind.
        quiz_state_t before = started_quiz(fresh, opposite, draws());
        before.question_count = static_cast<int16>(n);
        before.right_count = 41;
        before.current_index = 225;
        before.answer_result = answer_wrong;
        before.choice_count = 4;

        const quiz_state_t after = started_quiz(before, chosen, draws());
        SCOPED_TRACE(combination);
        auto flag = [](bool on) { return on ? flag_on : flag_off; };
        EXPECT_EQ(after.chosen_quiz, chosen.quiz);
        EXPECT_EQ(after.quiz_number, chosen.quiz);
        EXPECT_EQ(after.show_when_right, flag(chosen.show_when_right));
        EXPECT_EQ(after.show_when_wrong, flag(chosen.show_when_wrong));
        EXPECT_EQ(after.shuffle_questions, flag(chosen.shuffle_questions));
        EXPECT_EQ(after.shuffle_answers, flag(chosen.shuffle_answers));
        EXPECT_EQ(after.question_count, 0);
        EXPECT_EQ(after.right_count, 0);
        EXPECT_EQ(after.current_index, 0);
        // What the start of a quiz does not touch keeps its value.
        EXPECT_EQ(after.questions_per_quiz, n);
        EXPECT_EQ(after.answer_result, answer_wrong);
        EXPECT_EQ(after.choice_count, 4);

        std::vector<int> order(&after.question_order(1), &after.question_order(1) + n);
        std::vector<int> identity(static_cast<std::size_t>(n));
        std::iota(identity.begin(), identity.end(), 1);
        // Without shuffling, the order must be back at 1..n even when the previous quiz left it
        // shuffled. With shuffling, it must differ from 1..n and sort back to it.
        if (chosen.shuffle_questions) {
            EXPECT_NE(order, identity);
            std::sort(order.begin(), order.end());
        }
        EXPECT_EQ(order, identity);
        EXPECT_EQ(after.question_order(0), -7);
        for (int i = n + 1; i <= 200; ++i)
            ASSERT_EQ(after.question_order(i), 1000 + i);
    }
}
