/*
 * The start window shows the banner, the bank's title and author and the agreement read from the
 * program's resources. Loading it loads the question bank, closes the quiz window, fills in the
 * title and author, sets how many questions a quiz asks from the bank's size, then centres and
 * shows the window with the focus on "I Agree". "I Agree" shows the setup window in its place and
 * hides this one; "Exit" ends the program. Unloading closes the quiz, setup and both viewer
 * windows and pops every override cursor.
 */
#include "shell/welcome_form.h"

#include "design.h"
#include "program.h"
#include "question_bank.h"
#include "quiz/quest_form.h"
#include "quiz/setup_form.h"
#include "quiz_state.h"
#include "raw_picture.h"
#include "desktop/centre_form.h"
#include "viewers/diagram_form.h"
#include "viewers/exhibit_form.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace examdeck {

namespace pictures {
// The banner's pixels, made from resources/banner.jpg when the program is
// built, and the same stretched to the size of its control.
extern const forms::raw_picture banner, banner_611x210;
} // namespace pictures

namespace {

// An empty string when the resource can't be opened; otherwise its bytes as UTF-8 with outer
// whitespace trimmed.
QString resource_text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Background roles white and text roles black; auto-fill makes the widget paint its own background
// instead of showing the parent's.
void make_white(QWidget* w)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base})
        p.setColor(role, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(role, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

welcome_form::welcome_form(forms::program& owner, setup_form& pick_a_quiz, quest_form& quest,
                           exhibit_form& Exhibit, diagram_form& Diagram)
    : designed_form(owner, QStringLiteral("Welcome")), pick_a_quiz_(pick_a_quiz), quest_(quest),
      Exhibit_(Exhibit), Diagram_(Diagram)
{
}

QWidget* welcome_form::build()
{
    // A fixed dialog border: a close box, no minimise or maximise button.
    // Two blanks as caption until the load procedure puts the title there.
    auto* w = forms::design_window(QStringLiteral("  "), 9195, 6045, forms::border::fixed_dialog);
    make_white(w);
    auto* layout = new forms::twips_layout(w, {9195, 6045});
    auto c = std::make_unique<controls>();

    c->Image1 = layout->place(new QLabel(w), QStringLiteral("Image1"), 240, 120, 9165, 3150);
    // The label stretches its picture to its size. Where the picture is
    // already stretched to the size the label needs, it has nothing to do.
    const QSize stretched = c->Image1->size() * w->devicePixelRatio();
    const forms::raw_picture& banner =
        stretched == pictures::banner_611x210.size() ? pictures::banner_611x210 : pictures::banner;
    c->Image1->setPixmap(QPixmap::fromImage(banner.image()));
    // Any other size is stretched by the label to fit.
    c->Image1->setScaledContents(true);

    // The placeholder stays until the load procedure writes the bank's title over it.
    c->test_name = layout->place(new QLineEdit(QStringLiteral("Please Wait........"), w),
                                 QStringLiteral("test_name"), 240, 3360, 4575, 405);
    c->test_name->setFont(forms::design_font("MS Sans Serif", 18, true));
    c->test_name->setFrame(false);

    c->lblLabels_2 = layout->place(new QLabel(QStringLiteral("Written By"), w),
                                   QStringLiteral("lblLabels_2"), 1920, 3840, 855, 255);

    c->author_name2 =
        layout->place(new QLineEdit(w), QStringLiteral("author_name2"), 2880, 3840, 2055, 285);
    c->author_name2->setFrame(false);

    c->test_description = layout->place(new QPlainTextEdit(w), QStringLiteral("test_description"),
                                        120, 4080, 4695, 1845);
    c->test_description->setFont(forms::design_font("Arial", 8.25));
    c->test_description->setFrameShape(QFrame::NoFrame);
    c->test_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->test_description->setTabChangesFocus(true);
    // A missing agreement resource leaves the box empty rather than failing.
    c->test_description->setPlainText(resource_text(QStringLiteral(":/examdeck/agreement.txt")));

    c->Label1 = layout->place(
        new QLabel(resource_text(QStringLiteral(":/examdeck/agreement_question.txt")), w),
        QStringLiteral("Label1"), 5040, 4320, 3735, 255);

    c->Start_Quiz = layout->place(new QPushButton(QStringLiteral("I Agree"), w),
                                  QStringLiteral("Start_Quiz"), 5040, 4680, 2175, 615);
    c->Command1 = layout->place(new QPushButton(QStringLiteral("Exit"), w),
                                QStringLiteral("Command1"), 7800, 4680, 1095, 615);
    // Auto-default lets Enter press whichever of the two buttons has the focus.
    for (QPushButton* b : {c->Start_Quiz, c->Command1}) {
        b->setFont(forms::design_font("MS Sans Serif", 12, true));
        b->setAutoDefault(true);
    }
    // The list's type is spelled out because a braced list of different pointer types can't be
    // deduced.
    for (QWidget* child : std::initializer_list<QWidget*>{c->lblLabels_2, c->Label1, c->test_name,
                                                          c->author_name2, c->test_description})
        make_white(child);

    // The line edits and picture have no text label of their own, so screen readers get these
    // names.
    c->test_name->setAccessibleName(QStringLiteral("Title"));
    c->author_name2->setAccessibleName(QStringLiteral("Author"));
    c->test_description->setAccessibleName(QStringLiteral("Licence agreement"));
    c->Image1->setAccessibleName(QStringLiteral("Banner"));

    forms::set_tab_order(
        {c->test_name, c->test_description, c->author_name2, c->Start_Quiz, c->Command1});

    on(c->Start_Quiz, &QPushButton::clicked, [this] { Start_Quiz_Click(); });
    on(c->Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    ui_ = std::move(c);
    return w;
}

void welcome_form::load_procedure()
{
    QWidget* w = loaded_window();
    // Kept hidden while the bank loads and the controls are filled, then shown centred at the end.
    w->hide();
    load_bank();
    quest_.close();
    w->setCursor(Qt::WaitCursor);
    // The title, author and size are read only after load_bank has run.
    ui_->test_name->setText(bank_title);
    w->setWindowTitle(bank_title);
    ui_->author_name2->setText(bank_author);
    // A bank of 803 records gives 200 questions per quiz.
    quiz_state.questions_per_quiz = questions_for_bank(bank_size);
    // Painted before the wait cursor is removed.
    w->repaint();
    w->unsetCursor();
    centre_form(*this);
    w->show();
    w->activateWindow();
    ui_->Start_Quiz->setFocus();
}

void welcome_form::unload_procedure()
{
    quest_.close();
    pick_a_quiz_.close();
    Exhibit_.close();
    Diagram_.close();
    // Each set of the override cursor pushes one entry: two pushes take two restores, so the loop
    // empties the stack.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void welcome_form::Start_Quiz_Click()
{
    setup_form& setup = pick_a_quiz_;
    // Hidden first so that centring moves it while unseen and it appears in its place at once.
    setup.hide();
    centre_form(setup);
    setup.show();
    // The focus goes to "Start the Quiz", so Enter starts the quiz at once.
    setup.ui().Command1->setFocus();
    hide();
}

void welcome_form::Command1_Click()
{
    // Ends the program at once instead of closing this window.
    owner().end_now();
}

} // namespace examdeck
