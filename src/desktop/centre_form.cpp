#include "desktop/centre_form.h"

#include "design.h"
#include "desktop/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace examdeck {

float centred_position(float screen, float window, float offset)
{
    return (screen - window) / 2.0f - offset;
}

void centre_form(forms::form& window, float x_offset, float y_offset)
{
    QWidget* w = window.window();
    if (!w)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The outer size is the inner size and the frame of the window manager,
    // known even before the window first appears.
    const desktop::window_frame framed = desktop::frame_of(w);
    const QMargins frame = framed.widths;
    const QSize inner = w->size();
    const QSize outer = inner.grownBy(frame);
    const QSize area = screen->geometry().size();
    const float left =
        centred_position(static_cast<float>(forms::to_twips(area.width())),
                         static_cast<float>(forms::to_twips(outer.width())), x_offset);
    const float top =
        centred_position(static_cast<float>(forms::to_twips(area.height())),
                         static_cast<float>(forms::to_twips(outer.height())), y_offset);
    const QPoint outer_corner =
        screen->geometry().topLeft() + QPoint(forms::to_pixels(left), forms::to_pixels(top));
    // Placing the inner area, which the window manager then frames, puts the
    // frame exactly there whether or not the window has been shown before.
    w->setGeometry(QRect(outer_corner + QPoint(frame.left(), frame.top()), inner));
    // A window manager that could not tell the frame in advance: once it
    // has framed the window, centre it again on the frame it drew.
    desktop::when_framed_otherwise(w, framed, [&window, x_offset, y_offset] {
        centre_form(window, x_offset, y_offset);
    });
}

} // namespace examdeck
