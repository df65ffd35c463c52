// The event-sequence fuzzer with hands on a real desktop: the same actions,
// invariants and oracle, the program driven by a user's hands through the X
// server and the window manager with real timing (tests/lanes/with_desktop.sh
// runs it on Xvfb with openbox; see seed_runs.h for its command line).
// Defaults: seeds 1-2, 1500 actions each, shrinking for at most 120 s, as a
// replay takes real time. A replay acts with the recorded gaps, and the
// program may still take another course. Exits with 77 (skipped) where there
// is no X server with a window manager.

#include "seed_runs.h"

int main(int argc, char** argv)
{
    using namespace examdeck::fuzz;
    const fuzzer_settings settings{
        "desktop-fuzz", "xcb", "1-2", "1500", 120, true, "tests/lanes/with_desktop.sh", x11_hands};
    return fuzzer_main(argc, argv, settings);
}
