// Offscreen hands: each action done at once to the named window and control
// with Qt Test, acting only on what a user could reach at that moment (only
// the modal window while one is shown).

#include "hands.h"

#include "harness.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace examdeck::fuzz {

namespace {

// Text as a user's keyboard sends it: one key event a line, Return between.
void send_text(QWidget* target, const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(target, Qt::Key_Return);
        if (!lines[i].isEmpty()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, lines[i]);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, lines[i]);
            QApplication::sendEvent(target, &release);
        }
    }
}

class offscreen final : public hands {
  public:
    bool real_timing() const override { return false; }

    bool can(action::kind what) const override
    {
        using k = action::kind;
        return what == k::click || what == k::click_text || what == k::type || what == k::key ||
               what == k::close || what == k::resize;
    }

    std::vector<shown_window> windows() override
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            return {{modal, modal->objectName()}};
        std::vector<shown_window> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.push_back({w, w->objectName()});
        return shown;
    }

    bool perform(const action& a, const shown_window* window) override
    {
        using k = action::kind;
        QWidget* w = window ? window->widget : nullptr;
        QWidget* c = nullptr;
        if (w && !a.control.isEmpty()) {
            for (QWidget* child : w->findChildren<QWidget*>())
                if (!c && control_name(child) == a.control && child->isVisibleTo(w) &&
                    child->isEnabled())
                    c = child;
            if (!c)
                return false;
        }
        switch (a.what) {
        case k::click:
        case k::click_text: {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(c))
                c = area->viewport();
            const QPointF at = a.at.value_or(QPointF(0.5, 0.5));
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier,
                              QPoint(int(at.x() * c->width()), int(at.y() * c->height())));
            return true;
        }
        case k::type:
            send_text(c, a.text);
            return true;
        case k::key: {
            // Keys go where the focus is, in a window the user can reach:
            // while a modal window is shown, that one.
            QWidget* target = c ? c : QApplication::focusWidget();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && (!target || target->window() != modal))
                target = modal->focusWidget() ? modal->focusWidget() : modal;
            if (!target || !target->isVisible())
                return false;
            const QKeyCombination key = QKeyCombination::fromCombined(a.number);
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            return true;
        }
        case k::close:
            testing::close_from_title_bar(w);
            return true;
        case k::resize:
            w->resize(a.number, a.number2);
            return true;
        default:
            return false;
        }
    }

    int time_of(const action&) const override { return 0; }

    void close(QWidget* window) override { testing::close_from_title_bar(window); }
};

} // namespace

std::unique_ptr<hands> offscreen_hands()
{
    return std::make_unique<offscreen>();
}

} // namespace examdeck::fuzz
