// What the command line asks for: play (with a saved game to open, or none),
// or print the help or the version and exit, or refuse with exit code 2. Qt's
// own options are let through to Qt, and "--" ends the options.
#include "ui/app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/window/build_info.h"

namespace pelm {
namespace {

constexpr const char* kUsageStart = "Usage: pelm-balls [--help | --version | --demo | FILE]\n";

std::string Refusal(const std::string& why) {
    return "pelm-balls: " + why + "\nTry 'pelm-balls --help' for more information.\n";
}

TEST(CommandLine, EachArgumentIsAFileAnOptionOrRefused) {
    const struct {
        std::vector<std::string> args;
        CommandLine::Action action;
        int exitCode;
        std::string output;  // for the help: how it starts
        std::string file;
    } cases[] = {
        {{}, CommandLine::Action::Play, 0, "", ""},
        {{"game.ini"}, CommandLine::Action::Play, 0, "", "game.ini"},
        {{"/home/ann/my game.ini"}, CommandLine::Action::Play, 0, "", "/home/ann/my game.ini"},
        {{"-h"}, CommandLine::Action::PrintAndExit, 0, kUsageStart, ""},
        {{"--help"}, CommandLine::Action::PrintAndExit, 0, kUsageStart, ""},
        {{"-v"}, CommandLine::Action::PrintAndExit, 0, "pelm-balls " PELM_VERSION "\n", ""},
        {{"--version"}, CommandLine::Action::PrintAndExit, 0, "pelm-balls " PELM_VERSION "\n", ""},
        // The help and the version win over anything else given.
        {{"a.ini", "b.ini", "--help"}, CommandLine::Action::PrintAndExit, 0, kUsageStart, ""},
        {{"-x", "--version"}, CommandLine::Action::PrintAndExit, 0, "pelm-balls " PELM_VERSION "\n", ""},
        // Anything else that starts with a dash is an option the game does not know, never a file.
        {{"-x"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-x'"), ""},
        {{"--level=3"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '--level=3'"), ""},
        {{"-"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-'"), ""},
        {{"game.ini", "-x"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-x'"), ""},
        {{"a.ini", "b.ini"}, CommandLine::Action::PrintAndExit, 2, Refusal("one saved game at a time ('b.ini')"), ""},
        // A replay to verify, with no window.
        {{"--verify-replay", "g.pelmreplay"}, CommandLine::Action::VerifyReplay, 0, "", "g.pelmreplay"},
        {{"--verify-replay=my game.pelmreplay"}, CommandLine::Action::VerifyReplay, 0, "", "my game.pelmreplay"},
        {{"--verify-replay"},
         CommandLine::Action::PrintAndExit,
         2,
         Refusal("Missing value after '--verify-replay'."),
         ""},
        {{"--verify-replay", "g.pelmreplay", "a.ini"},
         CommandLine::Action::PrintAndExit,
         2,
         Refusal("a replay to verify, or a file to open ('a.ini')"),
         ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine("pelm-balls", c.args, Language::English);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        if (c.action != CommandLine::Action::PrintAndExit) continue;
        EXPECT_EQ(line.exitCode, c.exitCode);
        if (c.output == kUsageStart)
            EXPECT_TRUE(line.output.starts_with(c.output)) << line.output;
        else
            EXPECT_EQ(line.output, c.output);
    }
}

// --demo starts the window with the computer's game shown; it comes alone,
// neither with a file to open nor with a replay to verify.
TEST(CommandLine, DemoStartsTheWindowWithTheComputersGame) {
    const struct {
        std::vector<std::string> args;
        bool plays;
        bool demo;
        std::string refusal;
    } cases[] = {
        {{"--demo"}, true, true, ""},
        {{"-demo"}, true, true, ""},
        {{"-platform", "offscreen", "--demo"}, true, true, ""},
        {{}, true, false, ""},
        {{"--demo", "game.ini"}, false, false, Refusal("the demo, or a file to open ('game.ini')")},
        {{"--demo", "--verify-replay", "g.pelmreplay"}, false, false, Refusal("the demo, or a replay to verify")},
        {{"--demo=1"}, false, false, Refusal("Unexpected value after '--demo'.")},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine("pelm-balls", c.args, Language::English);
        EXPECT_EQ(line.action, c.plays ? CommandLine::Action::Play : CommandLine::Action::PrintAndExit);
        EXPECT_EQ(line.demo, c.demo);
        if (!c.plays) {
            EXPECT_EQ(line.exitCode, 2);
            EXPECT_EQ(line.output, c.refusal);
        }
    }
    EXPECT_NE(ParseCommandLine("pelm-balls", {"--help"}, Language::English).output.find("  --demo  "),
              std::string::npos);
}

// Qt's standard options are Qt's (QApplication takes them from argv), in each
// of the forms Qt reads; after "--" everything is a file name.
TEST(CommandLine, QtsOptionsPassAndADoubleDashEndsTheOptions) {
    const struct {
        std::vector<std::string> args;
        int exitCode;        // -1: play
        std::string output;  // for a refusal, or the version
        std::string file;
        bool displayChosen;
    } cases[] = {
        {{"-platform", "offscreen"}, -1, "", "", true},
        {{"-platform=offscreen", "game.ini"}, -1, "", "game.ini", true},
        {{"--platform", "offscreen"}, -1, "", "", true},
        {{"-display", ":1", "game.ini"}, -1, "", "game.ini", true},
        {{"-style", "fusion", "-qwindowgeometry", "400x300+10+10", "game.ini"}, -1, "", "game.ini", false},
        {{"-reverse", "-stylesheet", "a.qss", "-qwindowtitle", "Balls", "-session", "s1"}, -1, "", "", false},
        {{"-style", "-"}, -1, "", "", false},
        {{"-platform", "offscreen", "--version"}, 0, "pelm-balls " PELM_VERSION "\n", "", false},
        {{"--", "-x"}, -1, "", "-x", false},
        {{"--", "-"}, -1, "", "-", false},
        {{"--", "--help"}, -1, "", "--help", false},
        {{"-style", "fusion", "--", "-platform"}, -1, "", "-platform", false},
        // A name is bytes, not always UTF-8: it comes back as it was given.
        {{"\xff\xfe game.ini"}, -1, "", "\xff\xfe game.ini", false},
        {{"--", "a.ini", "b.ini"}, 2, Refusal("one saved game at a time ('b.ini')"), "", false},
        {{"-style"}, 2, Refusal("Missing value after '-style'."), "", false},
        {{"-style=fusion", "--nonsense=1"}, 2, Refusal("unknown option '--nonsense=1'"), "", false},
        {{"-", "--", "a.ini"}, 2, Refusal("unknown option '-'"), "", false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine("pelm-balls", c.args, Language::English);
        if (c.exitCode < 0) {
            EXPECT_EQ(line.action, CommandLine::Action::Play) << line.output;
            EXPECT_EQ(line.file, c.file);
            EXPECT_EQ(line.displayChosen, c.displayChosen);
        } else {
            EXPECT_EQ(line.action, CommandLine::Action::PrintAndExit);
            EXPECT_EQ(line.exitCode, c.exitCode);
            EXPECT_EQ(line.output, c.output);
        }
    }
}

// The help speaks the game's language: Russian, the language every text is
// written in, or English from the game's translation, line for line.
TEST(CommandLine, TheHelpSpeaksTheGamesLanguage) {
    const std::string russian = ParseCommandLine("pelm-balls", {"--help"}, Language::Russian).output;
    const std::string english = ParseCommandLine("pelm-balls", {"-h"}, Language::English).output;
    EXPECT_TRUE(russian.starts_with("Использование: pelm-balls [--help | --version | --demo | ФАЙЛ]\n")) << russian;
    EXPECT_TRUE(english.starts_with(kUsageStart)) << english;
    EXPECT_EQ(std::count(russian.begin(), russian.end(), '\n'), std::count(english.begin(), english.end(), '\n'));
    // Cyrillic letters are two bytes starting 0xD0 or 0xD1; the English names
    // the Russian menu item only.
    std::string rest = english;
    rest.erase(rest.find("Сохранить как..."), std::string("Сохранить как...").size());
    EXPECT_EQ(rest.find_first_of("\xd0\xd1"), std::string::npos) << english;
    // FILE is a saved game or a replay.
    EXPECT_NE(russian.find(") или повтор\n"),
              std::string::npos) << russian;
    EXPECT_NE(english.find(") or a replay\n"), std::string::npos) << english;
    for (const std::string& help : {russian, english})
        for (const char* word : {"--version", "--  ", "-platform", "-qwindowgeometry", "~/.local/share/pelm-balls",
                                 "~/.config/pelm-balls"})
            EXPECT_NE(help.find(word), std::string::npos) << word << " in\n" << help;
}

// QApplication sees the arguments before "--": a file named like one of Qt's
// options is not taken for one.
TEST(CommandLine, QtSeesOnlyWhatComesBeforeTheDoubleDash) {
    const struct {
        std::vector<const char*> argv;
        int forQt;
    } cases[] = {
        {{"pelm-balls"}, 1},
        {{"pelm-balls", "-platform", "offscreen", "a.ini"}, 4},
        {{"pelm-balls", "-style", "fusion", "--", "-platform"}, 3},
        {{"pelm-balls", "--", "--"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArgumentsForQt(static_cast<int>(c.argv.size()), c.argv.data()), c.forQt) << c.argv.size();
}

}  // namespace
}  // namespace pelm
