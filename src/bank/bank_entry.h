#pragma once

// The shape in which the built-in questions are written down in the
// program's static data. Plain literals only: the loader turns them into
// question records without parsing anything.

#include <cstddef>
#include <span>
#include <string_view>

namespace examdeck {

struct bank_choice {
    short correct = 0;
    std::u16string_view text;
};

struct bank_entry {
    std::u16string_view question_text;
    std::u16string_view explanation;
    std::u16string_view question_type;
    bank_choice choices[6];
    std::u16string_view diagram_file;
    std::u16string_view exhibit_file;
};

inline constexpr std::u16string_view multi_answer = u"multi_answer";
inline constexpr std::u16string_view fill_in_the_blank = u"fill_in_the_blank";

// The four blocks of written questions, in record order, and how many each
// holds. Each block's list is sized by its questions and checked against
// these sizes when it compiles, so a block that is a question short or long
// does not build.
inline constexpr std::size_t block_size[] = {60, 60, 56, 52};
inline constexpr int built_in_bank_size = 228;
static_assert(block_size[0] + block_size[1] + block_size[2] + block_size[3] == built_in_bank_size,
              "the blocks make up the bank");

extern const std::span<const bank_entry> questions_001_060;
extern const std::span<const bank_entry> questions_061_120;
extern const std::span<const bank_entry> questions_121_176;
extern const std::span<const bank_entry> questions_177_228;

} // namespace examdeck
