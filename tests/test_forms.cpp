// The window model and its stand-ins, on small windows made for the test.

#include "design.h"
#include "form.h"
#include "program.h"
#include "test_needs.h"
#include "desktop/centre_form.h"
#include "toggle_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace examdeck;

namespace {

// A window with one text box whose design text is "design", and procedures
// that log what they do and can be given extra work.
class probe_form : public forms::form {
  public:
    probe_form(forms::program& owner, QString name, QStringList& log)
        : form(owner, std::move(name)), log_(log)
    {
    }

    QLineEdit* box() { return window()->findChild<QLineEdit*>(); }
    std::function<void()> on_load, on_unload;

    // A button on the window whose click runs procedure as an event
    // procedure of this form.
    QPushButton* add_button(std::function<void()> procedure)
    {
        auto* button = new QPushButton(QStringLiteral("&Go"), window());
        on(button, &QPushButton::clicked, std::move(procedure));
        button->show();
        return button;
    }

  protected:
    QWidget* build() override
    {
        auto* w = new QWidget;
        new QLineEdit(QStringLiteral("design"), w);
        forms::set_inner_size(w, 3000, 1500, false);
        return w;
    }
    void load_procedure() override
    {
        log_ << QStringLiteral("load ") + name();
        if (on_load)
            on_load();
    }
    void unload_procedure() override
    {
        log_ << QStringLiteral("unload ") + name();
        if (on_unload)
            on_unload();
    }

  private:
    QStringList& log_;
};

class window_model : public ::testing::Test {
  protected:
    void TearDown() override
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QStringList log;
    forms::program program;
    probe_form a{program, QStringLiteral("a"), log};
    probe_form b{program, QStringLiteral("b"), log};
};

} // namespace

TEST_F(window_model, first_use_loads_and_asking_does_not)
{
    EXPECT_FALSE(a.is_loaded());
    EXPECT_EQ(a.loaded_window(), nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(a.box()->text(), QStringLiteral("design"));
    EXPECT_TRUE(a.is_loaded());
    EXPECT_FALSE(a.window()->isVisible());
    a.show();
    EXPECT_TRUE(a.window()->isVisible());
    EXPECT_EQ(log, QStringList{QStringLiteral("load a")});
}

TEST_F(window_model, hiding_keeps_the_window_and_closing_discards_it)
{
    a.show();
    a.box()->setText(QStringLiteral("typed"));
    a.hide();
    EXPECT_TRUE(a.is_loaded());
    EXPECT_EQ(a.box()->text(), QStringLiteral("typed"));
    QPointer<QWidget> old = a.window();
    a.close();
    EXPECT_FALSE(a.is_loaded());
    EXPECT_FALSE(old->isVisible());
    settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(a.box()->text(), QStringLiteral("design"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("load a"), QStringLiteral("unload a"),
                                QStringLiteral("load a")}));
}

TEST_F(window_model, closing_a_closed_or_closing_window_does_nothing)
{
    a.close();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(a.is_loaded());
    // a's unload closes b, whose unload closes a again: that second close
    // reaches a window that is already closing.
    a.on_unload = [&] { b.close(); };
    b.on_unload = [&] { a.close(); };
    a.load();
    b.load();
    a.close();
    EXPECT_EQ(log, (QStringList{QStringLiteral("load a"), QStringLiteral("load b"),
                                QStringLiteral("unload a"), QStringLiteral("unload b")}));
    EXPECT_FALSE(a.is_loaded());
    EXPECT_FALSE(b.is_loaded());
}

TEST_F(window_model, a_close_that_reaches_a_window_still_loading_is_ignored)
{
    // a's load closes b, whose unload closes a: a survives and ends loaded.
    b.load();
    b.on_unload = [&] { a.close(); };
    a.on_load = [&] { b.close(); };
    a.show();
    EXPECT_TRUE(a.is_loaded());
    EXPECT_TRUE(a.window()->isVisible());
    EXPECT_FALSE(b.is_loaded());
    EXPECT_FALSE(log.contains(QStringLiteral("unload a")));
}

TEST_F(window_model, the_close_box_unloads_like_a_close_from_code)
{
    a.show();
    QCloseEvent event;
    QApplication::sendEvent(a.window(), &event);
    EXPECT_FALSE(a.is_loaded());
    EXPECT_TRUE(log.contains(QStringLiteral("unload a")));
}

TEST_F(window_model, escape_neither_hides_nor_closes)
{
    a.show();
    QTest::keyClick(a.box(), Qt::Key_Escape);
    EXPECT_TRUE(a.is_loaded());
    EXPECT_TRUE(a.window()->isVisible());
}

TEST_F(window_model, modal_showing_returns_when_the_window_is_hidden_or_closed)
{
    for (bool by_close : {false, true}) {
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), a.loaded_window());
            if (by_close) {
                QCloseEvent event;
                QApplication::sendEvent(a.loaded_window(), &event);
            } else {
                a.hide();
            }
        });
        a.show_modal();
        EXPECT_EQ(a.is_loaded(), !by_close);
        a.close();
    }
}

TEST_F(window_model, a_window_stays_blocked_until_the_modal_loop_has_returned)
{
    // The user closes the modal window and, in the same moment, clicks or
    // closes the window under it: those events are handled in the modal
    // loop's last round, while the procedure that showed the modal window
    // still waits for it. They are the blocked window's and run nothing.
    int ran = 0;
    a.show();
    QPushButton* button = a.add_button([&] { ++ran; });
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        b.hide();
        button->click();
        QCloseEvent close;
        QApplication::sendEvent(a.loaded_window(), &close);
    });
    b.show_modal();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(a.is_loaded());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, 1);
}

TEST_F(window_model, a_window_in_its_modal_showing_is_not_shown_modally_again_inside_it)
{
    QObject context;
    bool inner_returned = false;
    QTimer::singleShot(0, &context, [&] {
        a.show_modal();
        inner_returned = true;
        a.hide();
    });
    a.show_modal();
    EXPECT_TRUE(inner_returned);
    EXPECT_FALSE(a.loaded_window()->isVisible());
}

TEST_F(window_model, the_program_ends_after_the_event_that_closed_the_last_window)
{
    a.show();
    b.load();
    a.close();
    settle();
    EXPECT_FALSE(program.has_ended()) << "b is loaded, though hidden";
    b.close();
    EXPECT_FALSE(program.has_ended()) << "never in the middle of a procedure";
    settle();
    EXPECT_TRUE(program.has_ended());
}

TEST_F(window_model, a_moment_with_no_window_inside_a_procedure_does_not_end_it)
{
    a.show();
    a.close();
    b.show();
    settle();
    EXPECT_FALSE(program.has_ended());
}

TEST_F(window_model, ending_at_once_runs_no_unload_procedure)
{
    a.show();
    b.load();
    program.end_now();
    EXPECT_TRUE(program.has_ended());
    EXPECT_FALSE(a.is_loaded());
    EXPECT_FALSE(b.is_loaded());
    EXPECT_FALSE(log.contains(QStringLiteral("unload a")));
    EXPECT_FALSE(log.contains(QStringLiteral("unload b")));
}

TEST_F(window_model, a_handler_goes_on_after_its_own_window_was_closed)
{
    a.show();
    auto* button = new QPushButton(a.window());
    int ran = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        a.close();
        // The window is gone; using it again loads it afresh.
        EXPECT_EQ(a.box()->text(), QStringLiteral("design"));
        ++ran;
    });
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(a.is_loaded());
}

TEST_F(window_model, a_procedure_runs_only_for_input_the_user_could_give)
{
    int ran = 0;
    a.show();
    QPointer<QPushButton> button = a.add_button([&] { ++ran; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, 1) << "a shown window that nothing blocks";

    a.hide();
    button->click();
    EXPECT_EQ(ran, 1) << "a key that reaches a window just hidden";

    a.show();
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        button->click();
        // The close box of the blocked window keeps still too.
        QCloseEvent close;
        QApplication::sendEvent(a.loaded_window(), &close);
        b.hide();
    });
    b.show_modal();
    EXPECT_EQ(ran, 1) << "a window that a modal window blocks";
    EXPECT_TRUE(a.is_loaded() && a.loaded_window()->isVisible());

    // A mnemonic clicks 100 ms after its key: here a modal window came up
    // in between and stays up past the click.
    button->animateClick();
    QTimer::singleShot(400, &context, [&] { b.hide(); });
    b.show_modal();
    QTest::qWait(200);
    EXPECT_EQ(ran, 1) << "an animated click landing while a modal window is open";

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, 2);

    // The widget of a closed window lives on until it is deleted later; its
    // signals neither run a procedure nor load the window again.
    a.close();
    ASSERT_FALSE(button.isNull());
    button->click();
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(a.is_loaded());
    b.close();
}

namespace {

// A text box that notes whether it was deleted while one of its own mouse
// handlers still ran.
class watched_text_box : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    bool* deleted_under_handler = nullptr;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QPointer<QObject> self(this);
        bool* flag = deleted_under_handler;
        QPlainTextEdit::mouseMoveEvent(event);
        if (!self && flag)
            *flag = true;
    }
};

} // namespace

TEST_F_NEEDING(x11_desktop, window_model,
               a_window_closed_while_a_drag_from_its_text_box_runs_outlives_the_drag)
{
    // Dragging selected text runs the toolkit's own event loop inside the
    // text box's mouse handler; the window is closed (its title bar's close
    // box) while that loop runs. Its widgets must outlive the handler.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "Qt's offscreen platform runs no drag";
    bool deleted_under_handler = false;
    a.show();
    auto* box = new watched_text_box(QStringLiteral("some text to drag away"), a.window());
    box->deleted_under_handler = &deleted_under_handler;
    box->setGeometry(0, 0, 200, 100);
    box->show();
    box->selectAll();
    QWidget* viewport = box->viewport();
    QTextCursor on_text(box->document());
    on_text.setPosition(3);
    const QPoint inside = box->cursorRect(on_text).center();
    QObject context;
    bool closed = false;
    QTimer::singleShot(50, &context, [&] {
        QCloseEvent close;
        QApplication::sendEvent(a.loaded_window(), &close);
        closed = true;
        // Deleting later happens in this loop's next rounds.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The user lets go: the drag ends.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewport,
                        Qt::Key_Escape);
    });
    QTest::mousePress(viewport, Qt::LeftButton, {}, inside);
    const QPoint away = inside + QPoint(40, 40);
    QMouseEvent move(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
    EXPECT_TRUE(closed) << "no drag ran";
    EXPECT_FALSE(deleted_under_handler);
    EXPECT_FALSE(a.is_loaded());
}

TEST(centre_form, halves_in_single_precision_without_clamping)
{
    struct row {
        float screen, window, offset, position;
    };
    for (const row& r : std::initializer_list<row>{{19200, 9195, 0, 5002.5f},
                                                   {19200, 9200, 0, 5000},
                                                   {9000, 12000, 0, -1500},
                                                   {19200, 9200, 300, 4700},
                                                   {19200, 9200, -150.5f, 5150.5f}})
        EXPECT_EQ(centred_position(r.screen, r.window, r.offset), r.position);
}

TEST(twips_layout, controls_follow_the_window_and_keep_heights_set_by_code)
{
    QWidget window;
    forms::set_inner_size(&window, 3000, 1500, false);
    forms::twips_layout layout(&window, {3000, 1500});
    auto* child = layout.place(new QWidget(&window), QStringLiteral("child"), 150, 300, 1500, 600);
    EXPECT_EQ(child->geometry(), QRect(10, 20, 100, 40));
    window.show();
    window.resize(400, 200);
    EXPECT_EQ(child->geometry(), QRect(20, 40, 200, 80));
    layout.set_height(child, 300); // twips of the window as it is now
    EXPECT_EQ(child->height(), 20);
    EXPECT_DOUBLE_EQ(layout.current_height(child), 300);
    window.resize(200, 100);
    EXPECT_EQ(child->height(), 10) << "the height set by code scales with the window";
}

TEST(twips_layout, fonts_follow_the_window_by_the_smaller_ratio_frames_and_their_contents_alike)
{
    QWidget window;
    window.setFont(forms::design_font("MS Sans Serif", 8.25));
    forms::set_inner_size(&window, 3000, 1500, false);
    forms::twips_layout layout(&window, {3000, 1500});
    // Frames with a label each that has no font of its own: it inherits its
    // frame's, which is scaled too, and must be scaled once, not twice.
    std::vector<QLabel*> labels;
    for (int i = 0; i < 16; ++i) {
        auto* frame =
            layout.place(new QFrame(&window), QStringLiteral("frame"), 0, 90 * i, 1500, 90);
        labels.push_back(layout.place(new QLabel(QStringLiteral("text"), frame),
                                      QStringLiteral("label"), 0, 0, 1500, 45));
    }
    window.show();
    struct row {
        int width, height;
        double points;
    };
    for (const row& r :
         {row{400, 200, 16.5}, row{600, 200, 16.5}, row{300, 100, 8.25}, row{200, 100, 8.25}}) {
        window.resize(r.width, r.height);
        for (QLabel* label : labels)
            ASSERT_NEAR(label->font().pointSizeF(), r.points, 0.05) << r.width << 'x' << r.height;
    }
}

TEST(toggle_button, a_click_or_space_flips_it_and_code_sets_it)
{
    QWidget window;
    auto* toggle = new forms::toggle_button(&window);
    toggle->setGeometry(0, 0, 49, 33);
    window.show();
    EXPECT_FALSE(toggle->is_pressed());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->is_pressed());
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->is_pressed());
    toggle->set_pressed(true);
    EXPECT_TRUE(toggle->is_pressed());
    toggle->hide();
    EXPECT_TRUE(toggle->isHidden());
}
