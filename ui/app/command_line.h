// The program's command line, read before any window or display is touched,
// so --help and --version work on a console with no display.
//   pelm-balls [--help | --version]
// Anything else (an unknown option, a file name) is refused with exit code 2:
// the game opens its one saved game from the menu only.
#pragma once

#include <string>
#include <vector>

namespace pelm {

struct CommandLine {
    enum class Action { Play, PrintAndExit };
    Action action = Action::Play;
    int exitCode = 0;    // for PrintAndExit
    std::string output;  // printed to stdout (exit 0) or stderr (otherwise)
};

// `args` without the program's name; `program` is used in the messages.
CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args);

}  // namespace pelm
