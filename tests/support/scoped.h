#pragma once

// Changes that a test makes to the process and that must be undone however
// the test ends, an assertion that returns early included.

#include "random_source.h"

#include <QDir>
#include <QString>
#include <cstdint>

namespace examdeck::testing {

// Works in another folder while it lives.
class working_directory {
  public:
    explicit working_directory(const QString& path) : old_(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~working_directory() { QDir::setCurrent(old_); }
    working_directory(const working_directory&) = delete;
    working_directory& operator=(const working_directory&) = delete;

  private:
    QString old_;
};

// Seeds the program's generator from this source while it lives, then puts
// back the one it found.
class seeded {
  public:
    explicit seeded(seed_source source) : old_(set_seed_source(std::move(source))) {}
    // The same seed at every seeding.
    explicit seeded(std::uint64_t seed) : seeded(seed_source([seed] { return seed; })) {}
    ~seeded() { set_seed_source(std::move(old_)); }
    seeded(const seeded&) = delete;
    seeded& operator=(const seeded&) = delete;

  private:
    seed_source old_;
};

// A reproducible source that gives a new seed at every seeding, as the clock
// does, starting from first.
inline seed_source counting_seeds(std::uint64_t first)
{
    return [next = first]() mutable { return next++; };
}

} // namespace examdeck::testing
