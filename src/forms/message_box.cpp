#include "message_box.h"

#include "form.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace examdeck::forms {

void plain_message(const QString& name, const QString& title, const QString& text,
                   QWidget* blocked)
{
    if (!blocked)
        blocked = QApplication::activeWindow();
    QMessageBox box;
    box.setObjectName(name);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    set_transient_for(&box, blocked);
    const modal_showing showing(&box);
    box.exec();
}

} // namespace examdeck::forms
