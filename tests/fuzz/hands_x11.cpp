// Hands on a real X server with a window manager, from outside the program:
// keys and pointer through the X server's test extension, closes, resizes
// and restores through the window manager; what is on the screen as the X
// server and the window manager have it, not as Qt believes.

#include "hands.h"

#include "desktop.h"
#include "quiz_driver.h"
#include "x_hands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace examdeck::fuzz {

namespace {

// The time between two keys of a typed text.
constexpr int typing_ms = 8;

QString chord_of(int key)
{
    return testing::x_key_name_of(QKeyCombination::fromCombined(key));
}

// Every action kind can be done here, and what counts as shown is what the X side reports, not
// only Qt's visibility.
class x11 final : public hands {
  public:
    bool usable() const { return hands_.usable(); }
    QString why_not() const { return hands_.why_not(); }

    bool real_timing() const override { return true; }
    bool can(action::kind) const override { return true; }

    // A visible Qt window without a native id is skipped, and one that the X side reports neither
    // on screen nor minimised is left out.
    std::vector<shown_window> windows() override
    {
        std::vector<shown_window> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto xid = std::uint32_t(w->internalWinId());
            if (!xid || !w->isVisible())
                continue;
            if (hands_.on_screen(xid))
                shown.push_back({w, w->objectName(), false, xid});
            else if (hands_.minimised(xid))
                shown.push_back({w, w->objectName(), true, xid});
        }
        return shown;
    }

    // The pointer kinds need a window and find their point first; when place finds none, false
    // returns before any X event is sent. Release, key, keys, type and pause use no window, while
    // resize, close and restore act on the window's xid.
    bool perform(const action& a, const shown_window* p) override
    {
        using k = action::kind;
        std::optional<QPoint> at;
        if (a.what == k::click || a.what == k::click_text || a.what == k::press ||
            a.what == k::move) {
            at = place(a, *p);
            if (!at)
                return false;
        }
        switch (a.what) {
        case k::click:
        case k::click_text:
            hands_.move_pointer(*at);
            // A click is a press and a release at one point, with no time between them.
            hands_.button(true);
            hands_.button(false);
            break;
        // The button stays held until a release action or let_go.
        case k::press:
            hands_.move_pointer(*at);
            hands_.button(true);
            break;
        case k::move:
            hands_.move_pointer(*at);
            break;
        case k::release:
            hands_.button(false);
            break;
        case k::key:
            hands_.key(chord_of(a.number));
            break;
        case k::keys:
            // For keys, a.number is the milliseconds between chords, the same figure time_of uses.
            run(a.number, [&] {
                QStringList chords;
                for (int key : a.keys)
                    chords << chord_of(key);
                return chords;
            }());
            break;
        case k::type: {
            QStringList chords;
            // A newline becomes Return; a character with no chord is dropped.
            for (QChar c : a.text)
                if (const QString chord =
                        c == u'\n' ? QStringLiteral("Return") : x_hands::chord_for(c);
                    !chord.isEmpty())
                    chords << chord;
            run(typing_ms, chords);
            break;
        }
        case k::resize:
            hands_.resize_window(p->xid, a.number, a.number2);
            break;
        case k::close:
            hands_.close_window(p->xid);
            break;
        case k::restore:
            hands_.activate(p->xid);
            break;
        // A pause does nothing here; its length lives only in time_of.
        case k::pause:
            break;
        }
        // True means the events were sent, not that the program acted on them.
        return true;
    }

    // Keys of 4 chords 20 ms apart take 20*3 = 60 ms, typed "abc" takes 8*2 = 16 ms, each plus a
    // gap that counts as 0 when negative; a pause is its number alone, with no gap added.
    int time_of(const action& a) const override
    {
        using k = action::kind;
        if (a.what == k::pause)
            return a.number;
        int run = 0;
        if (a.what == k::keys)
            run = a.number * int(std::max<qsizetype>(0, a.keys.size() - 1));
        if (a.what == k::type)
            run = typing_ms * int(std::max<qsizetype>(0, a.text.size() - 1));
        return std::max(0, a.gap) + run;
    }

    void let_go() override { hands_.release_all(); }

    void close(QWidget* window) override
    {
        // A window with no native id is not closed at all.
        if (window->internalWinId())
            hands_.close_window(std::uint32_t(window->internalWinId()));
    }

    // One line per window with a native id, such as "quest: Qt visible, 800x600; X: " and its X
    // state, joined so later lines sit indented under the first.
    QString describe_windows() override
    {
        QStringList lines;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto xid = std::uint32_t(w->internalWinId());
            if (!xid)
                continue;
            lines << QStringLiteral("%1: Qt %2, %3x%4; X: %5")
                         .arg(w->objectName(),
                              w->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"))
                         .arg(w->width())
                         .arg(w->height())
                         .arg(hands_.state_of(xid));
        }
        return lines.join(QStringLiteral("\n    "));
    }

  private:
    // The first key now, the others a few milliseconds apart.
    void run(int ms, const QStringList& chords)
    {
        // Three chords 8 ms apart go at 0, 8 and 16 ms; the later ones ride on timers owned by
        // context_, so they are dropped if the hands are destroyed first.
        for (qsizetype i = 0; i < chords.size(); ++i) {
            if (i == 0)
                hands_.key(chords[0]);
            else
                QTimer::singleShot(int(i) * ms, &context_,
                                   [this, chord = chords[i]] { hands_.key(chord); });
        }
    }

    // Where an action aims on the screen, or nothing when its control is
    // not there.
    std::optional<QPoint> place(const action& a, const shown_window& p)
    {
        QRect box;
        // "frame" aims at the window's outer frame, title bar included; any other control is
        // placed inside the window's inner area.
        if (a.control == u"frame") {
            box = testing::outer_frame_of(p.xid);
        } else if (hands_.rolled_up(p.xid)) {
            // Only its title bar is on the screen.
            return std::nullopt;
        } else {
            // The last matching visible control wins, and a disabled one can still be aimed at, as
            // a real pointer could.
            QWidget* c = nullptr;
            for (QWidget* w : p.widget->findChildren<QWidget*>())
                if (control_name(w) == a.control && w->isVisibleTo(p.widget))
                    c = w;
            const QRect area = testing::inner_area_of(p.xid);
            if (!c || !area.isValid())
                return std::nullopt;
            // The control's offset within its window, added to the inner area's screen corner,
            // gives its screen box.
            box = QRect(area.topLeft() + c->mapTo(p.widget, QPoint(0, 0)), c->size());
        }
        if (!box.isValid())
            return std::nullopt;
        // The point is a fraction of the box, the centre by default: a 100x40 box at (10,20) gives
        // (60,40).
        const QPointF at = a.at.value_or(QPointF(0.5, 0.5));
        return box.topLeft() + QPoint(int(at.x() * box.width()), int(at.y() * box.height()));
    }

    x_hands hands_;
    // Timers of pending keys are tied to this object, not to the hands.
    QObject context_; // the keys of a run still to come go with it
};

} // namespace

std::unique_ptr<hands> x11_hands(QString& why)
{
    // The X11 hands need Qt running on its xcb platform; otherwise why names the platform in use.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        why = QStringLiteral("needs Qt's X11 platform (QT_QPA_PLATFORM=xcb), not '%1'")
                  .arg(QGuiApplication::platformName());
        return nullptr;
    }
    auto h = std::make_unique<x11>();
    // A process that can't use the X side gets null, with the reason from why_not.
    if (!h->usable()) {
        why = h->why_not();
        return nullptr;
    }
    return h;
}

} // namespace examdeck::fuzz
