// The real program on replay files: --verify-replay plays each recorded game
// of the table with no display and prints the score, level and columns it
// was recorded with, exit 0; a replay that does not end as recorded prints
// how it did end, exit 1; a damaged or future file is refused on stderr, exit 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/replay_file.h"
#include "tests/game/recorded_cases.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program with no display at all: no X, no Wayland, no platform chosen.
Outcome Verify(const test::TempFolder& folder, const std::string& text) {
    const std::string replay = folder.File("game.pelmreplay");
    std::ofstream(replay, std::ios::binary) << text;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" PELM_PROGRAM
                                "' --verify-replay '" +
                                replay + "' >'" + folder.File("out") + "' 2>'" + folder.File("err") + "'";
    const int status = std::system(command.c_str());
    Outcome run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Slurp(folder.File("out"));
    run.err = Slurp(folder.File("err"));
    return run;
}

std::string Printed(const ReplayEnd& end) {
    return "score " + std::to_string(end.score) + "\nlevel " + std::to_string(end.level) + "\ncolumns " +
           std::to_string(end.columns) + "\n";
}

TEST(VerifyReplay, AgreesWithTheRecordedGameOfEachCase) {
    test::TempFolder folder;
    for (const auto& c : test::RecordedCases()) {
        SCOPED_TRACE(c.plan.name);
        const Replay replay = test::PlayRecorded(c.plan).replay;
        const Outcome run = Verify(folder, ReplayFileText(replay));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Printed(replay.end));
        EXPECT_EQ(run.err, "");
    }
}

TEST(VerifyReplay, ARefusedOrStrayReplayExitsWithOne) {
    test::TempFolder folder;
    const Replay replay = test::PlayRecorded(test::RecordedCases()[1].plan).replay;
    Replay stray = replay;
    stray.end.score += 5;
    std::string future = ReplayFileText(replay);
    future.replace(future.find("version=1"), 9, "version=2");
    struct Case {
        const char* name;
        std::string text;
        std::string out;
        std::string errHas;
    };
    const Case cases[] = {
        {"a stray game", ReplayFileText(stray), Printed(replay.end), "broke off"},
        {"a future version", future, "", "newer game"},
        {"damaged", ReplayFileText(replay).substr(0, 300), "", "damaged"},
        {"no replay", "[pole]\r\n", "", "not a replay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Verify(folder, c.text);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace pelm
