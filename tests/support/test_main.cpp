// The main program of every test: the offscreen platform unless the caller
// chose another, and one QApplication for the whole run. The tests that need
// what this platform cannot give (declared beside them, test_needs.h) are
// left out before gtest lists or runs any, so that each lane lists only what
// it runs.

#include "test_needs.h"

#include <QAccessible>
#include <QApplication>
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
    case needs::accessibility: {
        // The screen-reader lane runs these with an accessibility bus and
        // requires them; elsewhere, whether the platform switches it on now.
        if (qEnvironmentVariableIsSet("EXAMDECK_REQUIRE_ACCESSIBILITY"))
            return true;
        const bool was = QAccessible::isActive();
        QAccessible::setActive(true);
        const bool carried = QAccessible::isActive();
        QAccessible::setActive(was);
        return carried;
    }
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

} // namespace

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
