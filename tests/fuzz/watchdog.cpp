/*
 * Runs a thread that sleeps until the last beat plus the limit and, if no later beat has pushed
 * that deadline on, prints the stored description and ends the process. Beats from the watched
 * thread move the deadline under the shared mutex, and the destructor wakes and joins the thread.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace examdeck::fuzz {

watchdog::watchdog(std::chrono::seconds limit)
    : limit_(limit), last_(std::chrono::steady_clock::now()), thread_([this] { watch(); })
{
}

watchdog::~watchdog()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void watchdog::beat(std::string where)
{
    std::lock_guard lock(mutex_);
    last_ = std::chrono::steady_clock::now();
    where_ = std::move(where);
}

void watchdog::beat()
{
    std::lock_guard lock(mutex_);
    last_ = std::chrono::steady_clock::now();
}

void watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const auto due = last_ + limit_;
        if (std::chrono::steady_clock::now() >= due) {
            std::fprintf(stderr,
                         "FAULT: the program stopped answering: its event loop did not come back "
                         "for %lld s\n%s\n",
                         static_cast<long long>(limit_.count()), where_.c_str());
            // std::_Exit writes out no stdio buffers, so both are flushed first.
            std::fflush(stderr);
            std::fflush(stdout);
            // Exits with code 3 without destructors or exit handlers, so a hung main thread cannot
            // hold the exit back.
            std::_Exit(3);
        }
        wake_.wait_until(lock, due);
    }
}

} // namespace examdeck::fuzz
