#include "window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef EXAMDECK_WITH_XCB
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace examdeck::forms {

#ifdef EXAMDECK_WITH_XCB
namespace {

// Long enough for any window manager on a busy machine, short enough that a
// window manager that never answers costs the user little, once.
constexpr int answer_wait_ms = 500;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

// The four cardinals of _NET_FRAME_EXTENTS (left, right, top, bottom), when
// the window manager has set them on the window.
bool read_extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents, QMargins& out)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        out = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                       static_cast<int>(v[3]));
        found = true;
    }
    std::free(reply);
    return found;
}

// Whether a window manager runs that announces the given hint.
bool manager_supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t hint)
{
    static const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = atoms[i] == hint;
    }
    std::free(reply);
    return found;
}

xcb_window_t root_of(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(tree);
    return root;
}

QMargins x11_frame_extents(QWidget* widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t* c = x11->connection();
    // The window must exist on the X server, with the hints that decide its
    // decoration, before the window manager can tell its frame.
    const auto window = static_cast<xcb_window_t>(widget->winId());
    // The program keeps one connection to one X server: names are asked once.
    static const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    QMargins margins;
    if (extents == XCB_ATOM_NONE || read_extents(c, window, extents, margins))
        return margins;

    // Not framed yet: ask the window manager which frame it would give the
    // window (it answers by setting the property), when it offers that.
    static const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager that let one request go unanswered is not asked again.
    static bool manager_answers = true;
    const xcb_window_t root = root_of(c, window);
    if (!manager_answers || request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE ||
        !manager_supports(c, root, request))
        return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    while (!read_extents(c, window, extents, margins)) {
        if (waited.elapsed() > answer_wait_ms) {
            manager_answers = false;
            return {};
        }
        QThread::usleep(500);
    }
    return margins;
}

} // namespace
#endif

QMargins frame_extents(QWidget* window)
{
#ifdef EXAMDECK_WITH_XCB
    if (window && window->isWindow() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11_frame_extents(window);
#else
    Q_UNUSED(window);
#endif
    return {};
}

} // namespace examdeck::forms
