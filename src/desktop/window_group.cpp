#include "desktop/window_group.h"

#include "form.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#ifdef EXAMDECK_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace examdeck::desktop {

QWindow* window_group()
{
#ifdef EXAMDECK_WITH_XCB
    static QPointer<QWindow> root;
    if (root)
        return root;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    const xcb_window_t id = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root;
    root = QWindow::fromWinId(id);
    // Gone with the application, and never destroys the root window itself.
    static_cast<QObject*>(root.data())->setParent(qApp);
    return root;
#else
    return nullptr;
#endif
}

void use_window_group()
{
    forms::set_window_group_lookup(&window_group);
}

} // namespace examdeck::desktop
