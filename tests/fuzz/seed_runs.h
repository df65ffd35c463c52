#pragma once

// What both fuzzers share around a run: their command line (a supervisor
// that runs each seed in a child process of the fuzzer itself, so that a
// crash or a sanitizer's report ends only that run; the child that runs one
// seed or replays a list), the one shrinker, and the end of a run told for
// a report.
//
//   FUZZER [--seeds A-B] [--events N] [--shrink-seconds S]
//                  seeds A to B, N random actions each; EXAMDECK_FUZZ_SEEDS,
//                  EXAMDECK_FUZZ_EVENTS and EXAMDECK_FUZZ_SHRINK_SECONDS
//                  override them, for long soaks; the first failing seed ends
//                  the run: its whole list is kept in a file, and it is
//                  shrunk to the shortest list that still fails, for at most
//                  S seconds, so that a fault is told soon with the shortest
//                  list found by then. Both lists are kept in the build
//                  folder's fuzz-failures/ (NAME-seed-S.actions and
//                  NAME-seed-S-shortest.actions), each with the command that
//                  replays it on its first line, and the report names them
//                  with that command
//   FUZZER --seed S --events N --log FILE     one seed, in this process
//   FUZZER --replay FILE --seed S             replays a list of actions
//
// The program runs in data/, where its diagrams and exhibits are; with
// EXAMDECK_FUZZ_NO_DATA set it runs where there are none.

#include "hands.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace examdeck::fuzz {

struct fuzzer_settings {
    const char* name;     // for the kept list's file name
    const char* platform; // Qt's platform unless the user chose one
    const char* seeds;    // default range
    const char* events;   // default number of actions a seed
    int shrink_seconds;   // default bound on shrinking
    bool needs_display;   // an X server in DISPLAY, and Qt's X11 platform
    const char* lane;     // the lane a replay runs in, from the source folder, or null
    // The hands, or null with why they cannot play here (the run is then
    // skipped, exit code 77).
    std::unique_ptr<hands> (*make_hands)(QString& why);
};

constexpr int skipped_exit = 77;

int fuzzer_main(int argc, char** argv, const fuzzer_settings& settings);

// The seed and the last of the actions performed, each told by tell, for a
// run that stops answering or fails.
template <typename Action, typename Tell>
std::string last_actions(std::uint64_t seed, const std::vector<Action>& actions, std::size_t last,
                         Tell tell)
{
    QString text =
        QStringLiteral("seed %1, %2 actions; the last ones:").arg(seed).arg(actions.size());
    const std::size_t n = actions.size();
    for (std::size_t i = n > last ? n - last : 0; i < n; ++i)
        text += QStringLiteral("\n  ") + tell(actions[i]);
    return text.toStdString();
}

} // namespace examdeck::fuzz
