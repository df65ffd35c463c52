// Which window system the program asks Qt for, and what it says when it
// finds no desktop session at all: plain functions over the session's
// variables, and sockets made by the test.

#include "desktop/window_system.h"
#include "program_texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace examdeck;
using namespace examdeck::testing;

TEST(window_system, wayland_desktops_go_through_their_x_server_when_it_answers)
{
    struct row {
        session_environment session;
        bool x_answers;
        const char* platform;
    };
    const row rows[] = {
        // A Wayland desktop with an X server: through X11, Wayland if that fails.
        {{"", "wayland-0", "wayland", ":0"}, true, "xcb;wayland"},
        {{"", "wayland-0", "", ":1"}, true, "xcb;wayland"},
        {{"", "", "wayland", ":0"}, true, "xcb;wayland"},
        // No X server there: natively on Wayland.
        {{"", "wayland-0", "wayland", ":0"}, false, "wayland;xcb"},
        {{"", "wayland-0", "wayland", ""}, true, "wayland;xcb"},
        // The user's choice stands.
        {{"wayland", "wayland-0", "wayland", ":0"}, true, ""},
        {{"offscreen", "wayland-0", "wayland", ":0"}, true, ""},
        // An X11 desktop: Qt's own choice.
        {{"", "", "x11", ":0"}, true, ""},
        {{"", "", "", ""}, false, ""},
    };
    for (const row& r : rows) {
        const QByteArray platform =
            window_system_for(r.session, [&](const QByteArray&) { return r.x_answers; });
        EXPECT_EQ(platform, QByteArray(r.platform))
            << r.session.chosen_platform.constData() << "|" << r.session.wayland_display.constData()
            << "|" << r.session.x_display.constData();
    }
}

TEST(window_system, without_a_desktop_the_program_says_what_it_looked_for)
{
    struct row {
        session_environment session;
        bool x_answers;
        bool compositor_answers;
        QByteArray found; // after "found ", or empty when a desktop answers
    };
    auto words = [](const char* where, const char* display = "") {
        return text_of(where).toUtf8() + display;
    };
    const QByteArray neither = words("said.no_display") + " and " + words("said.no_wayland_display");
    const row rows[] = {
        {{"", "", "", ""}, false, false, neither},
        {{"", "", "tty", ""}, true, true, neither},
        {{"", "", "", ":5"}, false, false,
         words("said.no_x_server", ":5") + " and " + words("said.no_wayland_display")},
        {{"", "wayland-1", "", ""}, false, false,
         words("said.no_display") + " and " + words("said.no_compositor", "wayland-1")},
        {{"", "wayland-1", "wayland", ":0"}, false, false,
         words("said.no_x_server", ":0") + " and " + words("said.no_compositor", "wayland-1")},
        // Wayland's own default in a Wayland session that names no display.
        {{"", "", "wayland", ""}, false, false, neither},
        {{"", "", "wayland", ""}, false, true, {}},
        // Either one answering is enough.
        {{"", "", "", ":0"}, true, false, {}},
        {{"", "wayland-0", "wayland", ":0"}, false, true, {}},
        // A platform the user chose is Qt's to report on.
        {{"offscreen", "", "", ""}, false, false, {}},
        {{"xcb", "", "", ":5"}, false, false, {}},
    };
    for (const row& r : rows) {
        const QByteArray said = missing_desktop(
            r.session, [&](const QByteArray&) { return r.x_answers; },
            [&](const QByteArray& display) {
                EXPECT_FALSE(display.isEmpty());
                return r.compositor_answers;
            });
        const QByteArray expected =
            r.found.isEmpty() ? QByteArray() : words("said.missing_desktop") + r.found;
        EXPECT_EQ(said, expected) << r.session.chosen_platform.constData() << "|"
                                  << r.session.wayland_display.constData() << "|"
                                  << r.session.session_type.constData() << "|"
                                  << r.session.x_display.constData();
    }
}

TEST(window_system, an_x_server_is_reachable_when_its_socket_answers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray dir = QFile::encodeName(folder.path());
    auto listen_at = [](const QByteArray& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        ::listen(fd, 4) == 0;
        EXPECT_TRUE(ok) << path.constData();
        return fd;
    };
    const int live = listen_at(dir + "/X7");
    // A socket left behind by a server that has gone.
    ::close(listen_at(dir + "/X8"));
    struct row {
        const char* display;
        bool reachable;
    };
    for (const row& r : {row{":7", true}, row{":7.0", true}, row{"unix:7", true}, row{":8", false},
                         row{":9", false}, row{"", false}, row{":x", false}, row{"7", false},
                         row{"otherhost:0", true}})
        EXPECT_EQ(x_server_reachable(r.display, dir), r.reachable) << r.display;
    // A Wayland compositor, by its socket's name in the runtime folder or by
    // its path.
    const int compositor = listen_at(dir + "/wayland-7");
    for (const row& r : {row{"wayland-7", true}, row{"wayland-8", false}, row{"", false},
                         row{"X7", true}})
        EXPECT_EQ(wayland_compositor_reachable(r.display, dir), r.reachable) << r.display;
    EXPECT_TRUE(wayland_compositor_reachable(dir + "/wayland-7", ""));
    EXPECT_FALSE(wayland_compositor_reachable("wayland-7", ""));
    ::close(compositor);
    ::close(live);
}
