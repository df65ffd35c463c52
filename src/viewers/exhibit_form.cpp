#include "viewers/exhibit_form.h"

#include "design.h"
#include "desktop/centre_form.h"
#include "viewers/attachment_file.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace examdeck {

exhibit_form::exhibit_form(forms::program& owner)
    : designed_form(owner, QStringLiteral("Exhibit"))
{
}

QWidget* exhibit_form::build()
{
    auto* w = forms::design_window(QStringLiteral("Exhibit"), 8775, 4770, forms::border::sizable);
    auto* layout = new forms::twips_layout(w, {8775, 4770}, false);
    auto c = std::make_unique<controls>();
    c->Text1 = layout->place(new QPlainTextEdit(QStringLiteral("Text1"), w),
                             QStringLiteral("Text1"), 120, 120, 8535, 4095);
    c->Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->Text1->setTabChangesFocus(true);
    c->Text1->setAccessibleName(QStringLiteral("Exhibit text"));
    c->Command1 = layout->place(new QPushButton(QStringLiteral("close"), w),
                                QStringLiteral("Command1"), 3600, 4320, 1935, 375);
    c->Command1->setAutoDefault(true);
    QWidget::setTabOrder(c->Text1, c->Command1);
    forms::pass_focus(c->Text1, c->Command1);
    on(c->Command1, &QPushButton::clicked, [this] { hide(); });
    forms::close_on_escape(w, c->Command1);
    ui_ = std::move(c);
    return w;
}

void exhibit_form::open_text(const QString& file)
{
    if (!find_attachment(file))
        return;
    const auto bytes = read_attachment(file);
    if (!bytes)
        return;
    const QString text = exhibit_text(*bytes);
    // The focus rests on the close button: a screen reader presents it with
    // this description when the window opens, or again when a new text
    // replaces the old one.
    ui().Command1->setAccessibleDescription(QStringLiteral("Exhibit text follows. ") + text);
    // Centred before it is shown, so that it appears in its place at once.
    centre_form(*this);
    show();
    ui().Text1->clear();
    ui().Text1->setPlainText(text);
    forms::present_focus_again(ui().Command1);
}

} // namespace examdeck
