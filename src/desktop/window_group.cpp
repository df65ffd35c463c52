/*
 * Gives the window model, which knows no window system, two X11 services: a foreign QWindow
 * standing for the root window, made once and parented to the application object, and a move of
 * the keyboard focus from one of the program's windows to another while the first holds it.
 * use_window_group registers both with forms; built without XCB, window_group returns null and
 * hand_keyboard does nothing.
 */
#include "desktop/window_group.h"

#include "form.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#ifdef EXAMDECK_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace examdeck::desktop {

QWindow* window_group()
{
#ifdef EXAMDECK_WITH_XCB
    static QPointer<QWindow> root;
    // The QPointer turns null once the application object deletes the foreign window, so a later
    // application object gets a fresh one.
    if (root)
        return root;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    // The root of the first screen listed in the connection setup.
    const xcb_window_t id = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root;
    root = QWindow::fromWinId(id);
    // Gone with the application, and never destroys the root window itself.
    static_cast<QObject*>(root.data())->setParent(qApp);
    return root;
#else
    return nullptr;
#endif
}

void hand_keyboard(QWidget* from, QWidget* to)
{
#ifdef EXAMDECK_WITH_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !from->windowHandle() || !to->windowHandle())
        return;
    xcb_connection_t* c = x11->connection();
    const auto from_id = xcb_window_t(from->winId());
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    // A failed reply counts as not holding the focus.
    const bool has_it = focus && focus->focus == from_id;
    std::free(focus);
    // Another program's window, or none, has the keyboard: not the
    // program's to move.
    if (!has_it)
        return;
    // With XCB_INPUT_FOCUS_PARENT, the focus falls back to the parent of to if to is later
    // unmapped.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(to->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
#else
    (void)from;
    (void)to;
#endif
}

void use_window_group()
{
    forms::set_window_group_lookup(&window_group);
    forms::set_keyboard_handover(&hand_keyboard);
}

} // namespace examdeck::desktop
