#pragma once

// The command line that Qt is given. The program takes no options, so Qt
// sees the program's name alone: none of Qt's own options (-reverse,
// -style, -platform and the like) that a user types after it acts.

#include <string>

namespace examdeck {

class qt_command_line {
  public:
    // argc and argv as main receives them.
    qt_command_line(int argc, const char* const* argv);
    qt_command_line(const qt_command_line&) = delete;
    qt_command_line& operator=(const qt_command_line&) = delete;

    // For the application object, which keeps them: this object must
    // outlive it.
    int& argc() { return argc_; }
    char** argv() { return args_; }

  private:
    std::string name_;
    int argc_ = 1;
    char* args_[2] = {};
};

} // namespace examdeck
