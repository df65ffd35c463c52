// The event-sequence fuzzer with offscreen hands: each action done at once,
// the event loop drained between actions (see seed_runs.h for its command
// line). Defaults: seeds 1-10, 5000 actions each, shrinking for at most 30 s.

#include "seed_runs.h"

int main(int argc, char** argv)
{
    using namespace examdeck::fuzz;
    const auto hands = [](QString&) { return offscreen_hands(); };
    const fuzzer_settings settings{"event-fuzz", "offscreen", "1-10",  "5000",
                                   30,           false,       nullptr, hands};
    return fuzzer_main(argc, argv, settings);
}
