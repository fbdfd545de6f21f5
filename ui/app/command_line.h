// The program's command line, read before any window or display is touched,
// so --help and --version work on a console with no display.
//   pelm-balls [--help | --version | --verify-replay REPLAY | --demo | Qt's options] [--] [FILE]
// FILE is a saved game (one written by "Сохранить как...") or a replay, which
// opens once the window is shown; after "--" a name that starts with '-' is a file too.
// --demo starts with the computer's game shown ("Показать игру компьютера").
// Qt's standard options (-platform, -style, -qwindowgeometry, ...) are known
// here and left to QApplication, which takes them from argv. An unknown
// option, an option without its value, or more than one file is refused with
// exit code 2.
#pragma once

#include <string>
#include <vector>

#include "ui/window/language.h"

namespace pelm {

struct CommandLine {
    // VerifyReplay: play the replay `file` with no window and print how it ended.
    enum class Action { Play, PrintAndExit, VerifyReplay };
    Action action = Action::Play;
    int exitCode = 0;    // for PrintAndExit
    std::string output;  // printed to stdout (exit 0) or stderr (otherwise)
    std::string file;    // for Play: a saved game to open, or empty
    bool demo = false;   // for Play: the computer's game shows once the window is shown
    // For Play: Qt's -platform or -display names where the window goes, as
    // QT_QPA_PLATFORM or DISPLAY would.
    bool displayChosen = false;
};

// `args` without the program's name; `program` is used in the messages. The
// help is written in `language` (the game's, chosen as for the window).
CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args,
                             const Language& language = Language::Russian);

// How many of `argc` arguments QApplication is to see: those before the first
// "--", so that a file named like one of Qt's options stays a file.
int ArgumentsForQt(int argc, const char* const* argv);

}  // namespace pelm
