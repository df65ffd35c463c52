#pragma once

// The event-sequence fuzzer: takes the real windows through random user
// actions (or replays a recorded list of them), played by one of two pairs
// of hands, and after every action checks the program's invariants and its
// own judgement of every answer (oracle.h).

#include "actions.h"
#include "hands.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace examdeck::fuzz {

struct outcome {
    bool failed = false;
    QString violation;           // what went wrong
    std::vector<action> actions; // every action performed, the failing one last
    long events = 0;
    long not_taken = 0;       // actions chosen, planned or replayed that could not be taken
                              // at their moment (their window or control gone by then)
    int runs = 0;             // program runs started (each from start-up)
    int quizzes_ended = 0;    // result boxes seen
    int answer_windows = 0;   // answer windows seen
    int deepest_question = 0; // the furthest question reached
    double seconds = 0;
};

// A fault found while one of the program's modal windows runs its loop is
// printed ("FAULT: ...", with the seed and the last actions) and ends the
// process with exit code 1 at once: only the program can leave that loop.
//
// What a run writes down as it goes: each action's line before it is
// performed, and a comment line ("# program run N") where the program starts
// afresh, from which a list can be cut short.
using logger = std::function<void(const QString& line)>;
inline const QString program_run_mark = QStringLiteral("# program run");

// Random actions: the seed decides the actions and the program's own random
// draws, the same for each run of the program, so that a list cut at a
// program run replays as it went; log, when set, is told each action before
// it is performed. The hands are offscreen ones unless given.
outcome run_random(std::uint64_t seed, long events, const logger& log = {}, hands* by = nullptr);

// Replays a list (actions that can't be performed at their moment are
// skipped), with the program's random draws from the seed. With real
// timing a replay may take another course than the run that recorded it.
outcome replay(std::uint64_t seed, const std::vector<action>& actions, hands* by = nullptr);

} // namespace examdeck::fuzz
