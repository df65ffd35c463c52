#pragma once

// Fails a run whose event loop stops coming back: the driver beats at every
// step; when no beat comes for the time limit, a thread of its own prints
// what the run was doing and ends the process with a failure, so that a
// hanging program fails its test within a minute instead of at the test
// runner's limit.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace examdeck::fuzz {

class watchdog {
  public:
    explicit watchdog(std::chrono::seconds limit);
    ~watchdog();
    watchdog(const watchdog&) = delete;
    watchdog& operator=(const watchdog&) = delete;

    // The event loop came back; what tells where the run is (the seed and
    // the last actions), printed if it never comes back again.
    void beat(std::string where);
    void beat();

  private:
    void watch();

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point last_;
    std::string where_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace examdeck::fuzz
