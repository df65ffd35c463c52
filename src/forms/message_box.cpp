#include "message_box.h"

#include "form.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace examdeck::forms {

namespace {

message_placement& placement()
{
    static message_placement place = nullptr;
    return place;
}

// A message box that comes up in the middle of the window it blocks, placed
// once its size is known (the toolkit works it out from the text as the box
// is shown) and before it appears on the screen.
class plain_box : public QMessageBox {
  public:
    explicit plain_box(QWidget* blocked) : blocked_(blocked)
    {
        // A title bar with its close box and nothing else: no minimise or
        // maximise button. The size, fixed by the toolkit to fit the text
        // (the smallest and largest sizes the window manager is told are
        // the same), is not the user's to change.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }

    // OK, Escape or the close box: the keyboard goes back to the window the
    // box blocked as the box goes.
    void done(int result) override
    {
        hand_keyboard_back(this, blocked_);
        QMessageBox::done(result);
    }

  protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous() && placement() && blocked_ && blocked_->isVisible())
            placement()(this, blocked_);
    }

  private:
    QPointer<QWidget> blocked_;
};

} // namespace

void set_message_placement(message_placement place)
{
    placement() = place;
}

void plain_message(const QString& name, const QString& title, const QString& text, QWidget* blocked)
{
    if (!blocked)
        blocked = QApplication::activeWindow();
    const QPointer<QWidget> back_to = blocked;
    plain_box box(blocked);
    box.setObjectName(name);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    keep_above_blocked(&box, blocked);
    {
        const modal_showing showing(&box);
        box.exec();
    }
    // The window manager may give the keyboard to another window of the
    // program as the box goes (a viewer above the window it blocked, when the
    // box was kept above the whole program): it goes back where it was.
    if (back_to && back_to->isVisible() && !back_to->isMinimized())
        back_to->activateWindow();
}

} // namespace examdeck::forms
