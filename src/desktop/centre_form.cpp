#include "desktop/centre_form.h"

#include "design.h"
#include "desktop/window_frame.h"

#include <QGuiApplication>
#include <QPointer>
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
    // Placing the inner area, which the window manager then frames, puts the
    // frame exactly there whether or not the window has been shown before.
    const auto place_on = [&](QMargins frame) {
        // The outer size is the inner size and the frame of the window
        // manager.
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
        w->setGeometry(QRect(outer_corner + QPoint(frame.left(), frame.top()), inner));
    };
    // A window not yet made on the window system (never shown, or shown
    // again after it was closed) is made in its place, on the frame its kind
    // last had: it appears there at once, whatever the window manager makes
    // of a move of a window it has not yet seen.
    if (!w->internalWinId())
        place_on(desktop::frame_expected(w));
    // The frame the window manager tells, known even before the window first
    // appears where the window manager can tell it.
    const desktop::window_frame framed = desktop::frame_of(w);
    place_on(framed.widths);
    // A frame not drawn yet (guessed, or told in advance, which a window
    // manager may then draw otherwise): once the window manager has framed
    // the window, centre it again on the frame it drew.
    desktop::when_framed_otherwise(
        w, framed, [&window, x_offset, y_offset] { centre_form(window, x_offset, y_offset); });
}

void centre_over(QWidget* window, QWidget* over)
{
    if (!window || !window->isWindow() || !over || !over->isVisible())
        return;
    const QRect target = desktop::outer_rect(over->window());
    if (target.isEmpty())
        return;
    const auto place_on = [&](QMargins frame) {
        const QSize inner = window->size();
        const QSize outer = inner.grownBy(frame);
        const QPoint outer_corner =
            target.topLeft() +
            QPoint((target.width() - outer.width()) / 2, (target.height() - outer.height()) / 2);
        window->setGeometry(QRect(outer_corner + QPoint(frame.left(), frame.top()), inner));
    };
    if (!window->internalWinId())
        place_on(desktop::frame_expected(window));
    const desktop::window_frame framed = desktop::frame_of(window);
    place_on(framed.widths);
    desktop::when_framed_otherwise(
        window, framed, [window = QPointer<QWidget>(window), over = QPointer<QWidget>(over)] {
            if (window && over)
                centre_over(window, over);
        });
}

} // namespace examdeck
