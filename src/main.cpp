// The program starts here: it brings up the start window and runs on events
// until the last window is gone or "Exit" is pressed.

#include "app/app.h"
#include "app/command_line.h"
#include "desktop/window_system.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Without a desktop Qt would abort with advice that does not help.
    if (const QByteArray missing = examdeck::missing_desktop(); !missing.isEmpty()) {
        std::fprintf(stderr, "examdeck: %s\n", missing.constData());
        return 1;
    }
    examdeck::choose_window_system();
    examdeck::qt_command_line command_line(argc, argv);
    QApplication application(command_line.argc(), command_line.argv());
    application.setApplicationName(QStringLiteral("examdeck"));
    application.setDesktopFileName(QStringLiteral("org.example.examdeck"));
    examdeck::prepare_application();
    int status = 0;
    {
        examdeck::app app;
        QObject::connect(&app.program, &examdeck::forms::program::ended, &application,
                         [] { QApplication::exit(0); });
        app.start();
        if (!app.program.has_ended())
            status = app.program.run();
    }
    // The windows closed last are deleted now that no handler runs.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
