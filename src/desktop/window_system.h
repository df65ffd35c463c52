#pragma once

// Which of Qt's window systems the program asks for.
//
// On a Wayland desktop a program cannot place its windows: the compositor
// puts them where it likes. Every Wayland desktop people use also runs an X
// server (XWayland), where windows are placed and centred as designed and a
// window manager keeps secondary windows above the windows they belong to.
// So on Wayland the program prefers X11 when an X server answers, and runs
// natively on Wayland only when none does (Qt falls back to the other one
// when the first cannot start). A platform the user chose
// (QT_QPA_PLATFORM) is kept as it is.

#include <QByteArray>
#include <functional>

namespace examdeck {

struct session_environment {
    QByteArray chosen_platform; // QT_QPA_PLATFORM
    QByteArray wayland_display; // WAYLAND_DISPLAY
    QByteArray session_type;    // XDG_SESSION_TYPE
    QByteArray x_display;       // DISPLAY
};

// The platform list to give Qt (each tried in turn), or empty to leave Qt's
// own choice.
QByteArray window_system_for(const session_environment& session,
                             const std::function<bool(const QByteArray&)>& x_server_answers);

// Whether a connection to the X server of display can be opened. A display
// on this machine is tried through its socket in socket_folder (and its
// abstract twin); a display on another host counts as reachable, and Qt
// itself falls back to Wayland when it cannot connect there.
bool x_server_reachable(const QByteArray& display,
                        const QByteArray& socket_folder = "/tmp/.X11-unix");

// Whether a Wayland compositor answers at display (WAYLAND_DISPLAY: a socket
// name in runtime_folder, or an absolute path).
bool wayland_compositor_reachable(const QByteArray& display, const QByteArray& runtime_folder);

// What is missing for the program to show a window, as the one line the
// program says before it ends, or empty when a desktop session answers (an
// X server at DISPLAY or a Wayland compositor at WAYLAND_DISPLAY), or when
// the user chose a platform (QT_QPA_PLATFORM), which Qt then reports on.
QByteArray missing_desktop(const session_environment& session,
                           const std::function<bool(const QByteArray&)>& x_server_answers,
                           const std::function<bool(const QByteArray&)>& compositor_answers);

// The same, read from the environment.
QByteArray missing_desktop();

// Reads the environment and sets QT_QPA_PLATFORM when the program should
// ask for something else than Qt would. Call before the application object
// exists.
void choose_window_system();

} // namespace examdeck
