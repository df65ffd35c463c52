// The built-in question bank: its shape, its invariants and the rules by
// which every reader interprets a record.

#include "question_bank.h"
#include "quiz_rules.h"
#include "verdicts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace examdeck;
using examdeck::testing::expect_verdicts;

namespace {

// One bank for the whole suite: SetUpTestSuite loads it before the first TEST_F of loaded_bank and
// TearDownTestSuite clears it after the last, so those tests read shared globals and must leave
// them as loaded; the plain TESTs in this file load or clear on their own.
class loaded_bank : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { load_bank(); }
    static void TearDownTestSuite() { clear_bank(); }
};

// Counts CR LF pairs, not lone line feeds: "" is 0 lines, "a" is 1, "a\r\nb" is 2, and "a\nb" is
// still 1.
int line_count(const QString& text)
{
    return text.isEmpty() ? 0 : text.count(QStringLiteral("\r\n")) + 1;
}

bool fill_in(const question_record& r)
{
    return is_fill_in(r.question_type);
}

// Adds the six flags as numbers, so it is the count of correct choices only while every flag is 0
// or 1, which the invariants test holds.
int correct_count(const question_record& r)
{
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        n += r.choice_correct(i);
    return n;
}

// Every text field of a record, for the character rules.
QStringList texts_of(const question_record& r)
{
    // Five fields, six choices and three diagram and exhibit pairs: seventeen texts a record,
    // empty ones included, in no order the character test depends on.
    QStringList texts{r.question_text, r.explanation, r.question_type, r.clue_text, r.answer_note};
    for (int i = 1; i <= 6; ++i)
        texts << r.choice_text(i);
    for (int i = 1; i <= 3; ++i)
        texts << r.diagram_file(i) << r.exhibit_file(i);
    return texts;
}

QString choice_list(const question_record& r)
{
    // The separator is U+0001, which the character test allows in no bank text, so two records
    // give the same joined key only when all six choices match slot by slot.
    QStringList list;
    for (int i = 1; i <= 6; ++i)
        list << r.choice_text(i);
    return list.join(QChar(1));
}

// A text on one line of the rendering: line breaks, tabs, other control
// characters, a backslash and trailing spaces are written as escapes, so
// that nothing is invisible.
QString escaped(const QString& text)
{
    QString out;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A backslash is doubled so that a literal backslash and n in the bank, two characters,
        // renders as "\\n" and can't be mistaken for an escaped line feed.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || i >= end)
            out += QStringLiteral("\\u{%1}").arg(int(c), 0, 16);
        else
            out += QChar(c);
    }
    return out;
}

// A text of several lines, one line of it to a line of the rendering.
QString block(const QString& text)
{
    // Split on CR LF only, so each bank line gets its own "  | " line and a lone LF stays inside
    // as \n; an empty text still yields one bare "  | " line, since splitting "" gives one empty
    // piece.
    QString out;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        out += QStringLiteral("  | ") + escaped(line) + u'\n';
    return out;
}

// The loaded bank as a person reads it: every record with its kind,
// question, choices (x marks a correct one), explanation and files.
QString rendering_of_the_bank()
{
    // The header is part of the compared text: changing a word here fails the comparison with the
    // reference until the reference file is replaced as well.
    QString out = QStringLiteral(
        "# The question bank as the program loads it: every record with its kind,\n"
        "# question, choices ([x] marks a correct one), explanation, files, clue and\n"
        "# note (a fill-in record accepts every answer it lists). Line breaks inside a\n"
        "# line, control characters, backslashes and trailing spaces are escaped.\n"
        "# test_bank compares the loaded bank with this file: a change to the bank\n"
        "# shows here as a difference that someone reviews and accepts.\n\n");
    out += QStringLiteral("title: %1\nauthor: %2\nsize: %3\n")
               .arg(escaped(bank_title), escaped(bank_author))
               .arg(bank_size);
    for (int i = 1; i <= bank_size; ++i) {
        const question_record& r = question_bank(i);
        // The "== QID n:" header opens each record; record_at searches back for exactly this
        // prefix to name the record a differing line belongs to.
        out += QStringLiteral("\n== QID %1: %2\nquestion:\n").arg(i).arg(escaped(r.question_type));
        out += block(r.question_text);
        out += QStringLiteral("choices:\n");
        for (int c = 1; c <= 6; ++c) {
            const int16 flag = r.choice_correct(c);
            // A slot is left out only when it has no text and no flag, so a flag on an empty slot
            // still shows; a flag other than 0 or 1 prints as its number, e.g. [2], rather than
            // passing for [x].
            if (r.choice_text(c).isEmpty() && flag == 0)
                continue;
            const QString mark = flag == 0   ? QStringLiteral("[ ]")
                                 : flag == 1 ? QStringLiteral("[x]")
                                             : QStringLiteral("[%1]").arg(flag);
            out += QStringLiteral("  %1 %2 %3\n").arg(c).arg(mark, escaped(r.choice_text(c)));
        }
        if (!r.explanation.isEmpty())
            out += QStringLiteral("explanation:\n") + block(r.explanation);
        // Diagram and exhibit of each slot alternate, slot 1 first; empty names are left out, so a
        // record without files shows neither line.
        for (int f = 1; f <= 3; ++f) {
            if (!r.diagram_file(f).isEmpty())
                out += QStringLiteral("diagram %1: %2\n").arg(f).arg(escaped(r.diagram_file(f)));
            if (!r.exhibit_file(f).isEmpty())
                out += QStringLiteral("exhibit %1: %2\n").arg(f).arg(escaped(r.exhibit_file(f)));
        }
        // Clue and note are written only when present; the invariants test keeps both empty, so
        // for the built-in bank these lines don't appear.
        if (!r.clue_text.isEmpty())
            out += QStringLiteral("clue:\n") + block(r.clue_text);
        if (!r.answer_note.isEmpty())
            out += QStringLiteral("note:\n") + block(r.answer_note);
    }
    return out;
}

// The record a line of a rendering belongs to.
QString record_at(const QStringList& lines, qsizetype line)
{
    // Starts at the given line, clamped to the last line when the index runs past a shorter
    // rendering, and walks back to the nearest record header; mid(3) drops "== " and section keeps
    // what precedes the colon, so "== QID 12: multi_answer" gives "QID 12". An empty list or a
    // line above the first header gives the header text.
    for (qsizetype i = std::min(line, lines.size() - 1); i >= 0; --i)
        if (lines[i].startsWith(QStringLiteral("== QID ")))
            return lines[i].mid(3).section(u':', 0, 0);
    return QStringLiteral("the bank's header");
}

} // namespace

TEST(bank_rules, empty_text_strips_only_spaces)
{
    // Only the ordinary space counts as blank: a tab, CR LF or a no-break space makes a text
    // non-empty.
    expect_verdicts([](const QString& text) { return is_empty_text(text); },
                    {{u"", true},
                     {u"   ", true},
                     {u" a ", false},
                     {u"\t", false},
                     {u"\r\n", false},
                     {u" \u00a0 ", false}});
    // strip_spaces trims spaces at both ends and nothing else, so the tab before the last space
    // stays at the end of the result.
    EXPECT_EQ(strip_spaces(u"  ip routing \t "), QStringView(u"ip routing \t"));
}

TEST(bank_rules, fill_in_test_reads_the_first_four_letters_in_any_case)
{
    // A case-insensitive prefix "fill" at the very start: "fIlLer" passes, "fil" is too short and
    // " fill" fails on its leading space.
    expect_verdicts([](const QString& type) { return is_fill_in(type); },
                    {{u"fill_in_the_blank", true},
                     {u"FILL", true},
                     {u"fIlLer", true},
                     {u"multi_answer", false},
                     {u"fil", false},
                     {u"", false},
                     {u" fill", false}});
}

TEST(bank_rules, quizzes_are_dealt_out_in_turn)
{
    // On these samples the four quizzes take records in turn, record = 4 × (position − 1) + quiz:
    // quiz 1 position 2 is 5, quiz 4 position 57 is 4 × 56 + 4 = 228, the last record.
    EXPECT_EQ(quiz_record(1, 1), 1);
    EXPECT_EQ(quiz_record(1, 2), 5);
    EXPECT_EQ(quiz_record(3, 1), 3);
    EXPECT_EQ(quiz_record(1, 57), 225);
    EXPECT_EQ(quiz_record(4, 57), 228);
}

TEST(bank_rules, questions_per_quiz_is_the_whole_part_of_a_quarter)
{
    // A quarter of the bank rounded down and capped at 200: 230 gives 57, 3 gives 0, 803 gives
    // 200, and 1000 would give 250 but stays 200.
    for (auto [size, expected] : std::initializer_list<std::pair<int, int>>{
             {228, 57}, {230, 57}, {0, 0}, {3, 0}, {4, 1}, {803, 200}, {1000, 200}})
        EXPECT_EQ(questions_for_bank(size), expected) << size;
}

TEST(bank_loader, starts_blank_and_fills_title_records_author_and_size)
{
    // Clearing first makes the test independent of any earlier load; a blank record compares equal
    // to a default question_record.
    clear_bank();
    EXPECT_TRUE(bank_title.isEmpty());
    EXPECT_EQ(bank_size, 0);
    EXPECT_EQ(question_bank(1), question_record{});
    load_bank();
    EXPECT_EQ(bank_title, QStringLiteral("Korvex Quiz 1.3"));
    EXPECT_TRUE(bank_author.endsWith(QStringLiteral("@example.org"))) << bank_author.toStdString();
    EXPECT_EQ(bank_size, 228);
    // Clears at the end so the globals are empty again after this plain test.
    clear_bank();
}

TEST_F(loaded_bank, a_second_load_leaves_the_bank_as_it_was)
{
    // Copies the whole table and the two strings before reloading; equality afterwards shows the
    // loader replaces what is there instead of appending records or keeping stale fields.
    const bank_table first = question_bank;
    const QString title = bank_title, author = bank_author;
    load_bank();
    EXPECT_TRUE(first == question_bank);
    EXPECT_EQ(title, bank_title);
    EXPECT_EQ(author, bank_author);
    EXPECT_EQ(bank_size, 228);
}

TEST_F(loaded_bank, records_outside_the_bank_stay_blank)
{
    EXPECT_EQ(question_bank(0), question_record{});
    // question_bank is read up to index 1000, well past the 228 records; ASSERT stops at the first
    // filled slot instead of reporting hundreds of failures.
    for (int i = 229; i <= 1000; ++i)
        ASSERT_EQ(question_bank(i), question_record{}) << i;
}

TEST_F(loaded_bank, every_record_keeps_the_record_invariants)
{
    for (int i = 1; i <= 228; ++i) {
        SCOPED_TRACE(i);
        const question_record& r = question_bank(i);
        EXPECT_FALSE(is_empty_text(r.question_text));
        EXPECT_TRUE(r.question_type == u"multi_answer" || r.question_type == u"fill_in_the_blank");
        // gap turns true at the first blank choice and stays true, so any non-blank choice after
        // it fails: choices fill slots 1, 2, … with no holes.
        bool gap = false;
        for (int c = 1; c <= 6; ++c) {
            const bool empty = is_empty_text(r.choice_text(c));
            EXPECT_FALSE(gap && !empty) << "choice " << c << " after an empty one";
            gap |= empty;
            EXPECT_TRUE(r.choice_correct(c) == 0 || r.choice_correct(c) == 1);
            if (empty) {
                EXPECT_EQ(r.choice_correct(c), 0);
            }
        }
        // A fill-in record marks only choice 1 correct, although it may list more accepted answers
        // in the later slots.
        if (fill_in(r)) {
            for (int c = 1; c <= 6; ++c)
                EXPECT_EQ(r.choice_correct(c), c == 1 ? 1 : 0);
        } else {
            EXPECT_GE(correct_count(r), 1);
            // At least one choice is wrong, except in a two-choice record, where both may be
            // correct; the composition table has one such record.
            EXPECT_TRUE(correct_count(r) < count_choices(r) || count_choices(r) == 2);
        }
        // Only slot 1 of diagrams and exhibits is used, which is why the later file tests read
        // slot 1 alone.
        for (int d = 2; d <= 3; ++d) {
            EXPECT_TRUE(r.diagram_file(d).isEmpty());
            EXPECT_TRUE(r.exhibit_file(d).isEmpty());
        }
        EXPECT_TRUE(r.clue_text.isEmpty());
        EXPECT_TRUE(r.answer_note.isEmpty());
    }
}

TEST_F(loaded_bank, kinds_and_choices_match_the_composition_table)
{
    // choices -> correct choices -> records
    std::map<int, std::map<int, int>> table;
    // four_answers counts fill-in records with four accepted answers; every other fill-in record
    // must list exactly one.
    int multi = 0, fill = 0, four_answers = 0;
    for (int i = 1; i <= 228; ++i) {
        const question_record& r = question_bank(i);
        if (fill_in(r)) {
            ++fill;
            four_answers += count_choices(r) == 4;
            if (count_choices(r) != 4) {
                EXPECT_EQ(count_choices(r), 1) << i;
            }
        } else {
            ++multi;
            ++table[count_choices(r)][correct_count(r)];
        }
    }
    EXPECT_EQ(multi, 160);
    EXPECT_EQ(fill, 68);
    EXPECT_EQ(four_answers, 1);
    // Row sums: 1 + 15 + 81 + 28 + 35 = 160 multiple-choice records, matching multi above; with 68
    // fill-in records that makes all 228.
    const std::map<int, std::map<int, int>> expected{
        {2, {{2, 1}}},
        {3, {{1, 15}}},
        {4, {{1, 62}, {2, 15}, {3, 4}}},
        {5, {{1, 11}, {2, 9}, {3, 7}, {4, 1}}},
        {6, {{1, 23}, {2, 3}, {3, 4}, {4, 4}, {5, 1}}},
    };
    EXPECT_EQ(table, expected);
}

TEST_F(loaded_bank, each_quiz_matches_its_row_of_the_table_by_quiz)
{
    struct row {
        int records, multi, several_correct, fill, empty_explanation, multi_line, diagram, exhibit;
        bool operator==(const row&) const = default;
    };
    // expected[0] is an unused blank row so the quiz number can index directly; records = multi +
    // fill holds on each row, e.g. 43 + 14 = 57.
    const row expected[5] = {{},
                             {57, 43, 14, 14, 14, 6, 4, 5},
                             {57, 40, 11, 17, 11, 2, 4, 3},
                             {57, 39, 14, 18, 14, 2, 2, 2},
                             {57, 38, 10, 19, 17, 4, 4, 4}};
    // 228 gives 57 per quiz; with records dealt in turn as sampled above, the four quizzes
    // together cover the bank, so the empty explanations 14 + 11 + 14 + 17 = 56 match the
    // zero-line count in the length test and the multi-line questions 6 + 2 + 2 + 4 = 14 match its
    // multi-line total.
    const int per_quiz = questions_for_bank(bank_size);
    for (int q = 1; q <= 4; ++q) {
        row got{};
        for (int p = 1; p <= per_quiz; ++p) {
            const question_record& r = question_bank(quiz_record(q, p));
            ++got.records;
            if (fill_in(r)) {
                ++got.fill;
            } else {
                ++got.multi;
                got.several_correct += correct_count(r) > 1;
            }
            got.empty_explanation += r.explanation.isEmpty();
            // Looks for the line feed alone, where line_count counts CR LF; the character test
            // makes every LF part of a CR LF pair, so both agree.
            got.multi_line += r.question_text.contains(u'\n');
            got.diagram += !r.diagram_file(1).isEmpty();
            got.exhibit += !r.exhibit_file(1).isEmpty();
        }
        EXPECT_TRUE(got == expected[q])
            << "quiz " << q << ": " << got.records << ' ' << got.multi << ' ' << got.several_correct
            << ' ' << got.fill << ' ' << got.empty_explanation << ' ' << got.multi_line << ' '
            << got.diagram << ' ' << got.exhibit;
    }
}

TEST_F(loaded_bank, texts_keep_their_lengths_and_line_counts)
{
    // Minimums start at 1 << 30 so the first record sets them; lengths are in UTF-16 units.
    int shortest_q = 1 << 30, longest_q = 0, shortest_c = 1 << 30, longest_c = 0;
    int shortest_e = 1 << 30, longest_e = 0;
    std::map<int, int> explanation_lines, question_lines;
    int records_with_multi_line_choices = 0;
    for (int i = 1; i <= 228; ++i) {
        const question_record& r = question_bank(i);
        shortest_q = std::min<int>(shortest_q, r.question_text.size());
        longest_q = std::max<int>(longest_q, r.question_text.size());
        ++question_lines[line_count(r.question_text)];
        // An empty explanation lands in the 0-lines bucket, so explanation_lines[0] counts the
        // records without one.
        ++explanation_lines[line_count(r.explanation)];
        if (!r.explanation.isEmpty()) {
            shortest_e = std::min<int>(shortest_e, r.explanation.size());
            longest_e = std::max<int>(longest_e, r.explanation.size());
            // No blank line inside an explanation and none at either end: it neither starts with
            // CR nor ends with LF.
            EXPECT_FALSE(r.explanation.contains(QStringLiteral("\r\n\r\n"))) << i;
            EXPECT_FALSE(r.explanation.startsWith(u'\r') || r.explanation.endsWith(u'\n')) << i;
        }
        bool multi_line_choices = false;
        // Only the filled choices are measured, so the shortest choice of 1 unit is a real choice,
        // not an empty trailing slot.
        for (int c = 1; c <= count_choices(r); ++c) {
            shortest_c = std::min<int>(shortest_c, r.choice_text(c).size());
            longest_c = std::max<int>(longest_c, r.choice_text(c).size());
            if (r.choice_text(c).contains(u'\n')) {
                multi_line_choices = true;
                EXPECT_EQ(line_count(r.choice_text(c)), 2) << i;
            }
        }
        // The one record with two-line choices must be multiple choice with four choices, all of
        // them two lines.
        if (multi_line_choices) {
            ++records_with_multi_line_choices;
            EXPECT_FALSE(fill_in(r));
            EXPECT_EQ(count_choices(r), 4);
            for (int c = 1; c <= 4; ++c)
                EXPECT_TRUE(r.choice_text(c).contains(u'\n')) << i;
        }
    }
    EXPECT_EQ(shortest_q, 12);
    EXPECT_EQ(longest_q, 454);
    EXPECT_EQ(shortest_c, 1);
    EXPECT_EQ(longest_c, 135);
    EXPECT_EQ(shortest_e, 31);
    EXPECT_EQ(longest_e, 791);
    // The buckets sum to 56 + 91 + 50 + 22 + 8 + 1 = 228.
    EXPECT_EQ(explanation_lines,
              (std::map<int, int>{{0, 56}, {1, 91}, {2, 50}, {3, 22}, {4, 8}, {6, 1}}));
    // 214 one-line questions plus the 14 counted below make 228; among the multi-line ones just
    // one has two lines and the longest has six.
    EXPECT_EQ(question_lines[1], 214);
    int multi_line = 0;
    for (auto [lines, n] : question_lines) {
        if (lines > 1) {
            EXPECT_LE(lines, 6);
            multi_line += n;
        }
    }
    EXPECT_EQ(multi_line, 14);
    EXPECT_EQ(question_lines.rbegin()->first, 6);
    EXPECT_EQ(question_lines.count(2), 1u);
    EXPECT_EQ(records_with_multi_line_choices, 1);
}

TEST_F(loaded_bank, characters_are_printable_ascii_but_eight_typographic_apostrophes)
{
    int texts_with_apostrophe = 0;
    for (int i = 1; i <= 228; ++i) {
        for (const QString& text : texts_of(question_bank(i))) {
            SCOPED_TRACE(i);
            // Leading and trailing spaces are rejected in every text, so a trailing-space escape
            // shows in the rendering only once a text breaks this rule.
            EXPECT_FALSE(text.startsWith(u' ') || text.endsWith(u' ')) << text.toStdString();
            bool apostrophe = false;
            for (qsizetype k = 0; k < text.size(); ++k) {
                const char16_t c = text[k].unicode();
                // CR must be followed by LF and LF preceded by CR, so line breaks are CR LF pairs
                // only; U+2019 is the one character allowed outside 32 to 126.
                if (c == u'\r') {
                    EXPECT_TRUE(k + 1 < text.size() && text[k + 1] == u'\n');
                } else if (c == u'\n') {
                    EXPECT_TRUE(k > 0 && text[k - 1] == u'\r');
                } else if (c == 0x2019) {
                    apostrophe = true;
                } else {
                    EXPECT_TRUE(c >= 32 && c <= 126) << "character " << int(c);
                }
            }
            // Counts texts that hold the apostrophe at least once, not occurrences: a text with
            // two counts once.
            texts_with_apostrophe += apostrophe;
        }
    }
    EXPECT_EQ(texts_with_apostrophe, 8);
}

TEST_F(loaded_bank, records_and_question_texts_are_all_different)
{
    // A set catches a repeated question text; the inner loop then compares whole records, some
    // 26,000 pairs.
    QSet<QString> questions;
    for (int i = 1; i <= 228; ++i) {
        EXPECT_FALSE(questions.contains(question_bank(i).question_text)) << i;
        questions.insert(question_bank(i).question_text);
        for (int j = i + 1; j <= 228; ++j)
            EXPECT_FALSE(question_bank(i) == question_bank(j)) << i << ' ' << j;
    }
}

TEST_F(loaded_bank, families_share_choice_lists_and_groups_share_explanations)
{
    std::map<QString, std::vector<int>> lists, explanations;
    for (int i = 1; i <= 228; ++i) {
        // Records are keyed by their whole joined choice list and, when present, their exact
        // explanation; each key collects record numbers in ascending order.
        lists[choice_list(question_bank(i))].push_back(i);
        if (!question_bank(i).explanation.isEmpty())
            explanations[question_bank(i).explanation].push_back(i);
    }
    // Keeps only keys shared by two or more records and checks each group against the given
    // largest size; groups come out in key order, so the test finds {3, 4, 5} by search instead of
    // by position.
    auto groups = [](const std::map<QString, std::vector<int>>& by_text, size_t largest) {
        std::vector<std::vector<int>> found;
        for (const auto& [text, records] : by_text) {
            if (records.size() > 1) {
                EXPECT_LE(records.size(), largest);
                found.push_back(records);
            }
        }
        return found;
    };
    const auto families = groups(lists, 4);
    EXPECT_EQ(families.size(), 13u);
    EXPECT_NE(std::find(families.begin(), families.end(), std::vector<int>{3, 4, 5}),
              families.end());
    const QStringList expected_list{
        QStringLiteral("Generate Type 1-2"), QStringLiteral("Generate Type 3-4"),
        QStringLiteral("Generate Type 5"), QStringLiteral("Generate 0.0.0.0")};
    // Record 3's four choices are checked word for word, so the family {3, 4, 5} shares exactly
    // this list.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(question_bank(3).choice_text(c), expected_list[c - 1]);
    // Shared choice lists belong to multiple-choice records only.
    for (const auto& family : families)
        EXPECT_FALSE(fill_in(question_bank(family.front())));
    // Eight explanations are shared, each by two or three records.
    EXPECT_EQ(groups(explanations, 3).size(), 8u);
}

TEST_F(loaded_bank, diagrams_and_exhibits_are_named_at_their_records)
{
    const std::map<QString, std::set<int>> diagrams{
        {QStringLiteral("isdn-bri.gif"), {12, 13, 14, 15, 16, 17, 18, 54}},
        {QStringLiteral("ospf-abr-asbr.gif"), {57, 58, 59, 60}},
        {QStringLiteral("ospf-multicast.gif"), {24, 25}}};
    const std::map<QString, std::set<int>> exhibits{
        {QStringLiteral("isdn-bri-explained.txt"), {12, 13, 14, 15, 16, 17, 18, 54}},
        {QStringLiteral("ip-summary.txt"), {36, 64, 65, 75}},
        {QStringLiteral("ipx-summary.txt"), {133}},
        {QStringLiteral("ipx-sap-servers.txt"), {137}}};
    std::map<QString, std::set<int>> got_diagrams, got_exhibits;
    // Reads slot 1 only, since slots 2 and 3 stay empty; whole-map equality fails on a file named
    // at an extra record as well as on a missing one.
    for (int i = 1; i <= 228; ++i) {
        if (!question_bank(i).diagram_file(1).isEmpty())
            got_diagrams[question_bank(i).diagram_file(1)].insert(i);
        if (!question_bank(i).exhibit_file(1).isEmpty())
            got_exhibits[question_bank(i).exhibit_file(1)].insert(i);
    }
    EXPECT_EQ(got_diagrams, diagrams);
    EXPECT_EQ(got_exhibits, exhibits);
}

namespace {

// Whether one of the lines holds every one of the words.
bool a_line_holds_all(const QStringList& lines, const QStringList& words)
{
    // True when one single line holds every word as a substring; words spread over two lines don't
    // count. With no words, any non-empty list of lines passes.
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return std::all_of(words.begin(), words.end(),
                           [&](const QString& w) { return line.contains(w); });
    });
}

} // namespace

// The lines of an exhibit file beside the program, without their CR LF.
QStringList exhibit_lines(const QString& name)
{
    QFile file(QStringLiteral(EXAMDECK_DATA_DIR "/") + name);
    // The file is read from the data directory; a file that won't open gives an empty list, which
    // callers treat as a failure through their emptiness checks.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Split on CR LF, so a file with LF-only endings would come back as one long line; the final
    // CR LF leaves an empty last piece, dropped below.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST_F(loaded_bank, exhibits_hold_what_their_questions_rely_on_on_single_lines)
{
    // A question, and words that one line of its exhibit must hold together
    // (or, when absent, that no line holds).
    struct row {
        int qid;
        QStringList together;
        // absent turns the row around: no line of the exhibit may hold the words, e.g. a network
        // number that must not appear.
        bool absent = false;
    };
    const row rows[] = {
        {12, {"U: between the NT1 and the local exchange"}},
        {12, {"LE, local exchange", "ISDN switch"}},
        {13, {"TE2", "without an ISDN interface", "Router B", "Serial0", "needs a TA"}},
        {14, {"B channels: two, 64 kbps each"}},
        {14, {"D channel: one, 16 kbps", "signalling"}},
        {15, {"isdn switch-type basic-ni"}},
        {15, {" isdn spid1 51055510000001 5551000"}},
        {15, {" dialer map ip 10.1.1.2 name RouterC 5552000"}},
        {15, {" dialer-group 1"}},
        {15, {"primary-ni"}, true},
        {16, {"isdn switch-type basic-ni"}},
        {17, {"dialer-list 1 protocol ip permit"}},
        {18, {"R: between a TE2 and its TA"}},
        {54, {" isdn spid1 51055510000001 5551000"}},
        {36, {"R2", "OSPF process 10", "between area 0 and area 1"}},
        {36, {"172.16.32.0/24"}},
        {36, {"172.16.39.0/24"}},
        {36, {"172.16.40.0"}, true},
        {64, {"R2", "area border router between area 0 and area 1"}},
        {64, {"Area 1 holds these eight subnets"}},
        {65, {"10.1.64.0/24"}},
        {65, {"10.1.67.0/24"}},
        {65, {"10.1.68.0"}, true},
        {75, {"R3", "EIGRP autonomous system 100"}},
        {75, {"Serial0 of R3"}},
        {133, {"Router IPX node address: 0060.3e1a.2b4c"}},
        {133, {"Ethernet0: network C0A1", "Ethernet_802.3", "novell-ether, the default"}},
        {133, {"Ethernet0.2: network C0A3"}},
        {133, {"Serial0: network 5E01"}},
        {133, {"Every IPX interface of this router therefore has node 0060.3e1a.2b4c"}},
        {133, {"C0A5"}, true},
        {133, {"none"}, true},
        {137, {"CETUS: print server (type 7)", "learned on Serial0"}},
        {137, {"VEGA: file server (type 4)", "learned on Serial0"}},
        {137, {"LYRA: print server (type 7)", "learned on Ethernet0.2"}},
        {137, {"DRACO: print server (type 7)", "learned on Ethernet0.1"}},
        {137, {"4 is a file server, 7 a print server"}},
    };
    for (const row& r : rows) {
        // The file comes from the record's own slot 1, so each row checks whatever exhibit its
        // question names.
        const QString file = question_bank(r.qid).exhibit_file(1);
        SCOPED_TRACE(QStringLiteral("QID %1, %2: %3")
                         .arg(r.qid)
                         .arg(file, r.together.join(QStringLiteral(" + ")))
                         .toStdString());
        const QStringList lines = exhibit_lines(file);
        // ASSERT stops the test on the first exhibit that can't be read or is empty, rather than
        // failing every row after it.
        ASSERT_FALSE(lines.isEmpty());
        const bool found = a_line_holds_all(lines, r.together);
        // found must equal not absent: a present row needs some line holding all its words, an
        // absent row needs none.
        EXPECT_EQ(found, !r.absent);
    }
}

// The lines of the description beside a diagram, the text that a screen
// reader is given in place of the picture.
QStringList description_lines(const QString& diagram)
{
    // The description sits beside the diagram under its full name plus ".description.txt", e.g.
    // isdn-bri.gif.description.txt.
    QFile file(QStringLiteral(EXAMDECK_DATA_DIR "/") + diagram +
               QStringLiteral(".description.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Split on LF with empty pieces skipped, so blank lines vanish; a CR before an LF would stay
    // at the end of its line and fail the full-stop check below.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(loaded_bank, diagram_descriptions_tell_what_their_questions_rely_on_a_fact_a_line)
{
    // A question, and words that one sentence of its diagram's description
    // must hold together, as a sighted student reads them off the picture.
    struct row {
        int qid;
        QStringList together;
    };
    const row rows[] = {
        {12, {"NT1", "ISDN switch", "reference point U"}},
        {12, {"ISDN switch is the LE"}},
        {13, {"Router B, a TE2", "Serial0"}},
        {13, {"Router B's Serial0 connects to a TA"}},
        {14, {"two 64 kbps B channels", "one 16 kbps D channel"}},
        {15, {"switch type", "basic-ni"}},
        {15, {"SPID 1 is 51055510000001", "local number 5551000"}},
        {15, {"Router C has number 5552000", "10.1.1.2"}},
        {15, {"Router A dials Router C at 5552000"}},
        {17, {"interesting IP traffic"}},
        {18, {"TA at reference point R"}},
        {18, {"NT2, a PBX, at reference point S"}},
        {18, {"NT2 connects to a second NT1 at reference point T"}},
        {54, {"SPID 1 is 51055510000001", "local number 5551000"}},
        {24, {"10.5.5.0/24"}},
        {24, {"RA is the DR"}},
        {24, {"RB is the BDR"}},
        {24, {"RC is a DROTHER"}},
        {24, {"RD is a DROTHER", "priority 0"}},
        {24, {"RC and RD send", "224.0.0.6"}},
        {24, {"RA and RB hear", "224.0.0.6"}},
        {24, {"RA floods", "224.0.0.5"}},
        {24, {"hellos to 224.0.0.5"}},
        {25, {"RB is the BDR", "priority 50"}},
        {25, {"RA is the DR", "priority 100"}},
        {57, {"R2", "border between area 1 and area 0"}},
        {57, {"R4", "border between area 0 and area 2"}},
        {57, {"All of R3's links lie in area 0"}},
        {57, {"Area 2", "holds R5"}},
        {58, {"OSPF process 1 runs on R1, R2, R3, R4 and R5"}},
        {58, {"R6 runs RIP only"}},
        {59, {"R5 redistributes RIP into OSPF"}},
        {59, {"Area 1", "holds R1"}},
        {60, {"R5 has a link into the RIP domain"}},
    };
    for (const row& r : rows) {
        const QString diagram = question_bank(r.qid).diagram_file(1);
        SCOPED_TRACE(QStringLiteral("QID %1, %2: %3")
                         .arg(r.qid)
                         .arg(diagram, r.together.join(QStringLiteral(" + ")))
                         .toStdString());
        const QStringList lines = description_lines(diagram);
        ASSERT_FALSE(lines.isEmpty());
        // One line of the description must hold all the row's words, so each fact is told within
        // one sentence rather than across several.
        EXPECT_TRUE(a_line_holds_all(lines, r.together));
    }
    // Written for listening: short sentences, one a line.
    for (const char* diagram : {"isdn-bri.gif", "ospf-abr-asbr.gif", "ospf-multicast.gif"}) {
        // Each line is one sentence: it ends with a full stop, fits in 80 units and holds no ". "
        // inside, which would start a second sentence.
        for (const QString& line : description_lines(QString::fromLatin1(diagram))) {
            EXPECT_TRUE(line.endsWith(u'.')) << diagram << ": " << line.toStdString();
            EXPECT_LE(line.size(), 80) << diagram << ": " << line.toStdString();
            EXPECT_EQ(line.count(QStringLiteral(". ")), 0) << diagram << ": " << line.toStdString();
        }
    }
}

TEST(exhibit_files, read_well_in_a_proportional_font)
{
    // No columns lined up with runs of spaces or tabs: one item a line.
    for (const char* name :
         {"isdn-bri-explained.txt", "ip-summary.txt", "ipx-summary.txt", "ipx-sap-servers.txt"}) {
        const QStringList lines = exhibit_lines(QString::fromLatin1(name));
        // More than ten lines, so a missing or empty file fails here, as exhibit_lines returns
        // nothing for it.
        EXPECT_GT(lines.size(), 10) << name;
        for (const QString& line : lines) {
            // Three spaces or a tab would show columns aligned for a fixed-width font; two spaces
            // in a row are still allowed.
            EXPECT_FALSE(line.contains(QStringLiteral("   ")) || line.contains(u'\t'))
                << name << ": " << line.toStdString();
            EXPECT_FALSE(line.endsWith(u' ')) << name << ": " << line.toStdString();
        }
    }
}

TEST_F(loaded_bank, fill_in_answers_are_accepted_in_any_case_with_outer_spaces)
{
    int commands = 0, values = 0;
    // Static, so each pattern is compiled once; value takes digits, dots and slashes only, command
    // a lower-case word followed by tokens each after a single space.
    static const QRegularExpression value(QStringLiteral("^[0-9./]+$"));
    static const QRegularExpression command(QStringLiteral("^[a-z][a-z0-9-]*( [^ ]+)*$"));
    for (int i = 1; i <= 228; ++i) {
        const question_record& r = question_bank(i);
        if (!fill_in(r))
            continue;
        // Every accepted answer of the record, up to four, is tried.
        for (int c = 1; c <= count_choices(r); ++c) {
            SCOPED_TRACE(i);
            const QString answer = r.choice_text(c);
            EXPECT_TRUE(judge_typed(answer, r));
            // judge_typed must accept the answer in any case with outer spaces, but reject it with
            // a trailing CR LF and reject an empty answer.
            EXPECT_TRUE(
                judge_typed(QStringLiteral("  ") + answer.toUpper() + QStringLiteral("   "), r));
            EXPECT_TRUE(judge_typed(answer.toLower(), r));
            EXPECT_FALSE(judge_typed(answer + QStringLiteral("\r\n"), r));
            EXPECT_FALSE(judge_typed(u"", r));
        }
        const QString first = r.choice_text(1);
        // Only the first answer is classed; value is tried first, and a value can't start with a
        // letter, so no answer counts twice.
        if (value.match(first).hasMatch())
            ++values;
        else if (command.match(first).hasMatch())
            ++commands;
        else
            ADD_FAILURE() << "record " << i
                          << ": neither a command nor a value: " << first.toStdString();
    }
    // 65 + 3 = 68, the number of fill-in records, so every one of them is classed.
    EXPECT_EQ(commands, 65);
    EXPECT_EQ(values, 3);
}

TEST_F(loaded_bank, matches_its_reviewed_reference)
{
    QFile file(QStringLiteral(EXAMDECK_BANK_REFERENCE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << EXAMDECK_BANK_REFERENCE;
    const QString reference = QString::fromUtf8(file.readAll());
    const QString loaded = rendering_of_the_bank();
    // Equal renderings end the test with nothing written.
    if (loaded == reference)
        return;
    // The loaded rendering is written out in full so it can replace the reference file once the
    // change is accepted.
    const QString actual = QStringLiteral(EXAMDECK_TEST_OUTPUT_DIR "/bank_reference.txt");
    QFile out(actual);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << actual.toStdString();
    out.write(loaded.toUtf8());
    out.close();
    // Both are split on LF; since the rendering ends every line with LF, each side ends with one
    // empty piece.
    const QStringList want = reference.split(u'\n'), got = loaded.split(u'\n');
    std::string where;
    int shown = 0;
    // At most five differing lines are shown; i + 1 gives one-based line numbers.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()) && shown < 5; ++i) {
        // value() past the end gives an empty string, so the size checks make a line that exists
        // on one side only a difference even when it would compare equal to that empty string.
        if (want.value(i) == got.value(i) && i < want.size() && i < got.size())
            continue;
        where += QStringLiteral("  line %1 (%2):\n    reference: %3\n    loaded:    %4\n")
                     .arg(i + 1)
                     .arg(record_at(got, i), want.value(i, QStringLiteral("(none)")),
                          got.value(i, QStringLiteral("(none)")))
                     .toStdString();
        ++shown;
    }
    // The message lists the first differing lines with their records and ends with the copy
    // command that replaces the reference by the written rendering.
    ADD_FAILURE() << "The loaded bank differs from its reviewed reference:\n"
                  << where << "The loaded bank's rendering is in " << actual.toStdString()
                  << "; once the change is reviewed, accept it with: cp " << actual.toStdString()
                  << ' ' << EXAMDECK_BANK_REFERENCE;
}
