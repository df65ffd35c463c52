// The program started with options after its name. It has no command line,
// so none of Qt's own options acts: this test's main builds the application
// object as the program's main does, from a line a user might type.

#include "app/command_line.h"
#include "harness.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <iterator>

using namespace examdeck;
using namespace examdeck::testing;

namespace {

QString program_name;

} // namespace

TEST(command_line, qt_is_given_the_program_name_alone)
{
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{program_name});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST(command_line, the_windows_keep_their_left_to_right_layout_and_captions)
{
    program_run run;
    QWidget* start = run.the_app().Welcome.loaded_window();
    ASSERT_TRUE(start && start->isVisible());
    // The bank's title, whatever the line says.
    ASSERT_FALSE(bank_title.isEmpty());
    EXPECT_EQ(start->windowTitle(), bank_title);
    run.agree();
    const app& a = run.the_app();
    for (const forms::form* window :
         std::initializer_list<const forms::form*>{&a.Welcome, &a.pick_a_quiz}) {
        QWidget* w = window->loaded_window();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight) << w->objectName().toStdString();
        for (const QLabel* label : w->findChildren<QLabel*>())
            EXPECT_EQ(label->layoutDirection(), Qt::LeftToRight)
                << label->objectName().toStdString();
    }
}

TEST(command_line, the_program_name_stands_in_when_the_system_gives_none)
{
    for (int argc : {0, 1}) {
        const char* const argv[] = {argc ? "/usr/bin/examdeck" : nullptr, nullptr};
        qt_command_line line(argc, argv);
        ASSERT_EQ(line.argc(), 1);
        EXPECT_STREQ(line.argv()[0], argc ? "/usr/bin/examdeck" : "examdeck");
        EXPECT_EQ(line.argv()[1], nullptr);
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    program_name = QString::fromLocal8Bit(argv[0]);
    const char* typed[] = {argv[0],       "-reverse", "-qwindowtitle", "Mirrored",
                           "-stylesheet", "x.qss",    "-style",        "windows"};
    qt_command_line line(int(std::size(typed)), typed);
    QApplication application(line.argc(), line.argv());
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
