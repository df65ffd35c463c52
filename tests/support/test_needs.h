#pragma once

// What a test needs beyond Qt's offscreen platform, declared beside the test
// itself. The tests' main program (test_main.cpp) leaves out, before gtest
// lists or runs any test, every test whose need the platform it runs on
// cannot meet: a lane lists only the tests it can run, and ctest, which lists
// the tests in the lane's own setting, shows no test of another lane as
// skipped.
//
//   NEEDS_SUITE(x11_desktop, on_a_desktop);          every test of the suite
//   TEST_NEEDING(accessibility, screen_reader, name)  one test, as TEST
//   TEST_F_NEEDING(x11_desktop, window_model, name)   one test, as TEST_F

#include <gtest/gtest.h>

namespace examdeck::testing {

enum class needs {
    x11_desktop,   // an X server with a window manager: the real-desktop lane
    wayland,       // a Wayland compositor: the mutter lane
    accessibility, // a platform that carries accessibility: the screen-reader lane
};

// Whether Qt's accessibility is on, that is, assistive technology hears the
// program's accessibility events. Qt's bridge switches it on a moment after
// the program starts, once it has reached the accessibility bus: when the bus
// is there and says that it is wanted (or the screen-reader lane requires
// it), this waits for that to happen, processing events.
bool accessibility_is_on();

// Whether the run requires accessibility (the screen-reader lane sets
// EXAMDECK_REQUIRE_ACCESSIBILITY): a test that needs it fails without it.
bool accessibility_required();

// Records that the tests that pattern names (gtest's "suite.*" or
// "suite.test") need what; returns true, for a static initialiser.
bool declare_need(needs what, const char* pattern);

} // namespace examdeck::testing

#define NEEDS_SUITE(what, suite)                                                                   \
    [[maybe_unused]] static const bool suite##_needs_##what =                                      \
        ::examdeck::testing::declare_need(::examdeck::testing::needs::what, #suite ".*")

#define EXAMDECK_NEEDS_TEST_(what, suite, name)                                                    \
    [[maybe_unused]] static const bool suite##_##name##_needs_##what =                             \
        ::examdeck::testing::declare_need(::examdeck::testing::needs::what, #suite "." #name)

#define TEST_NEEDING(what, suite, name)                                                            \
    EXAMDECK_NEEDS_TEST_(what, suite, name);                                                       \
    TEST(suite, name)

#define TEST_F_NEEDING(what, suite, name)                                                          \
    EXAMDECK_NEEDS_TEST_(what, suite, name);                                                       \
    TEST_F(suite, name)
