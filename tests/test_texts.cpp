// Every text of the program against the one table of them
// (support/program_texts.cpp): each row is found where its name says the
// program shows or says it, and every caption, label, button and
// screen-reader name that the windows show is a row of the table.

#include "bank_figures.h"
#include "desktop/window_system.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz_rules.h"
#include "records.h"
#include "standard_error.h"
#include "viewers/attachment_file.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// The text a control shows, when it shows one of the program's own (a text
// box holds the bank's or a file's text instead).
std::optional<QString> shown_text(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    return std::nullopt;
}

// What the program showed and said, under the names of the table's rows:
// "WINDOW", "WINDOW.CONTROL", "WINDOW.CONTROL@name", "...@description",
// each followed by "#VARIANT" when it was seen in one case of several.
class observations {
  public:
    // Everything a window shows, in the case named variant ("" for its
    // plain case).
    void take(const QWidget* window, const std::string& variant = {})
    {
        const std::string name = window->objectName().toStdString();
        const std::string tail = variant.empty() ? std::string() : '#' + variant;
        put(name + tail, window->windowTitle(), true);
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QString control = w->objectName();
            if (control.isEmpty() || control.startsWith(QLatin1String("qt_")))
                continue;
            const std::string where = name + '.' + control.toStdString();
            if (const auto text = shown_text(w))
                put(where + tail, *text, true);
            put(where + "@name" + tail, w->accessibleName(), true);
            put(where + "@description" + tail, w->accessibleDescription(), false);
        }
    }
    // One text, where the table names it.
    void put(const std::string& where, const QString& text, bool a_caption_or_name)
    {
        if (text.trimmed().isEmpty())
            return;
        seen.emplace(where, text);
        if (a_caption_or_name)
            captions_and_names.emplace(where, text);
    }

    std::map<std::string, QString> seen;
    // Captions, the texts of labels and buttons, and screen-reader names:
    // the program's own words but for figures and the bank's words.
    std::map<std::string, QString> captions_and_names;
};

// Records, the first time each named window of the program receives an
// event once it has its name, everything it shows: the window as its design
// makes it, before its load procedure has filled anything in.
class design_watch : public QObject {
  public:
    explicit design_watch(observations& into) : into_(into)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~design_watch() override { QApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && !w->objectName().isEmpty() &&
            taken_.insert(w->objectName()).second) {
            into_.take(w, "design");
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    observations& into_;
    std::set<QString> taken_;
};

using check = std::function<void(const QString& pinned)>;

// The rows that a rule of the quiz (or the program's line on its standard
// error) writes into a longer text, each with a check that the words are
// where they should be.
std::map<std::string, check> rule_checks(const QString& folder)
{
    const int n = built_in_bank().per_quiz;
    question_record choices = multiple_choice({{u"yes", 1}, {u"no", 0}});
    question_record typed = fill_in({u"show ip route"});
    flags6 both;
    both(1) = both(2) = true;
    auto starts = [](const QString& text, const QString& start) {
        EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
    };
    auto said_in = [&](const std::function<void()>& f, const QString& file, const QString& words) {
        EXPECT_EQ(standard_error_of(f).toStdString(),
                  ("examdeck: " + file + ": " + words + u'\n').toStdString());
    };
    auto no_desktop = [](session_environment session) {
        return QString::fromUtf8(missing_desktop(
            session, [](const QByteArray&) { return false; },
            [](const QByteArray&) { return false; }));
    };
    return {
        {"words.right",
         [=](const QString& t) { starts(answer_text(choices, true, both), t + "\r\n"); }},
        {"words.wrong",
         [=](const QString& t) { starts(answer_text(choices, false, both), t + "\r\n"); }},
        {"words.the_answers",
         [=](const QString& t) {
             starts(answer_text(choices, true, both), text_of("words.right") + "\r\n" + t + " A");
         }},
        {"words.the_correct_answers",
         [=](const QString& t) {
             starts(answer_text(typed, false, {}),
                    text_of("words.wrong") + "\r\n" + t + typed.choice_text(1));
         }},
        {"words.completed", [=](const QString& t) { starts(result_message(n, n), t + "\n\n"); }},
        {"words.right_total",
         [=](const QString& t) {
             EXPECT_TRUE(result_message(n, n).contains(u'\n' + t + score_figure(n, n) + u'\n'));
         }},
        {"words.percent_right",
         [=](const QString& t) {
             EXPECT_TRUE(result_message(n, n).contains(u'\n' + t + percent_figure(100) + "\n\n"));
         }},
        {"figure.score",
         [=](const QString& t) {
             EXPECT_EQ(score_text(55, 70), t.arg(55).arg(70));
             EXPECT_TRUE(result_message(3, n).contains(text_of("words.right_total") +
                                                       t.arg(3).arg(n) + u'\n'));
         }},
        {"figure.percent",
         [=](const QString& t) {
             EXPECT_TRUE(result_message(n, n).endsWith(text_of("words.percent_right") + t.arg(100) +
                                                       "\n\n" + text_of("words.all_right")));
         }},
        {"words.all_right",
         [=](const QString& t) { EXPECT_TRUE(result_message(n, n).endsWith("\n\n" + t)); }},
        {"words.not_all_right",
         [=](const QString& t) { EXPECT_TRUE(result_message(0, n).endsWith("\n\n" + t)); }},
        {"words.question_of",
         [=](const QString& t) {
             starts(question_announcement(choices, 3, n, 0, 0), t.arg(3).arg(n) + ". ");
         }},
        {"words.score_so_far",
         [=](const QString& t) {
             starts(question_announcement(choices, 3, n, 1, 2),
                    spoken_place(3, n) + t.arg(1).arg(2).arg(50) + ". ");
         }},
        {"words.type_the_answer",
         [=](const QString& t) {
             EXPECT_TRUE(question_announcement(typed, 1, n, 0, 0).endsWith(u' ' + t + u'.'));
         }},
        {"words.one_choice",
         [=](const QString& t) {
             EXPECT_TRUE(question_announcement(multiple_choice({{u"only", 1}}), 1, n, 0, 0)
                             .endsWith(u' ' + t + u'.'));
         }},
        {"words.choices",
         [=](const QString& t) {
             EXPECT_TRUE(
                 question_announcement(choices, 1, n, 0, 0).endsWith(u' ' + t.arg(2) + u'.'));
         }},
        {"said.missing_desktop",
         [=](const QString& t) {
             starts(no_desktop({"", "", "", ""}), t);
         }},
        {"said.no_display",
         [=](const QString& t) {
             EXPECT_EQ(no_desktop({"", "", "", ""}), text_of("said.missing_desktop") + t + " and " +
                                                         text_of("said.no_wayland_display"));
         }},
        {"said.no_wayland_display",
         [=](const QString& t) {
             EXPECT_TRUE(no_desktop({"", "", "", ""}).endsWith(" and " + t));
         }},
        {"said.no_x_server",
         [=](const QString& t) {
             EXPECT_EQ(no_desktop({"", "wayland-1", "", ":5"}),
                       text_of("said.missing_desktop") + t + ":5 and " +
                           text_of("said.no_compositor") + "wayland-1");
         }},
        {"said.no_compositor",
         [=](const QString& t) {
             EXPECT_TRUE(no_desktop({"", "wayland-1", "", ""}).endsWith(" and " + t + "wayland-1"));
         }},
        {"said.not_found",
         [=](const QString& t) {
             said_in([] { find_attachment(QStringLiteral("nowhere.txt")); },
                     QStringLiteral("nowhere.txt"), t + folder);
         }},
        {"said.not_a_file",
         [=](const QString& t) {
             QDir(folder).mkdir(QStringLiteral("a_folder.gif"));
             said_in([] { read_attachment(QStringLiteral("a_folder.gif")); },
                     QStringLiteral("a_folder.gif"), t);
         }},
        {"said.too_large",
         [=](const QString& t) {
             const QString file = QStringLiteral("large.gif") + QLatin1String(description_suffix);
             QFile f(file);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(description_limit + 1, 'x'));
             f.close();
             said_in([] { picture_description(QStringLiteral("large.gif")); }, file,
                     t.arg(description_limit));
         }},
        {"said.not_text",
         [=](const QString& t) {
             const QString file = QStringLiteral("odd.gif") + QLatin1String(description_suffix);
             QFile f(file);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("caf\xE9");
             f.close();
             said_in([] { picture_description(QStringLiteral("odd.gif")); }, file, t);
         }},
    };
}

// Adds to a row's check that the quiz window shows the row, filled in by
// fill, where it was seen.
void also_shown_on_the_quiz_window(std::map<std::string, check>& checks, const char* where,
                                   const QString& shown, QString (*fill)(const QString&))
{
    const check rule = checks.at(where);
    checks[where] = [=](const QString& t) {
        rule(t);
        EXPECT_EQ(shown.toStdString(), fill(t).toStdString()) << where;
    };
}

// What the "figure." rows match, with any numbers filled in.
std::vector<QRegularExpression> figure_patterns()
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    std::vector<QRegularExpression> patterns;
    for (const program_text& row : program_texts()) {
        if (!row.where.starts_with("figure."))
            continue;
        QStringList pieces;
        for (const QString& piece : text_of(row.where).split(placeholder))
            pieces << QRegularExpression::escape(piece);
        patterns.emplace_back(u'^' + pieces.join(QStringLiteral("-?[0-9]+")) + u'$');
    }
    return patterns;
}

} // namespace

TEST(program_texts, every_row_is_where_the_program_shows_or_says_it_and_nothing_else_is_unlisted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const working_directory in_folder(folder.path());
    {
        QFile exhibit(QStringLiteral("e.txt"));
        ASSERT_TRUE(exhibit.open(QIODevice::WriteOnly));
        exhibit.write("an exhibit\r\n");
    }
    observations o;

    // The start window, as designed and after start-up, and the setup window.
    {
        design_watch designs(o);
        program_run run;
        o.take(run.the_app().Welcome.loaded_window());
        run.agree();
        o.take(run.the_app().pick_a_quiz.loaded_window());
    }

    // The quiz window with each kind of question, the clue box, the
    // viewers, the answer window and the result box.
    program_run run;
    run.start_quiz(program_run::options::in_bank_order());
    app& a = run.the_app();
    modal_answerer answers;
    answers.on_modal = [&](QWidget* modal) {
        if (modal->objectName() == QLatin1String("theanswer"))
            o.take(modal);
    };
    question_record six =
        multiple_choice({{u"a", 1}, {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"e", 0}, {u"f", 0}});
    six.clue_text = QStringLiteral("A clue.");
    for (int i = 1; i <= 3; ++i) {
        six.diagram_file(i) = QStringLiteral("d%1.gif").arg(i);
        six.exhibit_file(i) = QStringLiteral("e.txt");
    }
    show_as_question_1(a, six);
    o.take(a.quest.loaded_window());
    o.take(a.quest.loaded_window(), "multiple_choice");
    click(control(a.quest, QStringLiteral("cluebutton")));
    click(control(a.quest, QStringLiteral("exhibitbutton_1")));
    ASSERT_TRUE(a.Exhibit.is_loaded());
    o.take(a.Exhibit.loaded_window());
    const QString exhibit_said =
        control(a.Exhibit, QStringLiteral("Command1"))->accessibleDescription();
    a.Diagram.load();
    o.take(a.Diagram.loaded_window());

    show_as_question_1(a, fill_in({u"show ip route"}));
    o.take(a.quest.loaded_window(), "fill_in");

    quiz_state.show_when_wrong = flag_on;
    run.answer_wrong();
    const QString gauge_said = control(a.quest, QStringLiteral("Gauge1"))->accessibleDescription();
    const QString score_shown = control<QLabel>(a.quest, QStringLiteral("score"))->text();
    const QString percent_shown = control<QLabel>(a.quest, QStringLiteral("Percent_Right"))->text();
    click(control(a.quest, QStringLiteral("quitquiz")));
    settle();
    for (const modal_seen& seen : answers.seen)
        o.put(seen.name.toStdString(), seen.title, true);

    // The answer window and the result box show the rules' texts.
    std::map<std::string, check> checks = rule_checks(QDir::currentPath());
    ASSERT_EQ(answers.seen.size(), 3u) << "the clue box, the answer window and the result box";
    const QString verdict = answers.seen[1].text, result = answers.seen[2].text;
    checks["words.wrong_share"] = [&](const QString& t) { EXPECT_EQ(gauge_said, t.arg(100)); };
    also_shown_on_the_quiz_window(checks, "figure.score", score_shown,
                                  [](const QString& t) { return t.arg(0).arg(1); });
    also_shown_on_the_quiz_window(checks, "figure.percent", percent_shown,
                                  [](const QString& t) { return t.arg(0); });
    checks["words.exhibit_follows"] = [&](const QString& t) {
        EXPECT_TRUE(exhibit_said.startsWith(t)) << exhibit_said.toStdString();
    };
    auto also_shown = [&](const char* where, const QString& text, auto within) {
        const check rule = checks.at(where);
        checks[where] = [=](const QString& t) {
            rule(t);
            EXPECT_TRUE(within(text, t)) << where << ": " << text.toStdString();
        };
    };
    also_shown("words.wrong", verdict,
               [](const QString& s, const QString& t) { return s.startsWith(t + u'\n'); });
    also_shown("words.the_correct_answers", verdict,
               [](const QString& s, const QString& t) { return s.contains(u'\n' + t); });
    also_shown("words.completed", result,
               [](const QString& s, const QString& t) { return s.startsWith(t); });
    also_shown("words.not_all_right", result,
               [](const QString& s, const QString& t) { return s.endsWith(t); });
    for (const auto& [where, text] : o.seen)
        checks.emplace(where, [text = text](const QString& t) {
            EXPECT_EQ(text.toStdString(), t.toStdString());
        });

    // Every row, checked where it says.
    std::set<QString> pinned;
    for (const program_text& row : program_texts()) {
        const std::string where(row.where);
        const QString text = text_of(row.where);
        pinned.insert(text);
        SCOPED_TRACE(where);
        const auto found = checks.find(where);
        if (found == checks.end()) {
            ADD_FAILURE() << "the program shows nothing at " << where
                          << " (or this test can't bring it there)";
            continue;
        }
        found->second(text);
    }

    // Every caption, label, button and screen-reader name of every window is
    // a row: nothing else but numbers, the figures the table's rows write
    // and the bank's own words.
    static const QRegularExpression number(QStringLiteral("^ *-?[0-9]+$"));
    const std::vector<QRegularExpression> figures = figure_patterns();
    const auto is_figure = [&](const QString& text) {
        return number.match(text).hasMatch() ||
               std::any_of(figures.begin(), figures.end(),
                           [&](const QRegularExpression& f) { return f.match(text).hasMatch(); });
    };
    for (const auto& [where, text] : o.captions_and_names) {
        if (is_figure(text) || text == bank_title || text == bank_author)
            continue;
        EXPECT_TRUE(pinned.count(text)) << where << " shows \"" << text.toStdString()
                                        << "\", which the table of texts does not pin";
    }
}
