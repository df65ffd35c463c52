#include "harness.h"
#include "quiz_driver.h"

#include "design.h"
#include "desktop.h"
#include "quiz_rules.h"
#include "desktop/centre_form.h"
#include "toggle_button.h"
#include "viewers/answer_form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>


namespace examdeck::testing {

void click(QWidget* widget)
{
    if (!widget)
        throw std::runtime_error("click on a control that is not there");
    // A text box takes its clicks on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    // Time passes between two clicks of a user: pending events (window
    // activation among them) are handled first. A click into a window that
    // is not active makes it active first, as the window manager does.
    QApplication::processEvents();
    QWidget* window = widget->window();
    // (Qt counts a window kept above the active one as active too, before
    // the window manager has made it so: ask which one is.)
    if (window->isVisible() && QApplication::activeWindow() != window) {
        window->activateWindow();
        // A window that stays inactive (a modal one is open) still takes the
        // click, as Qt delivers it.
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 1000);
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void type_text(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClicks(widget, text);
}

void press_key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void close_from_title_bar(QWidget* window)
{
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

modal_answerer::modal_answerer(how answer) : how_(answer)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &modal_answerer::poll);
    timer_.start();
}

modal_answerer::~modal_answerer() = default;

void modal_answerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    modal_seen record{modal->objectName(), modal->windowTitle(), {}, quiz_state.right_count, {}};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("quest") && w->isVisible())
            if (auto* score = w->findChild<QLabel*>(QStringLiteral("score")))
                record.score = score->text();
    QAbstractButton* answer = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        record.text = box->text();
        answer = box->button(QMessageBox::Ok);
    } else if (auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) {
        record.text = text->toPlainText();
        answer = modal->findChild<QPushButton*>(QStringLiteral("Closeb"));
    }
    seen.push_back(record);
    if (on_modal)
        on_modal(modal);
    if (how_ == how::escape)
        press_key(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    else if (how_ == how::title_bar || !answer)
        close_from_title_bar(modal);
    else
        click(answer);
}

program_run::program_run(seed_source seeds) : seeds_(std::move(seeds))
{
    // The fonts and icon of the program, as its start-up sets them.
    static const bool prepared = (prepare_application(), true);
    Q_UNUSED(prepared);
    clear_bank();
    quiz_state = quiz_state_t{};
    app_ = std::make_unique<app>();
    app_->start();
}

program_run::~program_run()
{
    app_.reset();
    settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quiz_state = quiz_state_t{};
    clear_bank();
}

program_run::options program_run::options::quiet(int quiz)
{
    options o;
    o.quiz = quiz;
    o.show_when_wrong = false;
    return o;
}

program_run::options program_run::options::in_bank_order(int quiz)
{
    options o = quiet(quiz);
    o.shuffle_questions = false;
    o.shuffle_answers = false;
    return o;
}

void show_as_question_1(app& a, const question_record& record, bool shuffle_answers)
{
    question_bank(1) = record;
    quiz_state.question_order(1) = 1;
    quiz_state.quiz_number = 1;
    quiz_state.question_count = 0;
    quiz_state.shuffle_answers = shuffle_answers ? flag_on : flag_off;
    a.quest.show_quest();
}

void program_run::agree()
{
    click(control(app_->Welcome, QStringLiteral("Start_Quiz")));
}

void program_run::start_quiz(const options& chosen)
{
    agree();
    const forms::form& setup = app_->pick_a_quiz;
    click(control(setup, QStringLiteral("which_quiz_%1").arg(chosen.quiz)));
    auto set = [&](const char* name, bool on) {
        auto* box = control<QCheckBox>(setup, QString::fromLatin1(name));
        if (box->isChecked() != on)
            click(box);
    };
    set("answer_when_wrong", chosen.show_when_wrong);
    set("answer_when_right", chosen.show_when_right);
    set("random_questions", chosen.shuffle_questions);
    set("random_answers", chosen.shuffle_answers);
    click(control(setup, QStringLiteral("Command1")));
}

namespace {

// The shown question answered by mouse, as the quiz driver takes it.
void answer_by_mouse(bool right)
{
    const question_record& record = question_bank(quiz_state.current_index);
    for (const quiz_step& step :
         answer_steps(record, order_shown(record, quiz_state.current_question), right))
        do_by_mouse(step);
}

} // namespace

void program_run::answer_right()
{
    answer_by_mouse(true);
}

void program_run::answer_wrong()
{
    answer_by_mouse(false);
}

void program_run::next()
{
    click(control(app_->quest, QStringLiteral("NextButton")));
}

QRect outer_rect(QWidget* window)
{
    if (on_real_desktop())
        return steady_frame(window);
    return window->frameGeometry();
}

QString data_folder()
{
    return qEnvironmentVariable("EXAMDECK_DATA_DIR", QStringLiteral(EXAMDECK_DATA_DIR));
}

QPoint centred_corner(QSize outer)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto along = [](int screen_px, int outer_px) {
        return forms::to_pixels(centred_position(static_cast<float>(forms::to_twips(screen_px)),
                                                 static_cast<float>(forms::to_twips(outer_px)), 0));
    };
    return screen.topLeft() +
           QPoint(along(screen.width(), outer.width()), along(screen.height(), outer.height()));
}

int live_windows_named(const QString& name)
{
    // Windows already closed are deleted once control is back in the event
    // loop; the test is there now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name;
    return n;
}

} // namespace examdeck::testing
