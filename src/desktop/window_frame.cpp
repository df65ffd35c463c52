#include "desktop/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef EXAMDECK_WITH_XCB
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace examdeck::desktop {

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

// Whether the window manager has put the window into a frame of its own: a
// window not yet framed is still a child of the root window.
bool in_a_frame(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const bool framed = tree && tree->parent != tree->root && tree->parent != XCB_WINDOW_NONE;
    std::free(tree);
    return framed;
}

xcb_connection_t* x11_connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The program keeps one connection to one X server: names are asked once.
xcb_atom_t extents_atom(xcb_connection_t* c)
{
    static const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    return extents;
}

// Windows of one kind (type, title-bar buttons, resizable or not) get the
// same frame from a window manager.
struct window_kind {
    Qt::WindowFlags flags;
    bool fixed_size;
    bool operator==(const window_kind&) const = default;
};

window_kind kind_of(const QWidget* widget)
{
    return {widget->windowFlags(), widget->minimumSize() == widget->maximumSize()};
}

// The frame last drawn around a window of each kind, for a window manager
// that cannot be asked before it draws one.
std::vector<std::pair<window_kind, QMargins>>& frames_seen()
{
    static std::vector<std::pair<window_kind, QMargins>> seen;
    return seen;
}

void remember_frame(const QWidget* widget, QMargins widths)
{
    const window_kind kind = kind_of(widget);
    for (auto& [k, m] : frames_seen())
        if (k == kind) {
            m = widths;
            return;
        }
    frames_seen().emplace_back(kind, widths);
}

// Whether the window asks the window manager for a title bar and borders.
bool asks_for_frame(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !(widget->windowFlags() & Qt::FramelessWindowHint);
}

// Whether the extents told for a window are its frame: a window manager
// that tells no frame at all for a window that asks for one has not made it
// yet (mutter 48 answers a request so, and sets the real frame once its
// frames client has drawn it).
bool frame_made(const QWidget* widget, QMargins told)
{
    return !told.isNull() || !asks_for_frame(widget);
}

// Frames a window manager told in advance for a window of a kind and then
// drew otherwise: the kind, the frame told and the frame drawn. (marco 1.28
// tells the frame of a plain window for a modal dialog, and draws the
// dialog's.) The next window of that kind told the same is given the frame
// drawn, and so appears in its place.
struct told_otherwise {
    window_kind kind;
    QMargins told, drawn;
};
std::vector<told_otherwise>& frames_told_otherwise()
{
    static std::vector<told_otherwise> seen;
    return seen;
}

void remember_told_otherwise(const QWidget* widget, QMargins told, QMargins drawn)
{
    const window_kind kind = kind_of(widget);
    std::erase_if(frames_told_otherwise(),
                  [&](const told_otherwise& t) { return t.kind == kind && t.told == told; });
    if (drawn != told)
        frames_told_otherwise().push_back({kind, told, drawn});
}

// The frame a window of this kind will get when the window manager tells
// these widths for it.
QMargins frame_drawn_when_told(const QWidget* widget, QMargins told)
{
    const window_kind kind = kind_of(widget);
    for (const told_otherwise& t : frames_told_otherwise())
        if (t.kind == kind && t.told == told)
            return t.drawn;
    return told;
}

QMargins frame_seen_for(const QWidget* widget)
{
    const window_kind kind = kind_of(widget);
    for (const auto& [k, m] : frames_seen())
        if (k == kind)
            return m;
    // A window manager frames its windows alike: any frame beats none.
    return frames_seen().empty() ? QMargins() : frames_seen().back().second;
}

// Watches for the first frame drawn around windows that were placed on a
// frame not yet drawn (one told in advance, or one guessed), and places them
// again when it differs.
class frame_watch : public QAbstractNativeEventFilter {
  public:
    // The one watch, listening to the application that runs now. It is
    // never destroyed: a filter's destructor reaches for the event
    // dispatcher, which may be gone when the program's statics are.
    static frame_watch& instance()
    {
        static frame_watch* const watch = new frame_watch;
        if (watch->listening_to_ != QCoreApplication::instance()) {
            watch->watched_.clear();
            watch->listening_to_ = QCoreApplication::instance();
            watch->listening_to_->installNativeEventFilter(watch);
        }
        return *watch;
    }

    // told: the widths the window manager told for the window, which may
    // differ from those assumed (see frame_drawn_when_told); none when it told
    // none.
    void add(QWidget* widget, QMargins assumed, std::optional<QMargins> told,
             std::function<void()> again)
    {
        const auto id = static_cast<xcb_window_t>(widget->winId());
        std::erase_if(watched_, [&](const watched& w) { return !w.widget || w.id == id; });
        watched_.push_back({widget, id, assumed, told, std::move(again)});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (watched_.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* c = x11_connection();
        if (!c || change->atom != extents_atom(c) || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        const auto at = std::find_if(watched_.begin(), watched_.end(),
                                     [&](const watched& w) { return w.id == change->window; });
        if (at == watched_.end())
            return false;
        QMargins widths;
        if (!at->widget || !read_extents(c, at->id, extents_atom(c), widths))
            return false;
        // Not the frame yet: the one drawn comes later.
        if (!frame_made(at->widget, widths))
            return false;
        watched w = std::move(*at);
        watched_.erase(at);
        remember_frame(w.widget, widths);
        if (w.told)
            remember_told_otherwise(w.widget, *w.told, widths);
        // Placed again before the window is first painted, so that it
        // appears in its place.
        if (widths != w.assumed && w.widget->isVisible())
            w.again();
        return false;
    }

  private:
    struct watched {
        QPointer<QWidget> widget;
        xcb_window_t id;
        QMargins assumed;
        std::optional<QMargins> told;
        std::function<void()> again;
    };
    std::vector<watched> watched_;
    QPointer<QCoreApplication> listening_to_;
};

window_frame x11_frame_of(QWidget* widget)
{
    xcb_connection_t* c = x11_connection();
    if (!c)
        return {};
    // The window must exist on the X server, with the hints that decide its
    // decoration, before the window manager can tell its frame.
    const auto window = static_cast<xcb_window_t>(widget->winId());
    const xcb_atom_t extents = extents_atom(c);
    QMargins margins;
    if (extents == XCB_ATOM_NONE)
        return {};
    const window_frame unasked{frame_seen_for(widget), false, false, {}};
    if (read_extents(c, window, extents, margins)) {
        if (!frame_made(widget, margins))
            return unasked;
        // (The extents of a window not framed yet are only the answer to an
        // earlier request.)
        if (!in_a_frame(c, window))
            return {frame_drawn_when_told(widget, margins), true, false, margins};
        remember_frame(widget, margins);
        return {margins, true, true, {}};
    }
    const xcb_window_t root = root_of(c, window);
    // No window manager that frames windows: no frame will come.
    if (root == XCB_WINDOW_NONE || !manager_supports(c, root, extents))
        return {};

    // Not framed yet: ask the window manager which frame it would give the
    // window (it answers by setting the property), when it offers that.
    static const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager that let one request go unanswered is not asked again.
    static bool manager_answers = true;
    if (!manager_answers || request == XCB_ATOM_NONE || !manager_supports(c, root, request))
        return unasked;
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
            return unasked;
        }
        QThread::usleep(500);
    }
    if (!frame_made(widget, margins))
        return unasked;
    return {frame_drawn_when_told(widget, margins), true, false, margins};
}

// The inner area's corner on the screen, as the X server has it (the
// toolkit's copy lags behind a move that the window manager has just made).
bool x11_inner_corner(QWidget* widget, QPoint& corner)
{
    xcb_connection_t* c = x11_connection();
    if (!c || !widget->internalWinId())
        return false;
    const auto window = static_cast<xcb_window_t>(widget->internalWinId());
    const xcb_window_t root = root_of(c, window);
    if (root == XCB_WINDOW_NONE)
        return false;
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (at)
        corner = QPoint(at->dst_x, at->dst_y);
    std::free(at);
    return at != nullptr;
}

} // namespace
#endif

window_frame frame_of(QWidget* window)
{
#ifdef EXAMDECK_WITH_XCB
    if (window && window->isWindow() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11_frame_of(window);
#else
    Q_UNUSED(window);
#endif
    return {};
}

QMargins frame_expected(const QWidget* window)
{
#ifdef EXAMDECK_WITH_XCB
    if (window && window->isWindow() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return frame_seen_for(window);
#else
    Q_UNUSED(window);
#endif
    return {};
}

QRect outer_rect(QWidget* window)
{
    if (!window)
        return {};
#ifdef EXAMDECK_WITH_XCB
    QPoint corner;
    if (window->isWindow() && QGuiApplication::platformName() == QLatin1String("xcb") &&
        x11_inner_corner(window, corner))
        return QRect(corner, window->size()).marginsAdded(frame_of(window).widths);
#endif
    return window->frameGeometry();
}

void when_framed_otherwise(QWidget* window, const window_frame& placed_on,
                           std::function<void()> again)
{
#ifdef EXAMDECK_WITH_XCB
    if (window && !placed_on.drawn && QGuiApplication::platformName() == QLatin1String("xcb"))
        frame_watch::instance().add(window, placed_on.widths,
                                    placed_on.told ? std::optional<QMargins>(placed_on.as_told)
                                                   : std::nullopt,
                                    std::move(again));
#else
    Q_UNUSED(window);
    Q_UNUSED(placed_on);
    Q_UNUSED(again);
#endif
}

} // namespace examdeck::desktop
