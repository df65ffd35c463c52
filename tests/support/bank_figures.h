#pragma once

// The figures of the built-in bank that a test needs: how many records it
// holds, how many questions a quiz asks (a quarter of them) and how many
// quizzes it is dealt out into, read from the bank itself, so that no test
// but the bank's own writes them out.

#include "question_bank.h"
#include "quiz_state.h"

namespace examdeck::testing {

struct bank_figures {
    int size;     // records in the bank
    int per_quiz; // questions a quiz asks
    int quizzes;  // quizzes, dealt out in turn: quiz q asks records q, q + quizzes, ...
};

// Loads the built-in bank to read its figures when it is not loaded, and
// leaves the bank as it found it.
inline bank_figures built_in_bank()
{
    const bool loaded = bank_size > 0;
    if (!loaded)
        load_bank();
    const bank_figures figures{bank_size, questions_for_bank(bank_size),
                               quiz_record(1, 2) - quiz_record(1, 1)};
    if (!loaded)
        clear_bank();
    return figures;
}

} // namespace examdeck::testing
