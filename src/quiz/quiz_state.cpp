/*
 * Holds the one shared quiz state and sizes quizzes from the bank.
 */
#include "quiz_state.h"

#include <algorithm>
#include <cmath>

namespace examdeck {

quiz_state_t quiz_state;

int16 questions_for_bank(int bank_size)
{
    // 10 records give 2; 1000 give 250, clamped to 200.
    const int quarter = static_cast<int>(std::floor(bank_size / 4.0));
    return static_cast<int16>(std::clamp(quarter, 0, max_questions_per_quiz));
}

} // namespace examdeck
