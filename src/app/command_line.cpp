/*
 * Gives Qt an argument list holding only the program's name, or "examdeck" when main supplies
 * none.
 */
#include "command_line.h"

namespace examdeck {

qt_command_line::qt_command_line(int argc, const char* const* argv)
    : name_(argc > 0 && argv && argv[0] ? argv[0] : "examdeck")
{
    args_[0] = name_.data();
    args_[1] = nullptr;
}

} // namespace examdeck
