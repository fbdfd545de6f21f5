#include "ui/app/command_line.h"

#ifndef PELM_VERSION
#error "PELM_VERSION must be defined by the build"
#endif

namespace pelm {
namespace {

std::string Usage(const std::string& program) {
    return "Usage: " + program + " [--help | --version]\n"
           "Pelm Balls: columns of three balls fall into the well; line up three or more\n"
           "of one colour in a row, a column or a diagonal to clear them.\n"
           "\n"
           "  -h, --help      show this help and exit\n"
           "  -v, --version   show the version and exit\n"
           "\n"
           "The records, the options and the saved game are kept beside the program when\n"
           "its data lies there, otherwise in $XDG_DATA_HOME/pelm-balls\n"
           "(~/.local/share/pelm-balls). See pelm-balls(6).\n";
}

CommandLine Refuse(const std::string& program, const std::string& why) {
    return {CommandLine::Action::PrintAndExit, 2,
            program + ": " + why + "\nTry '" + program + " --help' for more information.\n"};
}

}  // namespace

CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help") return {CommandLine::Action::PrintAndExit, 0, Usage(program)};
        if (arg == "-v" || arg == "--version")
            return {CommandLine::Action::PrintAndExit, 0, "Pelm Balls " PELM_VERSION "\n"};
    }
    for (const std::string& arg : args) {
        if (!arg.empty() && arg.front() == '-') return Refuse(program, "unknown option '" + arg + "'");
        return Refuse(program, "a saved game is opened from the game's menu, not the command line ('" + arg + "')");
    }
    return {};
}

}  // namespace pelm
