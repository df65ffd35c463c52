/*
 * Decides, from four environment variables, which Qt platforms to ask for and whether any display
 * server answers at all. Both entry points gather the variables into a session_environment and
 * take the reachability probes as functions, so the decisions can be driven without real servers.
 * The probes open a non-blocking Unix socket, try to connect and close it at once.
 * choose_window_system writes QT_QPA_PLATFORM, which Qt reads when the application object is
 * built.
 */
#include "desktop/window_system.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace examdeck {

namespace {

bool on_wayland(const session_environment& session)
{
    // XDG_SESSION_TYPE alone is enough, so a Wayland session with WAYLAND_DISPLAY unset still
    // counts.
    return !session.wayland_display.isEmpty() || session.session_type == "wayland";
}

// Connects to a Unix socket by name; a name starting with '\0' is abstract.
bool socket_answers(const QByteArray& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address length is passed explicitly below, so no terminating NUL is needed, and an
    // abstract name keeps exactly its bytes; a name too long for sun_path is refused, not
    // truncated.
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    // On a non-blocking socket EINPROGRESS means the connection is under way and EAGAIN that the
    // listener's queue is full; either shows something listens there.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
                          errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return answered;
}

} // namespace

QByteArray window_system_for(const session_environment& session,
                             const std::function<bool(const QByteArray&)>& x_server_answers)
{
    // Empty for an X11 session, or when the user set QT_QPA_PLATFORM.
    if (!session.chosen_platform.isEmpty() || !on_wayland(session))
        return {};
    // Example: WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 with an X server listening give
    // "xcb;wayland".
    if (!session.x_display.isEmpty() && x_server_answers(session.x_display))
        return QByteArrayLiteral("xcb;wayland");
    // Qt would not always pick Wayland by itself here.
    return QByteArrayLiteral("wayland;xcb");
}

bool x_server_reachable(const QByteArray& display, const QByteArray& socket_folder)
{
    // [host]:number[.screen], the host optionally "unix" for this machine.
    const qsizetype colon = display.lastIndexOf(':');
    // Example: ":0.1" gives host "" and number "0"; "unix:1" is checked at socket_folder/X1;
    // "localhost:10" counts as reachable without a probe.
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    QByteArray number = display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf('.'); dot >= 0)
        number.truncate(dot);
    bool numeric = false;
    number.toUInt(&numeric);
    // Also catches an empty number, as in "host:".
    if (!numeric)
        return false;
    if (!host.isEmpty() && host != "unix")
        return true;
    const QByteArray path = socket_folder + "/X" + number;
    // The abstract socket is tried before the file.
    return socket_answers(QByteArray(1, '\0') + path) || socket_answers(path);
}

bool wayland_compositor_reachable(const QByteArray& display, const QByteArray& runtime_folder)
{
    // An absolute path is used as it stands, without runtime_folder.
    if (display.startsWith('/'))
        return socket_answers(display);
    if (display.isEmpty() || runtime_folder.isEmpty())
        return false;
    return socket_answers(runtime_folder + '/' + display);
}

QByteArray missing_desktop(const session_environment& session,
                           const std::function<bool(const QByteArray&)>& x_server_answers,
                           const std::function<bool(const QByteArray&)>& compositor_answers)
{
    if (!session.chosen_platform.isEmpty())
        return {};
    if (!session.x_display.isEmpty() && x_server_answers(session.x_display))
        return {};
    // In a Wayland session without WAYLAND_DISPLAY, Wayland's own default.
    QByteArray wayland = session.wayland_display;
    if (wayland.isEmpty() && session.session_type == "wayland")
        wayland = QByteArrayLiteral("wayland-0");
    // Example: DISPLAY=:0 with no X server and WAYLAND_DISPLAY unset give "needs a graphical
    // desktop session (X11 or Wayland); found no X server at DISPLAY=:0 and no WAYLAND_DISPLAY".
    if (!wayland.isEmpty() && compositor_answers(wayland))
        return {};
    const QByteArray x = session.x_display.isEmpty()
                             ? QByteArrayLiteral("no DISPLAY")
                             : "no X server at DISPLAY=" + session.x_display;
    const QByteArray w = session.wayland_display.isEmpty()
                             ? QByteArrayLiteral("no WAYLAND_DISPLAY")
                             : "no Wayland compositor at WAYLAND_DISPLAY=" + session.wayland_display;
    return "needs a graphical desktop session (X11 or Wayland); found " + x + " and " + w;
}

QByteArray missing_desktop()
{
    const session_environment session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                      qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")};
    const QByteArray runtime_folder = qgetenv("XDG_RUNTIME_DIR");
    return missing_desktop(
        session, [](const QByteArray& display) { return x_server_reachable(display); },
        [&](const QByteArray& display) {
            // Captures runtime_folder by reference, which holds because missing_desktop calls the
            // probe before it returns.
            return wayland_compositor_reachable(display, runtime_folder);
        });
}

void choose_window_system()
{
    const session_environment session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                      qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")};
    const QByteArray platform = window_system_for(
        session, [](const QByteArray& display) { return x_server_reachable(display); });
    // An empty answer leaves QT_QPA_PLATFORM as it was, unset or not.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace examdeck
