#include "app.h"

#include "design.h"
#include "desktop/centre_form.h"
#include "desktop/window_group.h"
#include "message_box.h"
#include "raw_picture.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace examdeck {

namespace pictures {
// The program icon's pixels in three sizes, made from packaging/icons when
// the program is built.
extern const forms::raw_picture icon_16, icon_32, icon_48;
} // namespace pictures

namespace {

// The fonts of the setup, quiz and answer windows that the start window does
// not use.
struct font_spec {
    const char* family;
    double points;
    bool bold;
};
constexpr font_spec later_fonts[] = {
    {"MS Sans Serif", 8.25, true}, {"MS Sans Serif", 9.75, false}, {"MS Sans Serif", 9.75, true},
    {"MS Sans Serif", 12, false},  {"MS Sans Serif", 13.5, false}, {"Courier New", 9, false},
};

// Once the start window has been painted for the first time, and while the
// user reads it, loads what the next windows would otherwise load when the
// user clicks: the font engines of their fonts and the mouse pointers they
// show (the platform makes each pointer once and keeps it). Nothing that any
// window shows changes; once a process.
class warm_up : public QObject {
  public:
    explicit warm_up(QWidget* start_window) : QObject(start_window), window_(start_window)
    {
        start_window->installEventFilter(this);
    }

  private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // After this paint is over.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

    void run()
    {
        static bool done = false;
        if (done)
            return;
        done = true;
        for (const font_spec& f : later_fonts)
            QFontMetricsF(forms::design_font(f.family, f.points, f.bold), window_).height();
        QWindow pointers;
        pointers.create();
        for (Qt::CursorShape shape : {Qt::WaitCursor, Qt::PointingHandCursor})
            pointers.setCursor(shape);
    }

    QWidget* window_;
};

} // namespace

app::~app()
{
    // The windows go without running any unload procedure.
    program.end_now();
}

void app::start()
{
    // The first use of the start window loads it; its load procedure shows
    // it centred, so centring again finds the same place.
    centre_form(Welcome);
    Welcome.load();
    if (QWidget* shown = Welcome.loaded_window())
        new warm_up(shown);
}

namespace {

// Every window names its fonts, so the application's font shows only in what
// Qt builds by itself: message boxes and context menus, which keep the
// desktop's font. The windows' default font becomes the application's, so
// that start-up loads no font that the start window does not show (a text
// box lays out its text in the application's font before it takes its own).
void adopt_window_font()
{
    const QFont menus = QApplication::font("QMenu");
    const QFont messages = QApplication::font("QMessageBox");
    QApplication::setFont(forms::default_window_font()); // forgets fonts set for a class
    QApplication::setFont(menus, "QMenu");
    QApplication::setFont(messages, "QMessageBox");
}

} // namespace

void prepare_application()
{
    forms::map_design_fonts();
    adopt_window_font();
    QIcon icon;
    for (const forms::raw_picture* picture :
         {&pictures::icon_16, &pictures::icon_32, &pictures::icon_48})
        icon.addPixmap(QPixmap::fromImage(picture->image()));
    QApplication::setWindowIcon(icon);
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::use_window_group();
    // Message boxes are placed by the frames the window manager draws.
    forms::set_message_placement(&centre_over);
}

} // namespace examdeck
