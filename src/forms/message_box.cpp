#include "message_box.h"

#include "form.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

namespace examdeck::forms {

namespace {

// A message box that comes up in the middle of the window it blocks, also
// when it is declared to the window system as transient for the program's
// whole window group rather than for that window (the toolkit itself
// centres a dialog on the window it is transient for).
class plain_box : public QMessageBox {
  public:
    explicit plain_box(QWidget* blocked) : blocked_(blocked) {}

  protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QWindow* parent = windowHandle() ? windowHandle()->transientParent() : nullptr;
        if (!event->spontaneous() && blocked_ && blocked_->isVisible() &&
            parent != blocked_->windowHandle()) {
            adjustPosition(blocked_);
            // Placed by the program as a dialog is, not moved by the user.
            setAttribute(Qt::WA_Moved, false);
        }
    }

  private:
    QPointer<QWidget> blocked_;
};

} // namespace

void plain_message(const QString& name, const QString& title, const QString& text,
                   QWidget* blocked)
{
    if (!blocked)
        blocked = QApplication::activeWindow();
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
    const modal_showing showing(&box);
    box.exec();
}

} // namespace examdeck::forms
