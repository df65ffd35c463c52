#include "form.h"

#include "program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace examdeck::forms {

namespace {

// An X11 window manager honours a transient declaration only on a dialog, so
// a secondary window is a dialog to the window system. It keeps the border
// and title-bar buttons of its design.
void make_secondary(QWidget* window)
{
    Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    if (!(hints & Qt::CustomizeWindowHint))
        hints |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(Qt::Dialog | hints);
}

// Whether a window of the program other than window and blocked is shown
// (minimized ones too: the user may bring them back while window is open).
bool others_shown(const QWidget* window, const QWidget* blocked)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != window && w != blocked && w->isVisible() &&
            (type == Qt::Window || type == Qt::Dialog))
            return true;
    }
    return false;
}

// Where the program's whole window group is looked up, when the window
// system has one (set_window_group_lookup).
window_group_lookup& group_lookup()
{
    static window_group_lookup lookup = nullptr;
    return lookup;
}

QWindow* window_group()
{
    const window_group_lookup lookup = group_lookup();
    return lookup ? lookup() : nullptr;
}

// The windows whose modal loops are running, the innermost last.
std::vector<QPointer<QWidget>>& modal_loops()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

keyboard_handover& handover()
{
    static keyboard_handover h = nullptr;
    return h;
}

} // namespace

void set_window_group_lookup(window_group_lookup lookup)
{
    group_lookup() = lookup;
}

void set_keyboard_handover(keyboard_handover h)
{
    handover() = h;
}

void hand_keyboard_back(QWidget* from, QWidget* to)
{
    if (!from || !to || from == to || !handover() || !from->isVisible())
        return;
    QWidget* target = to->window();
    if (!target->isVisible() || target->isMinimized())
        return;
    handover()(from, target);
}

modal_showing::modal_showing(QWidget* window)
{
    modal_loops().emplace_back(window);
}

modal_showing::~modal_showing()
{
    modal_loops().pop_back();
}

bool blocked_by_modal(const QWidget* window)
{
    if (!window)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window->window())
        return true;
    // A modal window that has just been hidden or closed still blocks until
    // its loop has returned: the events handled in that loop's last round
    // belong to the windows it blocked.
    const auto& loops = modal_loops();
    return !loops.empty() && loops.back() != window->window();
}

void set_transient_for(QWidget* window, QWidget* parent)
{
    if (!window || parent == window)
        return;
    // A parent that has no native window yet has never been shown: there is
    // nothing to keep above.
    QWindow* parent_handle = parent ? parent->window()->windowHandle() : nullptr;
    // The native window is made now, so that the declaration travels with
    // its first showing.
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(parent_handle);
}

void keep_above_blocked(QWidget* window, QWidget* blocked)
{
    if (!window)
        return;
    if (others_shown(window, blocked)) {
        if (QWindow* group = window_group()) {
            window->winId();
            if (QWindow* handle = window->windowHandle())
                handle->setTransientParent(group);
            return;
        }
    }
    set_transient_for(window, blocked);
}

form::form(program& owner, QString name, const form* above)
    : owner_(owner), name_(std::move(name)), above_(above)
{
    owner_.add(this);
}

form::~form()
{
    abandon();
    owner_.remove(this);
}

QWidget* form::window()
{
    if (state_ != state::unloaded)
        return widget_;
    QWidget* widget = build();
    if (above_)
        make_secondary(widget);
    widget->setObjectName(name_);
    widget->installEventFilter(this);
    widget_ = widget;
    state_ = state::loading;
    load_procedure();
    if (state_ == state::loading)
        state_ = state::loaded;
    return widget_;
}

void form::show()
{
    QWidget* w = window();
    if (!w)
        return;
    if (above_)
        declare_transient(kept_above());
    // Showing a window brings it to the front, ready for the keyboard.
    w->show();
    w->raise();
    w->activateWindow();
}

void form::hide()
{
    QWidget* w = window();
    if (w && modal_loop_)
        hand_keyboard_back(w, modal_blocked_);
    if (w)
        w->hide();
}

void form::show_modal()
{
    QWidget* w = window();
    // A window already in its modal showing is not shown modally again
    // inside it: its one loop ends when it is hidden or closed.
    if (!w || modal_loop_)
        return;
    if (w->windowType() != Qt::Dialog && !w->isVisible())
        make_secondary(w);
    QWidget* blocked = kept_above();
    if (!blocked)
        blocked = QApplication::activeWindow();
    if (!w->isVisible())
        keep_above_blocked(w, blocked != w ? blocked : nullptr);
    w->setWindowModality(Qt::ApplicationModal);
    modal_blocked_ = blocked != w ? blocked : nullptr;
    w->show();
    w->activateWindow();
    QEventLoop loop;
    modal_loop_ = &loop;
    {
        const modal_showing showing(w);
        loop.exec(QEventLoop::DialogExec);
    }
    modal_loop_ = nullptr;
}

void form::close()
{
    if (state_ != state::loaded)
        return;
    state_ = state::unloading;
    unload_procedure();
    discard_widget();
    owner_.form_closed();
}

void form::abandon()
{
    if (state_ == state::unloaded)
        return;
    discard_widget();
}

bool form::takes_input_from(const QWidget* control) const
{
    QWidget* w = widget_;
    return state_ == state::loaded && control && w && control->window() == w && w->isVisible() &&
           !blocked_by_modal(w);
}

void form::declare_transient(QWidget* parent)
{
    QWidget* w = widget_;
    if (!w || w->isVisible())
        return;
    set_transient_for(w, parent != w ? parent : nullptr);
}

void form::discard_widget()
{
    state_ = state::unloaded;
    if (modal_loop_)
        modal_loop_->quit();
    forget_widgets();
    if (QWidget* w = widget_) {
        widget_ = nullptr;
        w->removeEventFilter(this);
        if (modal_loop_)
            hand_keyboard_back(w, modal_blocked_);
        w->hide();
        owner_.bury(w);
    }
}

bool form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_) {
        if (event->type() == QEvent::Close) {
            // The close box, or any close of the widget itself: unload the
            // form instead of letting Qt merely hide the window. A window
            // that a modal window blocks keeps still.
            event->ignore();
            if (!blocked_by_modal(widget_))
                close_box_procedure();
            return true;
        }
        if (event->type() == QEvent::Hide && modal_loop_)
            modal_loop_->quit();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace examdeck::forms
