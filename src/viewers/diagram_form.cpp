#include "viewers/diagram_form.h"

#include "design.h"
#include "picture_loader.h"
#include "viewers/attachment_file.h"

#include <QLabel>
#include <QPushButton>

namespace examdeck {

diagram_form::diagram_form(forms::program& owner)
    : designed_form(owner, QStringLiteral("Diagram"))
{
}

QWidget* diagram_form::build()
{
    auto* w = forms::design_window(QStringLiteral("Diagram"), 8730, 5595, forms::border::sizable);
    auto* layout = new forms::twips_layout(w, {8730, 5595});
    auto c = std::make_unique<controls>();
    c->Command1 = layout->place(new QPushButton(QStringLiteral("Close"), w),
                                QStringLiteral("Command1"), 3360, 5160, 2055, 375);
    c->Command1->setAutoDefault(true);
    c->Image1 = layout->place(new QLabel(w), QStringLiteral("Image1"), 120, 120, 8415, 4935);
    c->Image1->setScaledContents(true);
    c->Image1->setAccessibleName(QStringLiteral("Diagram picture"));
    on(c->Command1, &QPushButton::clicked, [this] { hide(); });
    forms::close_on_escape(w, c->Command1);
    ui_ = std::move(c);
    return w;
}

void diagram_form::open_picture(const QString& file)
{
    if (!find_attachment(file))
        return;
    const auto bytes = read_attachment(file);
    if (!bytes)
        return;
    QString error;
    const QImage picture = forms::decode_picture(*bytes, &error);
    if (picture.isNull()) {
        report_unusable(file, error);
        return;
    }
    // A description of the picture, when it has one, is for the ear alone:
    // the picture holds it, and so does the close button, on which the
    // focus rests, so that a screen reader says it after the window's name
    // when the window opens. A picture without one leaves both empty.
    const QString description = picture_description(file);
    ui().Image1->setAccessibleDescription(description);
    ui().Command1->setAccessibleDescription(description);
    const bool was_active = loaded_window()->isVisible() && loaded_window()->isActiveWindow();
    show();
    ui().Image1->setPixmap(QPixmap::fromImage(picture));
    loaded_window()->repaint();
    // A window that is already in front says its new description at once.
    if (was_active && !description.isEmpty())
        forms::present_focus_again(ui().Command1);
}

} // namespace examdeck
