// What the command line asks for: play (with a saved game to open, or none),
// or print the help or the version and exit, or refuse with exit code 2.
#include "ui/app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/window/build_info.h"

namespace pelm {
namespace {

constexpr const char* kUsageStart = "Usage: pelm-balls [--help | --version | FILE]\n";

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
        {{"-v"}, CommandLine::Action::PrintAndExit, 0, "Pelm Balls " PELM_VERSION "\n", ""},
        {{"--version"}, CommandLine::Action::PrintAndExit, 0, "Pelm Balls " PELM_VERSION "\n", ""},
        // The help and the version win over anything else given.
        {{"a.ini", "b.ini", "--help"}, CommandLine::Action::PrintAndExit, 0, kUsageStart, ""},
        {{"-x", "--version"}, CommandLine::Action::PrintAndExit, 0, "Pelm Balls " PELM_VERSION "\n", ""},
        // Anything else that starts with a dash is an option the game does not know, never a file.
        {{"-x"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-x'"), ""},
        {{"--level=3"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '--level=3'"), ""},
        {{"-"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-'"), ""},
        {{"game.ini", "-x"}, CommandLine::Action::PrintAndExit, 2, Refusal("unknown option '-x'"), ""},
        {{"a.ini", "b.ini"}, CommandLine::Action::PrintAndExit, 2, Refusal("one saved game at a time ('b.ini')"), ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine("pelm-balls", c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        if (c.action == CommandLine::Action::Play) continue;
        EXPECT_EQ(line.exitCode, c.exitCode);
        if (c.output == kUsageStart)
            EXPECT_TRUE(line.output.starts_with(c.output)) << line.output;
        else
            EXPECT_EQ(line.output, c.output);
    }
}

}  // namespace
}  // namespace pelm
