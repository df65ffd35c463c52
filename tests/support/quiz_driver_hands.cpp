// The quiz driver's steps done to the running program's windows.

#include "quiz_driver.h"

#include "desktop.h"
#include "harness.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace examdeck::testing {

namespace {

// Only visible top-level windows with the step's window name are searched, and the first one
// holding the control wins; if none does, it throws with "window.control" in the message.
QWidget* shown_control(const quiz_step& step)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == step.window)
            if (auto* c = w->findChild<QWidget*>(step.control))
                return c;
    throw std::runtime_error("no shown control " + step.window.toStdString() + '.' +
                             step.control.toStdString());
}

} // namespace

// A typing step types its text into the control and every other kind is a click, so the step's
// keys play no part here.
void do_by_mouse(const quiz_step& step)
{
    QWidget* c = shown_control(step);
    if (step.what == quiz_step::kind::type)
        type_text(c, step.text);
    else
        click(c);
}

void do_by_qt_keys(const quiz_step& step)
{
    // The focus widget is looked up again before each key, because a key such as space or Tab can
    // move the focus or bring up another window.
    auto focus = [] {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            throw std::runtime_error("no control has the focus");
        return f;
    };
    // The text is typed before any keys are sent; a name that qt_key_of cannot read is sent as
    // Qt::Key_unknown.
    if (step.what == quiz_step::kind::type)
        QTest::keyClicks(focus(), step.text);
    for (const QString& name : step.keys) {
        const QKeyCombination key = qt_key_of(name);
        QTest::keyClick(focus(), key.key(), key.keyboardModifiers());
    }
}

void do_by_x_keys(const quiz_step& step)
{
    if (step.what == quiz_step::kind::type)
        type_keys(step.text);
    press_keys(step.keys);
}

} // namespace examdeck::testing
