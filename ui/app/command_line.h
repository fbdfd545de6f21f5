// The program's command line, read before any window or display is touched,
// so --help and --version work on a console with no display.
//   pelm-balls [--help | --version | FILE]
// FILE is a saved game (one written by "Сохранить как...") that opens once the
// window is shown. An unknown option, or more than one file, is refused with
// exit code 2.
#pragma once

#include <string>
#include <vector>

namespace pelm {

struct CommandLine {
    enum class Action { Play, PrintAndExit };
    Action action = Action::Play;
    int exitCode = 0;    // for PrintAndExit
    std::string output;  // printed to stdout (exit 0) or stderr (otherwise)
    std::string file;    // for Play: a saved game to open, or empty
};

// `args` without the program's name; `program` is used in the messages.
CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args);

}  // namespace pelm
