#include "desktop.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <xcb/xcb.h>

namespace examdeck::testing {

namespace {

xcb_connection_t* x_connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

void run_xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + arguments.join(u' ').toStdString());
}

} // namespace

bool on_real_desktop()
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const bool managed = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return managed;
}

QRect inner_area(QWidget* window)
{
    if (!window || !window->isVisible())
        return {};
    return inner_area_of(static_cast<std::uint32_t>(window->winId()));
}

QRect outer_frame(QWidget* window)
{
    if (!window || !window->isVisible())
        return {};
    return outer_frame_of(static_cast<std::uint32_t>(window->winId()));
}

QRect inner_area_of(std::uint32_t window)
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return {};
    auto* inner = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    auto* at = inner ? xcb_translate_coordinates_reply(
                           c, xcb_translate_coordinates(c, window, inner->root, 0, 0), nullptr)
                     : nullptr;
    const QRect area = at ? QRect(at->dst_x, at->dst_y, inner->width, inner->height) : QRect();
    std::free(at);
    std::free(inner);
    return area;
}

namespace {

// The window manager's frame window: the window's ancestor that is a child
// of the root window (the window itself when nothing frames it). None when
// the window is gone.
xcb_window_t frame_window_of(xcb_connection_t* c, xcb_window_t window)
{
    xcb_window_t w = window;
    for (;;) {
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            return w;
        w = parent;
    }
}

} // namespace

QRect outer_frame_of(std::uint32_t window)
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return {};
    const xcb_window_t w = frame_window_of(c, window);
    if (w == XCB_WINDOW_NONE)
        return {};
    auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geometry || !viewable) {
        std::free(geometry);
        return {};
    }
    const int border = geometry->border_width;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border,
                      geometry->height + 2 * border);
    std::free(geometry);
    // The frame that the window manager declares is the one the user sees:
    // some frame windows reach further, with invisible borders to grab for
    // resizing (mutter's do). A window rolled up into its title bar (xfwm4's
    // roll-up button) is unmapped in its frame: there the frame window is
    // what shows.
    auto* client =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool rolled_up = client && client->map_state != XCB_MAP_STATE_VIEWABLE;
    std::free(client);
    if (rolled_up)
        return frame;
    auto* extents = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    const QRect inner = inner_area_of(window);
    QRect declared;
    if (extents && inner.isValid() && extents->type == XCB_ATOM_CARDINAL && extents->format == 32 &&
        xcb_get_property_value_length(extents) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(extents));
        declared = inner.adjusted(-int(v[0]), -int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(extents);
    // An unframed window (no window manager) is its own outer rectangle.
    return declared.isValid() ? declared : frame;
}

namespace {

void set_supported(xcb_connection_t* c, const std::vector<std::uint32_t>& atoms)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                        32, std::uint32_t(atoms.size()), atoms.data());
    // A round trip: the change is made when this returns.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

namespace {

// The hints that the window manager lists as offered on the root window.
std::vector<std::uint32_t> supported_hints(xcb_connection_t* c)
{
    std::vector<std::uint32_t> hints;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        hints.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return hints;
}

} // namespace

bool window_manager_offers(const char* hint)
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return false;
    const std::vector<std::uint32_t> hints = supported_hints(c);
    return std::find(hints.begin(), hints.end(), atom(c, hint)) != hints.end();
}

namespace {

// The frame the window manager tells for a probe window that is never shown.
std::optional<QMargins> frame_told_for(QWidget& probe)
{
    xcb_connection_t* c = x_connection();
    if (!c || !window_manager_offers("_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    probe.setWindowTitle(QStringLiteral("probe"));
    const auto window = static_cast<xcb_window_t>(probe.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    std::optional<QMargins> told;
    wait_for([&] {
        auto* reply = xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr);
        const bool answered =
            reply && reply->type == XCB_ATOM_CARDINAL && xcb_get_property_value_length(reply) == 16;
        if (answered) {
            // left, right, top, bottom
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            told = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        std::free(reply);
        return answered;
    });
    return told;
}

} // namespace

bool window_manager_tells_frames_in_advance()
{
    QWidget probe;
    const std::optional<QMargins> told = frame_told_for(probe);
    return told && !told->isNull();
}

std::optional<QMargins> frame_told_in_advance_like(const QWidget* window)
{
    QWidget probe(nullptr, window->windowFlags());
    probe.setWindowModality(window->windowModality());
    // (A window manager may frame a window of a fixed size without the grips
    // it gives a window the user can resize.)
    probe.setMinimumSize(window->minimumSize());
    probe.setMaximumSize(window->maximumSize());
    probe.resize(window->size());
    return frame_told_for(probe);
}

QMargins frame_drawn_around(QWidget* window)
{
    const QRect outer = outer_frame(window);
    const QRect inner = inner_area(window);
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

hint_hidden::hint_hidden(const char* name)
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return;
    supported_ = supported_hints(c);
    std::vector<std::uint32_t> without = supported_;
    std::erase(without, atom(c, name));
    if (!supported_.empty())
        set_supported(c, without);
}

hint_hidden::~hint_hidden()
{
    if (xcb_connection_t* c = x_connection(); c && !supported_.empty())
        set_supported(c, supported_);
}

bool wait_for(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

namespace {

// Whether the window manager's frame window (the window's ancestor that is
// a child of the root window) holds the whole window. A window manager may
// map the frame it has just made before it gives the frame its place and
// size: KWin maps a frame of 1 x 1 pixels in the corner of the screen, with
// the window inside it, and moves and sizes it a moment later. Until then
// nothing of the window is on the screen, wherever its corner is.
bool held_by_its_frame(std::uint32_t window)
{
    xcb_connection_t* c = x_connection();
    if (!c)
        return false;
    const xcb_window_t w = frame_window_of(c, window);
    if (w == XCB_WINDOW_NONE)
        return false;
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const QRect frame =
        geometry ? QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                         geometry->height + 2 * geometry->border_width)
                 : QRect();
    std::free(geometry);
    return frame.contains(inner_area_of(window));
}

} // namespace

QRect wait_until_framed(QWidget* window)
{
    QRect first;
    wait_for([&] {
        first = outer_frame(window);
        // Framed: the frame is larger than the window it holds, and holds
        // it on the screen.
        return first.isValid() && first.height() > window->height() &&
               held_by_its_frame(static_cast<std::uint32_t>(window->winId()));
    });
    return first;
}

QRect steady_frame(QWidget* window)
{
    QRect seen = wait_until_framed(window);
    wait_for(
        [&] {
            QTest::qWait(250);
            const QRect now = outer_frame(window);
            return std::exchange(seen, now) == now && !now.isEmpty();
        },
        20000);
    return seen;
}

void press_keys(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    run_xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys);
}

void type_keys(const QString& text)
{
    run_xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

struct focus_recorder::impl {
    QMetaObject::Connection connection;
};

focus_recorder::focus_recorder() : impl_(new impl)
{
    impl_->connection =
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
            // Moves inside the program only: a window that the window manager
            // activates (again) gets its focus from nowhere.
            if (old && now)
                landed << now->objectName();
        });
}

focus_recorder::~focus_recorder()
{
    QObject::disconnect(impl_->connection);
    delete impl_;
}

} // namespace examdeck::testing
