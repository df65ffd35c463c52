/*
 * Tracks the program's forms, holds back deleting discarded windows while a nested event loop
 * runs, and signals when the run is over. bury keeps windows while a loop such as a modal showing
 * runs, and dig retries every 20 ms until the loop level is back at rest_level_. form_closed
 * queues a single check_end, which emits ended once no form is loaded; end_now abandons every form
 * and emits it at once.
 */
#include "program.h"

#include "form.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace examdeck::forms {

program::program() = default;

program::~program()
{
    // Forms that outlive their program must not call back into it.
    for (form* f : forms_)
        f->abandon();
    // No handler runs any more.
    for (const QPointer<QWidget>& w : buried_)
        delete w.data();
}

int program::run()
{
    // Inside exec the level is one higher: from level 0 here, rest is 1, so a modal loop at level
    // 2 defers deletion.
    rest_level_ = QThread::currentThread()->loopLevel() + 1;
    const int status = QApplication::exec();
    rest_level_ = QThread::currentThread()->loopLevel();
    return status;
}

void program::bury(QWidget* window)
{
    if (QThread::currentThread()->loopLevel() <= rest_level_) {
        window->deleteLater();
        return;
    }
    buried_.emplace_back(window);
    if (dig_pending_)
        return;
    dig_pending_ = true;
    QTimer::singleShot(0, this, &program::dig);
}

void program::dig()
{
    dig_pending_ = false;
    if (QThread::currentThread()->loopLevel() > rest_level_) {
        // Inside a loop that runs under some handler: look again later.
        dig_pending_ = true;
        QTimer::singleShot(20, this, &program::dig);
        return;
    }
    for (const QPointer<QWidget>& w : std::exchange(buried_, {}))
        if (w)
            w->deleteLater();
}

bool program::any_loaded() const
{
    return std::any_of(forms_.begin(), forms_.end(), [](const form* f) { return f->is_loaded(); });
}

void program::remove(form* f)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
}

void program::end_now()
{
    if (ended_)
        return;
    ended_ = true;
    for (form* f : forms_)
        f->abandon();
    emit ended();
}

void program::form_closed()
{
    if (check_pending_ || ended_)
        return;
    check_pending_ = true;
    // Queued, so several closes in one round give one check after the handler returns.
    QMetaObject::invokeMethod(this, &program::check_end, Qt::QueuedConnection);
}

void program::check_end()
{
    check_pending_ = false;
    if (!ended_ && !any_loaded()) {
        ended_ = true;
        emit ended();
    }
}

} // namespace examdeck::forms
