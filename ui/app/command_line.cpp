#include "ui/app/command_line.h"

#include <utility>

#include "ui/window/build_info.h"

namespace pelm {
namespace {

std::string Usage(const std::string& program) {
    return "Usage: " + program +
           " [--help | --version | FILE]\n"
           "Pelm Balls: columns of three balls fall into the well; line up three or more\n"
           "of one colour in a row, a column or a diagonal to clear them.\n"
           "\n"
           "  -h, --help      show this help and exit\n"
           "  -v, --version   show the version and exit\n"
           "  FILE            open a saved game written by \"Save as\" (\"Сохранить как...\")\n"
           "\n"
           "The records, the options and the saved game are kept beside the program when\n"
           "its data lies there, otherwise in $XDG_DATA_HOME/pelm-balls\n"
           "(~/.local/share/pelm-balls). See pelm-balls(6).\n";
}

CommandLine PrintAndExit(int exitCode, std::string output) {
    CommandLine line;
    line.action = CommandLine::Action::PrintAndExit;
    line.exitCode = exitCode;
    line.output = std::move(output);
    return line;
}

CommandLine Refuse(const std::string& program, const std::string& why) {
    return PrintAndExit(2, program + ": " + why + "\nTry '" + program + " --help' for more information.\n");
}

}  // namespace

CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help") return PrintAndExit(0, Usage(program));
        if (arg == "-v" || arg == "--version") return PrintAndExit(0, "Pelm Balls " PELM_VERSION "\n");
    }
    CommandLine line;
    for (const std::string& arg : args) {
        if (!arg.empty() && arg.front() == '-') return Refuse(program, "unknown option '" + arg + "'");
        if (!line.file.empty()) return Refuse(program, "one saved game at a time ('" + arg + "')");
        line.file = arg;
    }
    return line;
}

}  // namespace pelm
