// The main program of every test: the offscreen platform unless the caller
// chose another, and one QApplication for the whole run. The tests that need
// what this platform cannot give (declared beside them, test_needs.h) are
// left out before gtest lists or runs any, so that each lane lists only what
// it runs.

#include "test_needs.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using examdeck::testing::needs;

namespace {

std::vector<std::pair<needs, std::string>>& declared_needs()
{
    static std::vector<std::pair<needs, std::string>> declared;
    return declared;
}

// Whether this platform meets the need. The X11 desktop's window manager is
// asked for by the tests themselves (a lane always runs one).
bool met(needs what)
{
    const QString platform = QGuiApplication::platformName();
    switch (what) {
    case needs::x11_desktop:
        return platform == QLatin1String("xcb");
    case needs::wayland:
        return platform.startsWith(QLatin1String("wayland"));
    case needs::accessibility:
        // The screen-reader lane runs these with an accessibility bus and
        // requires them; elsewhere, whether the platform switches it on.
        return examdeck::testing::accessibility_required() ||
               examdeck::testing::accessibility_is_on();
    }
    return false;
}

// gtest's filter with the tests this platform cannot run taken out.
void leave_out_what_cannot_run_here()
{
    std::string left_out;
    for (const auto& [what, pattern] : declared_needs())
        if (!met(what))
            left_out += (left_out.empty() ? "" : ":") + pattern;
    if (left_out.empty())
        return;
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + left_out);
}

// What the accessibility bus of the session (org.a11y.Bus) says of one of
// its Status properties; false when there is no such bus.
bool accessibility_status(const char* property)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QString::fromLatin1(property);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

// Whether Qt's accessibility bridge is on its way: on an X11 or Wayland
// desktop it connects to the accessibility bus when that bus is there and
// says that assistive technology is on (or QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// asks for it regardless).
bool accessibility_coming()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return false;
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected() ||
        !session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")))
        return false;
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ||
           accessibility_status("IsEnabled") || accessibility_status("ScreenReaderEnabled");
}

} // namespace

bool examdeck::testing::accessibility_required()
{
    return qEnvironmentVariableIsSet("EXAMDECK_REQUIRE_ACCESSIBILITY");
}

bool examdeck::testing::accessibility_is_on()
{
    if (QAccessible::isActive())
        return true;
    if (!accessibility_required() && !accessibility_coming())
        return false;
    // Qt's bridge asks for the accessibility bus's address and connects to it
    // by D-Bus calls whose answers the event loop takes: until then Qt's
    // accessibility is off. A generous bound; the wait ends once it is on.
    const QDeadlineTimer bound(60000);
    while (!QAccessible::isActive() && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QAccessible::isActive();
}

bool examdeck::testing::declare_need(needs what, const char* pattern)
{
    declared_needs().emplace_back(what, pattern);
    return true;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    leave_out_what_cannot_run_here();
    return RUN_ALL_TESTS();
}
