// The viewers (Diagram and Exhibit) and the attachment files they show, with
// files made by the test in a working directory of its own. The answer
// window's tests are in test_theanswer.cpp, the clue box's in test_quest.cpp.

#include "bank_figures.h"
#include "harness.h"
#include "program_texts.h"
#include "quiz/quest_form.h"
#include "records.h"
#include "standard_error.h"
#include "toggle_button.h"
#include "viewers/attachment_file.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

// Reads a file shipped in EXAMDECK_DATA_DIR. If it cannot be opened, the EXPECT records a failure
// that names the file and the test goes on; readAll on an unopened QFile then gives an empty
// array, so the caller gets no bytes rather than a crash.
QByteArray data_file(const char* name)
{
    QFile f(QStringLiteral(EXAMDECK_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A GIF whose header claims a picture of 60000 x 60000 pixels.
QByteArray picture_bomb()
{
    QByteArray gif("GIF89a");
    // Appends v as two bytes, low byte first. For example, 60000 is 0xEA60, so it appends 0x60 and
    // then 0xEA.
    auto word = [&](int v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    word(60000);
    word(60000);
    gif.append(char(0x80)).append(char(0)).append(char(0));
    gif.append("\x00\x00\x00\xff\xff\xff", 6);
    gif.append(char(0x2c));
    word(0);
    word(0);
    // After the two zero words, the same 60000 x 60000 size is given a second time.
    word(60000);
    word(60000);
    gif.append(char(0))
        .append(char(2))
        .append(char(2))
        .append("\x4c\x01", 2)
        .append(char(0))
        .append(char(0x3b));
    // The whole file is a few dozen bytes, but its stated size alone comes to 3.6 billion pixels.
    // The diagram test below expects the viewer to refuse it and report it.
    return gif;
}

// Relative names land in the current working directory, which the fixture sets to its temporary
// folder. WriteOnly truncates an existing file. The ASSERT returns only from this helper, not from
// the calling test. The QFile closes and flushes when it goes out of scope.
void write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Shows, as question 1 of quiz 1, a question whose diagram and exhibit
// buttons name these files.
void show_attachments(app& a, const QStringList& diagrams, const QStringList& exhibits)
{
    // A two-choice multiple-answer question with one right choice. Only the attachment names
    // differ between callers.
    question_record r = record_of("multi_answer", {{"yes", 1}, {"no", 0}},
                                  QStringLiteral("Refer to the attachments."));
    // Attachment slots are numbered from 1, so list index i goes to slot i + 1.
    for (int i = 0; i < diagrams.size(); ++i)
        r.diagram_file(i + 1) = diagrams[i];
    for (int i = 0; i < exhibits.size(); ++i)
        r.exhibit_file(i + 1) = exhibits[i];
    show_as_question_1(a, r);
}

// Members are built in declaration order. The temporary folder therefore exists before
// working_directory is given its path, and both exist before program_run starts. They are
// destroyed in the reverse order.
class viewers : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before it touches a folder that could not be made.
        ASSERT_TRUE(folder.isValid());
        // Bank order keeps the questions in a fixed order, so a test can name the one that comes
        // next.
        run.start_quiz(program_run::options::in_bank_order());
    }

    void show_question_with(const QStringList& diagrams, const QStringList& exhibits)
    {
        show_attachments(run.the_app(), diagrams, exhibits);
    }
    // A question with a diagram and an exhibit, both opened (their files
    // written by the test).
    void open_a_diagram_and_an_exhibit()
    {
        // The caller must already have written d.gif and e.txt in the working folder.
        show_question_with({"d.gif"}, {"e.txt"});
        click(button("diagrambutton", 1));
        click(button("exhibitbutton", 1));
    }
    QWidget* button(const char* name, int i)
    {
        // Control names are the base name, an underscore and a 1-based index. For example,
        // ("diagrambutton", 2) gives "diagrambutton_2".
        return control(run.the_app().quest,
                       QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    const forms::form& diagram() { return run.the_app().Diagram; }
    const forms::form& exhibit() { return run.the_app().Exhibit; }
    QString exhibit_box()
    {
        return control<QPlainTextEdit>(exhibit(), QStringLiteral("Text1"))->toPlainText();
    }

    QTemporaryDir folder;
    working_directory in_folder{folder.path()};
    program_run run;
};

} // namespace

// Each row pairs raw file bytes with the text exhibit_text must give. A lone CR or LF becomes CR
// LF, and a missing final line end is added. An empty file stays empty. A leading UTF-8 byte-order
// mark is dropped. Bytes that are not valid UTF-8 are read one byte per character, as the
// curly-quote row shows. NUL shows as U+2400. Other control characters such as bell and tab pass
// through.
TEST(exhibit_text, every_line_ends_with_cr_lf)
{
    struct row {
        QByteArray file;
        QString text;
    };
    const row rows[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"one\r\ntwo", "one\r\ntwo\r\n"},
        {"one\rtwo\r", "one\r\ntwo\r\n"},
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"\r\n", "\r\n"},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
        {"\xEF\xBB\xBFzone", "zone\r\n"},
        {"caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9\r\n")},
        {"\x93quoted\x94 caf\xE9", QString::fromUtf16(u"\u201cquoted\u201d caf\u00e9\r\n")},
        {QByteArray("a\0b", 3), QString::fromUtf16(u"a\u2400b\r\n")},
        {"bell\x07tab\t", "bell\x07tab\t\r\n"},
    };
    // Streams the raw bytes on failure, so the row that failed can be seen.
    for (const row& r : rows)
        EXPECT_EQ(exhibit_text(r.file), r.text) << r.file.toStdString();
}

// is_ordinary_file accepts a regular file and a link to one. It refuses a missing name, a folder,
// a FIFO, a link to a device, an empty name, and a name with a leading space, which is not
// trimmed. read_attachment must agree with it, row by row.
TEST(attachment_files, only_existing_ordinary_files_are_found)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + u'/';
    write(dir + "plain.txt", "text");
    // QFile::encodeName gives the local 8-bit form of the path that the POSIX calls need.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "fifo").constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(dir + "zero").constData()), 0);
    ASSERT_EQ(::symlink("plain.txt", QFile::encodeName(dir + "link.txt").constData()), 0);
    QDir(dir).mkdir(QStringLiteral("folder"));
    struct row {
        QString name;
        bool found;
    };
    for (const row& r :
         {row{dir + "plain.txt", true}, row{dir + "link.txt", true}, row{dir + "missing", false},
          row{dir + "folder", false}, row{dir + "fifo", false}, row{dir + "zero", false},
          row{QString(), false}, row{dir + " plain.txt", false}}) {
        EXPECT_EQ(is_ordinary_file(r.name), r.found) << r.name.toStdString();
        // Made after is_ordinary_file, so the count covers only the lines that read_attachment
        // writes.
        const standard_error_kept report;
        EXPECT_EQ(read_attachment(r.name).has_value(), r.found) << r.name.toStdString();
        // One line for a file not found; none for no name at all.
        EXPECT_EQ(report.lines().size(), r.found || r.name.isEmpty() ? 0 : 1)
            << r.name.toStdString();
    }
}

// Two different GIFs are opened in turn. The second must reuse the one Diagram window and replace
// its picture. The changed cacheKey shows that the pixmap is new, not the first one still showing.
TEST_F(viewers, a_diagram_that_decodes_opens_one_window_for_every_button)
{
    write("first.gif", data_file("isdn-bri.gif"));
    write("second.gif", data_file("ospf-multicast.gif"));
    show_question_with({"first.gif", "second.gif"}, {});
    click(button("diagrambutton", 1));
    ASSERT_TRUE(diagram().is_loaded());
    EXPECT_TRUE(diagram().loaded_window()->isVisible());
    const QLabel* image = control<QLabel>(diagram(), QStringLiteral("Image1"));
    const qint64 first = image->pixmap().cacheKey();
    click(button("diagrambutton", 2));
    EXPECT_EQ(live_windows_named(QStringLiteral("Diagram")), 1);
    EXPECT_NE(image->pixmap().cacheKey(), first);
    // 561 x 329 is the size of every shipped GIF, as the data_files test checks.
    EXPECT_EQ(image->pixmap().size(), QSize(561, 329));
    EXPECT_TRUE(image->hasScaledContents());
    // The picture and the close button follow the window's size.
    QWidget* w = diagram().loaded_window();
    const QSize before = image->size();
    w->resize(w->width() * 2, w->height() * 2);
    // The 2-pixel tolerance allows for the window's margins when the label grows with it.
    EXPECT_NEAR(image->width(), before.width() * 2, 2);
    // Close hides the window; it keeps its picture.
    click(control(diagram(), QStringLiteral("Command1")));
    // Command1 hides the window without unloading it. The title-bar close of the exhibit further
    // down unloads it instead.
    EXPECT_TRUE(diagram().is_loaded());
    EXPECT_FALSE(diagram().loaded_window()->isVisible());
}

// Escape is pressed in turn in each kind of window. Only the viewers and the answer window react.
// The quiz, setup and start windows must stay as they were.
TEST_F(viewers, escape_closes_the_answer_diagram_and_exhibit_windows_and_no_other)
{
    write("picture.gif", data_file("isdn-bri.gif"));
    write("lines.txt", "a line\n");
    show_question_with({"picture.gif"}, {"lines.txt"});
    const app& a = run.the_app();
    auto escape_in = [](const forms::form& window) {
        QWidget* w = window.loaded_window();
        // Sends the key to the focused control when there is one, where a user's key press would
        // go. Otherwise it goes to the window itself.
        press_key(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    };
    // The viewers hide, as their close buttons do.
    for (const char* name : {"diagrambutton", "exhibitbutton"}) {
        click(button(name, 1));
        // Picks the viewer by the first letter of the button name: 'd' for diagrambutton,
        // otherwise exhibitbutton.
        const forms::form& viewer = *name == 'd' ? diagram() : exhibit();
        ASSERT_TRUE(viewer.loaded_window()->isVisible()) << name;
        escape_in(viewer);
        EXPECT_TRUE(viewer.is_loaded()) << name;
        EXPECT_FALSE(viewer.loaded_window()->isVisible()) << name;
    }
    // The quiz, setup and start windows take no notice.
    escape_in(a.quest);
    escape_in(a.pick_a_quiz);
    EXPECT_TRUE(a.quest.loaded_window()->isVisible());
    EXPECT_TRUE(a.pick_a_quiz.is_loaded());
    // Still question 1, so Escape in the quiz window did not move the quiz on.
    EXPECT_EQ(quiz_state.question_count, 1);

    // The answer window closes and the quiz goes on.
    quiz_state.show_when_wrong = 1;
    // Puts bank entry 1 second in the order, so the question after Next is a known one.
    quiz_state.question_order(2) = 1;
    {
        // Scoped so that this answerer, which closes with Escape, is gone before the quit
        // confirmation. That confirmation is taken by the separate answerer further down.
        modal_answerer escape(modal_answerer::how::escape);
        run.next();
        ASSERT_EQ(escape.seen.size(), 1u);
        EXPECT_EQ(escape.seen[0].name, QStringLiteral("theanswer"));
    }
    // Escape unloads the answer window, while for the viewers it only hides them. The quiz then
    // moves on to question 2.
    EXPECT_FALSE(a.theanswer.is_loaded());
    EXPECT_EQ(quiz_state.question_count, 2);

    // Back at the start window, which takes no notice either.
    {
        // The default answerer takes the quit confirmation, which brings back the start window.
        modal_answerer ok;
        click(control(a.quest, QStringLiteral("quitquiz")));
    }
    ASSERT_TRUE(a.Welcome.loaded_window()->isVisible());
    escape_in(a.Welcome);
    EXPECT_TRUE(a.Welcome.loaded_window()->isVisible());
    // Escape at the start window must not end the program.
    EXPECT_FALSE(run.ended());
}

// Each name below is either missing, not an ordinary file, or a file whose bytes cannot be decoded
// as a picture. Every one must leave the Diagram window unloaded and print exactly one line.
TEST_F(viewers, a_diagram_that_is_missing_or_unreadable_opens_nothing)
{
    const QByteArray gif = data_file("isdn-bri.gif");
    write("empty.gif", "");
    write("text.gif", "this is not a picture\r\n");
    // A valid signature followed by 200 filler bytes, so the decoder starts and then fails.
    write("corrupt.gif", "GIF89a" + QByteArray(200, '\x55'));
    write("bomb.gif", picture_bomb());
    QDir().mkdir(QStringLiteral("folder.gif"));
    ASSERT_EQ(::mkfifo("fifo.gif", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.gif"), 0);
    for (const char* name : {"missing.gif", "folder.gif", "fifo.gif", "zero.gif", "empty.gif",
                             "text.gif", "corrupt.gif", "bomb.gif"}) {
        show_question_with({QString::fromLatin1(name)}, {});
        // The button is shown for every name, even a missing file, so the click reaches the
        // viewer's own checks.
        ASSERT_FALSE(button("diagrambutton", 1)->isHidden());
        const standard_error_kept report;
        click(button("diagrambutton", 1));
        EXPECT_FALSE(diagram().is_loaded()) << name;
        // The program says why, on one line that names the file.
        const QStringList said = report.lines();
        ASSERT_EQ(said.size(), 1) << name;
        // Each message starts with the program name and the file name, then the reason.
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("examdeck: %1: ").arg(name))) << name;
    }
    // A truncated picture shows what could be decoded of it.
    write("truncated.gif", gif.left(gif.size() / 2));
    show_question_with({QStringLiteral("truncated.gif")}, {});
    click(button("diagrambutton", 1));
    EXPECT_TRUE(diagram().is_loaded());
}

// description_text joins all whitespace, line breaks and tabs included, into single spaces and
// trims the ends. A leading byte-order mark is dropped. It accepts exactly description_limit bytes
// and refuses one more. Any NUL, other control character (bell, DEL, U+0085) or invalid UTF-8
// makes the whole result empty. Invalid UTF-8 here includes a cut sequence and an encoded
// surrogate.
TEST(description_text, is_tidy_utf8_text_or_nothing)
{
    struct row {
        QByteArray file;
        QString said;
    };
    const QByteArray at_limit(description_limit, 'x');
    const row rows[] = {
        {"One fact.\nAnother fact.\n", "One fact. Another fact."},
        {"A.\r\nB.\r\n\r\n  C.\t D.  \rE.", "A. B. C. D. E."},
        {"\xEF\xBB\xBF"
         "Caf\xC3\xA9 \xE2\x80\x99s.",
         QString::fromUtf16(u"Caf\u00e9 \u2019s.")},
        {at_limit, QString::fromLatin1(at_limit)},
        // Nothing to say.
        {"", ""},
        {" \r\n\t\n", ""},
        {"\xEF\xBB\xBF", ""},
        // Too large, binary or not UTF-8.
        {at_limit + "x", ""},
        {QByteArray("a\0b", 3), ""},
        {"bell\x07", ""},
        {"del\x7f", ""},
        {"next line \xC2\x85", ""},
        {"\x93quoted\x94", ""},
        {"cut \xE2\x80", ""},
        {"surrogate \xED\xA0\x80", ""},
    };
    // Only the first 40 bytes are printed, since the at-limit rows are long.
    for (const row& r : rows)
        EXPECT_EQ(description_text(r.file), r.said) << r.file.left(40).toStdString();
}

// Only told.gif has a description file beside it. Both GIFs hold the same bytes, so the screen
// grabs below can be compared directly.
TEST_F(viewers, a_diagram_description_is_heard_after_the_window_name_and_never_seen)
{
    const QByteArray gif = data_file("ospf-multicast.gif");
    write("told.gif", gif);
    write("told.gif.description.txt", "RA is the DR.\nRB is the BDR.\n");
    write("untold.gif", gif);
    show_question_with({"told.gif", "untold.gif"}, {});
    // Checks that the accessibility interface reports the same Description as the widget property,
    // which is what a screen reader is given. If there is no interface, the property must be
    // empty.
    auto description_of = [&](const char* name) {
        QWidget* w = control(diagram(), QString::fromLatin1(name));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(iface ? iface->text(QAccessible::Description) : QString(),
                  w->accessibleDescription())
            << name;
        return w->accessibleDescription();
    };
    struct step {
        int button;
        QString said;
    };
    QImage seen[2]; // told, untold
    // Told, then untold, then told again. The middle step shows that the earlier description is
    // cleared, not left over. The last step shows that it comes back.
    for (const step& s : {step{1, "RA is the DR. RB is the BDR."}, step{2, ""},
                          step{1, "RA is the DR. RB is the BDR."}}) {
        click(button("diagrambutton", s.button));
        ASSERT_TRUE(diagram().is_loaded());
        EXPECT_EQ(description_of("Image1"), s.said) << s.button;
        EXPECT_EQ(description_of("Command1"), s.said) << s.button;
        // The name of the window and of its controls stay as they were.
        EXPECT_EQ(diagram().loaded_window()->windowTitle(), text_of("Diagram"));
        EXPECT_EQ(control(diagram(), QStringLiteral("Image1"))->accessibleName(),
                  text_of("Diagram.Image1@name"));
        EXPECT_TRUE(diagram().loaded_window()->accessibleDescription().isEmpty());
        // Index 0 holds a told grab and index 1 the untold one. The third step overwrites index 0.
        seen[s.said.isEmpty() ? 1 : 0] = diagram().loaded_window()->grab().toImage();
    }
    // What the eye sees is the same, told or not.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(live_windows_named(QStringLiteral("Diagram")), 1);
}

// Each row leaves the description file in an unusable state. The diagram must still open at full
// size with no description. The standard-error line is the only difference between rows.
TEST_F(viewers, description_files_that_cannot_be_used_leave_the_diagram_as_without_one)
{
    const QByteArray gif = data_file("ospf-abr-asbr.gif");
    const QString suffix = QLatin1String(description_suffix);
    struct row {
        const char* what;
        std::function<void(const QString& name)> make;
        QString said; // on standard error
    };
    auto bytes = [](QByteArray b) { return [b](const QString& name) { write(name, b); }; };
    // Doubling from 16 bytes, the size reaches exactly 8 MiB after 19 steps. That is still within
    // the limit, so one more step makes 16 MiB.
    QByteArray huge("A line of text.\n");
    while (huge.size() <= 8 * 1024 * 1024)
        huge += huge;
    const QString too_large = text_of("said.too_large").arg(16384);
    const row rows[] = {
        {"missing", [](const QString&) {}, ""},
        {"empty", bytes(""), ""},
        {"blank", bytes(" \r\n\r\n"), ""},
        {"huge", bytes(huge), too_large},
        {"one byte too long", bytes(QByteArray(description_limit + 1, 'x')), too_large},
        {"binary", bytes(gif.left(4096)), text_of("said.not_text")},
        {"not UTF-8", bytes("\x93quoted\x94 caf\xE9"), text_of("said.not_text")},
        {"a folder", [](const QString& name) { QDir().mkdir(name); }, text_of("said.not_a_file")},
        {"a FIFO",
         [](const QString& name) { ASSERT_EQ(::mkfifo(QFile::encodeName(name), 0600), 0); },
         text_of("said.not_a_file")},
        {"a link to a device",
         [](const QString& name) {
             ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(name).constData()), 0);
         },
         text_of("said.not_a_file")},
        {"a dangling link",
         [](const QString& name) {
             ASSERT_EQ(::symlink("nowhere", QFile::encodeName(name).constData()), 0);
         },
         ""},
    };
    // A fresh pictureN.gif for each row keeps one row's description file away from the next.
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString picture = QStringLiteral("picture%1.gif").arg(++n);
        write(picture, gif);
        r.make(picture + suffix);
        show_question_with({picture}, {});
        // Captures everything printed to standard error while the button is clicked.
        const QString said = standard_error_of([&] { click(button("diagrambutton", 1)); });
        ASSERT_TRUE(diagram().is_loaded());
        EXPECT_TRUE(diagram().loaded_window()->isVisible());
        EXPECT_EQ(control<QLabel>(diagram(), QStringLiteral("Image1"))->pixmap().size(),
                  QSize(561, 329));
        for (const char* name : {"Image1", "Command1"})
            EXPECT_TRUE(
                control(diagram(), QString::fromLatin1(name))->accessibleDescription().isEmpty())
                << name;
        // No reason means silence, as for a missing file or a dangling link. Otherwise the output
        // must be exactly one line: the program name, the description file's name, and the reason.
        if (r.said.isEmpty()) {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        } else {
            EXPECT_EQ(said.toStdString(),
                      ("examdeck: " + picture + suffix + ": " + r.said + "\n").toStdString());
        }
        // Next unloads the viewers, so the next row's click opens the window afresh.
        run.next();
    }
}

TEST_F(viewers, an_exhibit_opens_centred_with_its_lines)
{
    write("lines.txt", "first line\r\nsecond line");
    show_question_with({}, {"lines.txt"});
    click(button("exhibitbutton", 1));
    ASSERT_TRUE(exhibit().is_loaded());
    EXPECT_TRUE(exhibit().loaded_window()->isVisible());
    // The file's CR LF shows as a plain line break in the box. The last line gains a break even
    // though the file has none.
    EXPECT_EQ(exhibit_box(), QStringLiteral("first line\nsecond line\n"));
    EXPECT_EQ(exhibit().loaded_window()->windowTitle(), text_of("Exhibit"));
    EXPECT_EQ(control<QPushButton>(exhibit(), QStringLiteral("Command1"))->text(),
              text_of("Exhibit.Command1"));
    // Opened again, its text is there once.
    click(button("exhibitbutton", 1));
    // Opening the same exhibit again replaces the text instead of adding to it.
    EXPECT_EQ(exhibit_box(), QStringLiteral("first line\nsecond line\n"));
    EXPECT_EQ(live_windows_named(QStringLiteral("Exhibit")), 1);
    // The text box passes the focus to the close button.
    click(control(exhibit(), QStringLiteral("Text1")));
    EXPECT_EQ(exhibit().loaded_window()->focusWidget(),
              control(exhibit(), QStringLiteral("Command1")));
}

// The first four names cannot be read and print one line each. The last three are ordinary files
// whose odd content must still show: empty as empty, lone CRs as line breaks, NUL as U+2400.
TEST_F(viewers, exhibits_that_are_empty_odd_or_missing)
{
    write("empty.txt", "");
    write("cr.txt", "a\rb\r");
    write("nul.txt", QByteArray("x\0y", 3));
    QDir().mkdir(QStringLiteral("folder.txt"));
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.txt"), 0);
    for (const char* name : {"missing.txt", "folder.txt", "fifo.txt", "zero.txt"}) {
        show_question_with({}, {QString::fromLatin1(name)});
        const standard_error_kept report;
        click(button("exhibitbutton", 1));
        EXPECT_FALSE(exhibit().is_loaded()) << name;
        const QStringList said = report.lines();
        ASSERT_EQ(said.size(), 1) << name;
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("examdeck: %1: ").arg(name))) << name;
    }
    struct row {
        const char* name;
        QString shown;
    };
    for (const row& r : {row{"empty.txt", ""}, row{"cr.txt", "a\nb\n"},
                         row{"nul.txt", QString::fromUtf16(u"x\u2400y\n")}}) {
        show_question_with({}, {QString::fromLatin1(r.name)});
        click(button("exhibitbutton", 1));
        ASSERT_TRUE(exhibit().is_loaded()) << r.name;
        EXPECT_EQ(exhibit_box(), r.shown) << r.name;
    }
}

// A missing file, a folder and a path through a missing subfolder all give the same not-found
// message. That message ends with the current directory. A file that is there prints nothing and
// loads its viewer.
TEST_F(viewers, an_attachment_that_is_not_found_says_so_on_one_line_of_standard_error)
{
    write("there.txt", "text");
    write("there.gif", data_file("isdn-bri.gif"));
    QDir().mkdir(QStringLiteral("folder.txt"));
    const QString here = QDir::currentPath();
    auto not_found = [&](const char* file) {
        return "examdeck: " + QString::fromLatin1(file) + ": " + text_of("said.not_found") + here +
               "\n";
    };
    struct row {
        const char* button;
        QString file;
        QString said;
    };
    const row rows[] = {
        {"exhibitbutton", "ip-summary.txt", not_found("ip-summary.txt")},
        {"diagrambutton", "isdn-bri.gif", not_found("isdn-bri.gif")},
        {"exhibitbutton", "folder.txt", not_found("folder.txt")},
        {"exhibitbutton", "sub/notes.txt", not_found("sub/notes.txt")},
        {"exhibitbutton", "there.txt", ""},
        {"diagrambutton", "there.gif", ""},
    };
    for (const row& r : rows) {
        // The button name decides whether the file goes in the exhibit list or the diagram list.
        const bool exhibit_button = QByteArray(r.button) == "exhibitbutton";
        show_question_with(exhibit_button ? QStringList{} : QStringList{r.file},
                           exhibit_button ? QStringList{r.file} : QStringList{});
        const QString said = standard_error_of([&] { click(button(r.button, 1)); });
        EXPECT_EQ(said.toStdString(), r.said.toStdString());
        const forms::form& viewer = exhibit_button ? exhibit() : diagram();
        // The viewer is loaded exactly when nothing was said.
        EXPECT_EQ(viewer.is_loaded(), r.said.isEmpty()) << r.file.toStdString();
        // Next closes any viewer, so each row starts with none loaded.
        run.next();
    }
}

TEST_F(viewers, a_large_exhibit_opens)
{
    // Each line is 99 bytes plus CR LF, 101 in all. 50 MiB (52428800 bytes) needs 519098 whole
    // lines, since 52428800 / 101 is about 519097.03.
    QByteArray line(99, 'x');
    line.append("\r\n");
    QByteArray big;
    // Reserving the full size up front avoids repeated reallocation while half a million lines are
    // appended.
    big.reserve(50 * 1024 * 1024);
    while (big.size() < 50 * 1024 * 1024)
        big.append(line);
    write("big.txt", big);
    show_question_with({}, {"big.txt"});
    click(button("exhibitbutton", 1));
    ASSERT_TRUE(exhibit().is_loaded());
    // Every line ends with a break, which leaves one empty block at the end. 519098 lines
    // therefore give 519099 blocks.
    EXPECT_EQ(control<QPlainTextEdit>(exhibit(), QStringLiteral("Text1"))->document()->blockCount(),
              big.size() / line.size() + 1);
}

// Next unloads both viewers. Quit Test leaves them loaded and visible behind the start window. The
// next quiz's start unloads them.
TEST_F(viewers, next_closes_both_viewers_and_quit_leaves_them_open)
{
    write("d.gif", data_file("ospf-abr-asbr.gif"));
    write("e.txt", "exhibit");
    open_a_diagram_and_an_exhibit();
    ASSERT_TRUE(diagram().is_loaded() && exhibit().is_loaded());
    run.next();
    EXPECT_FALSE(diagram().is_loaded());
    EXPECT_FALSE(exhibit().is_loaded());

    open_a_diagram_and_an_exhibit();
    modal_answerer answers;
    click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    // Exactly one modal window, the quit confirmation, came up.
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_TRUE(diagram().is_loaded() && diagram().loaded_window()->isVisible());
    EXPECT_TRUE(exhibit().is_loaded() && exhibit().loaded_window()->isVisible());
    ASSERT_TRUE(run.the_app().Welcome.is_loaded());
    EXPECT_TRUE(run.the_app().Welcome.loaded_window()->isVisible());
    // The next quiz closes them.
    run.start_quiz();
    EXPECT_FALSE(diagram().is_loaded());
    EXPECT_FALSE(exhibit().is_loaded());
}

TEST_F(viewers, open_viewers_have_no_owner_and_outlive_the_quiz_window)
{
    write("d.gif", data_file("ospf-abr-asbr.gif"));
    write("e.txt", "exhibit");
    open_a_diagram_and_an_exhibit();
    QPointer<QWidget> first_quiz = run.the_app().quest.loaded_window();
    // Ordinary windows: no owner for the window system to keep them above,
    // so that a click on the quiz window brings it in front of them.
    for (const forms::form* viewer : {&diagram(), &exhibit()}) {
        // No transient parent and a plain Qt::Window type, so the window system keeps no viewer
        // above the quiz window.
        EXPECT_EQ(viewer->loaded_window()->windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(viewer->loaded_window()->windowType(), Qt::Window);
    }

    // Quit Test leaves the viewers open while the quiz window is closed and
    // deleted under them; they stay usable.
    {
        modal_answerer answers;
        click(control(run.the_app().quest, QStringLiteral("quitquiz")));
    }
    // deleteLater only posts a DeferredDelete event. Delivering it here destroys the old quiz
    // window, after which the QPointer reads null.
    settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first_quiz.isNull());
    for (const forms::form* viewer : {&diagram(), &exhibit()}) {
        ASSERT_TRUE(viewer->is_loaded());
        EXPECT_TRUE(viewer->loaded_window()->isVisible());
    }
    click(control(diagram(), QStringLiteral("Command1")));
    EXPECT_FALSE(diagram().loaded_window()->isVisible());
    // Unlike Command1, which only hides, the title-bar close unloads the exhibit.
    close_from_title_bar(exhibit().loaded_window());
    EXPECT_FALSE(exhibit().is_loaded());
}

// Run twice: once with the viewers shown, once with them hidden by Command1. In both cases closing
// the quiz window from its title bar must unload every viewer and the setup window, and end the
// program.
TEST(quiz_window_closed, mid_quiz_closes_every_viewer_and_ends_the_program)
{
    QTemporaryDir folder;
    // Set once for both runs, so the two attachment files written next serve each of them.
    const working_directory in_folder(folder.path());
    write("d.gif", data_file("ospf-abr-asbr.gif"));
    write("e.txt", "exhibit");
    for (bool hidden : {false, true}) {
        program_run run;
        run.start_quiz();
        app& a = run.the_app();
        show_attachments(a, {"d.gif"}, {"e.txt"});
        click(control(a.quest, QStringLiteral("diagrambutton_1")));
        click(control(a.quest, QStringLiteral("exhibitbutton_1")));
        if (hidden) {
            click(control(a.Diagram, QStringLiteral("Command1")));
            click(control(a.Exhibit, QStringLiteral("Command1")));
        }
        close_from_title_bar(a.quest.loaded_window());
        settle();
        EXPECT_FALSE(a.Diagram.is_loaded());
        EXPECT_FALSE(a.Exhibit.is_loaded());
        EXPECT_FALSE(a.pick_a_quiz.is_loaded());
        EXPECT_TRUE(run.ended()) << (hidden ? "hidden viewers" : "shown viewers");
    }
}

// The working folder is empty, so every attachment named by the built-in quiz is missing. Each
// visible button click must print a line and open nothing, while the quiz still runs to its
// result.
TEST(missing_data_files, the_quiz_works_and_attachment_buttons_do_nothing)
{
    QTemporaryDir empty;
    const working_directory in_folder(empty.path());
    program_run run;
    run.start_quiz(program_run::options::in_bank_order());
    app& a = run.the_app();
    const standard_error_kept reports;
    int clicked = 0;
    const int n = built_in_bank().per_quiz;
    for (int p = 1; p <= n; ++p) {
        for (const char* name : {"diagrambutton_1", "exhibitbutton_1"}) {
            QWidget* b = control(a.quest, QString::fromLatin1(name));
            if (!b->isHidden()) {
                click(b);
                ++clicked;
            }
        }
        EXPECT_FALSE(a.Diagram.is_loaded());
        EXPECT_FALSE(a.Exhibit.is_loaded());
        // The last question is left unanswered here, so it can be answered below with an answerer
        // ready to catch the result window.
        if (p < n)
            run.answer_right();
    }
    EXPECT_EQ(clicked, 9) << "quiz 1 names four diagrams and five exhibits";
    // One line for each file not found.
    EXPECT_EQ(reports.lines().filter(QStringLiteral(": not found in ")).size(), clicked)
        << reports.text().toStdString();
    modal_answerer answers;
    run.answer_right();
    ASSERT_EQ(answers.seen.size(), 1u);
    // Every answer was right, so the result is n out of n.
    EXPECT_EQ(answers.seen[0].text, result_message(n, n));
}

TEST(data_files, the_pictures_are_gifs_and_the_exhibits_are_text)
{
    for (const char* name : {"isdn-bri.gif", "ospf-abr-asbr.gif", "ospf-multicast.gif"}) {
        QImageReader reader(QStringLiteral(EXAMDECK_DATA_DIR "/") + QString::fromLatin1(name));
        EXPECT_EQ(reader.format(), QByteArray("gif")) << name; // asked before reading
        const QImage picture = reader.read();
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), QSize(561, 329)) << name;
    }
    for (const char* name :
         {"isdn-bri-explained.txt", "ip-summary.txt", "ipx-summary.txt", "ipx-sap-servers.txt"}) {
        const QByteArray bytes = data_file(name);
        EXPECT_GT(bytes.size(), 200) << name;
        // Only CR, LF and printable ASCII, 32 to 126, may appear in a shipped exhibit.
        for (char c : bytes)
            ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << name;
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
    }
    // Each diagram has a description that a screen reader can be given whole.
    for (const char* name : {"isdn-bri.gif", "ospf-abr-asbr.gif", "ospf-multicast.gif"}) {
        const QByteArray bytes = data_file((QByteArray(name) + description_suffix).constData());
        EXPECT_FALSE(description_text(bytes).isEmpty()) << name;
        // Each description must be well under the limit, at less than a quarter of
        // description_limit.
        EXPECT_LT(bytes.size(), description_limit / 4) << name;
    }
}
