// The real program on replay files: --verify-replay plays each recorded game
// of the table with no display and prints the score, level and columns it
// was recorded with, exit 0; a match prints its rounds and its winner; a
// replay that does not end as recorded prints how it did end, exit 1; a
// damaged or future file is refused on stderr, exit 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "game/match.h"
#include "game/silent_host.h"
#include "storage/match_replay_file.h"
#include "storage/replay_file.h"
#include "tests/game/recorded_cases.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

// Each test makes a replay in its own process, turns it into text and hands that to Verify, which
// writes it to a file, runs the built program on it through the shell and gathers the exit code
// and both output streams in an Outcome. The expected output comes from the Printed overloads, one
// for a single game's end and one for a match, so the program is held against the in-process game
// and not against stored text. Altered copies of the same replays drive the failing cases.
struct Outcome {
    // Stays -1 when the shell does not exit normally, which matches neither 0 nor 1, so the test
    // fails.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program with no display at all: no X, no Wayland, no platform chosen.
Outcome Verify(const test::TempFolder& folder, const std::string& text) {
    const std::string replay = folder.File("game.pelmreplay");
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the program starts. Opening it also empties the file left by an earlier
    // call, as the shell's > does for out and err, so one folder serves a whole loop.
    std::ofstream(replay, std::ios::binary) << text;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" PELM_PROGRAM
                                "' --verify-replay '" +
                                replay + "' >'" + folder.File("out") + "' 2>'" + folder.File("err") + "'";
    const int status = std::system(command.c_str());
    Outcome run;
    // system() returns a wait status, not an exit code; WEXITSTATUS has a meaning only after a
    // normal exit.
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
    // Only the recorded end changes, not the moves, so the program should still print the end of
    // the untouched replay.
    stray.end.score += 5;
    std::string future = ReplayFileText(replay);
    // The 9 characters of "version=1" give way to as many; if the text were not found, replace
    // would throw.
    future.replace(future.find("version=1"), 9, "version=3");  // 2 is a match's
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

MatchReplay ComputersMatch() {
    // Declared before the match that is given their addresses, so they outlive it.
    SilentHost left, right;
    MatchSetup setup;
    setup.seed = 99;
    setup.sides = {SideSetup{.computer = true, .strength = Strength::Amateur},
                   SideSetup{.computer = true, .strength = Strength::Novice}};
    Match match(setup, {&left, &right});
    while (!match.Over()) match.RunFor(10'000);
    return match.Recording();
}

// The match goes to the side with more rounds won, whatever the scores: winners left, right, left
// give wins {2, 1} and "winner left". Side::Left must have the value 0, as wins is indexed by
// side.
std::string Printed(const MatchReplay& replay) {
    std::string out;
    std::array<int, SideCount> wins{};
    const auto word = [](Side side) { return std::string(side == Side::Left ? "left" : "right"); };
    for (size_t i = 0; i < replay.rounds.size(); ++i) {
        const MatchReplay::Round& r = replay.rounds[i];
        out += "round " + std::to_string(i + 1) + " left " + std::to_string(r.scores[0]) + " right " +
               std::to_string(r.scores[1]) + " winner " + word(r.winner) + "\n";
        ++wins[static_cast<size_t>(r.winner)];
    }
    return out + "winner " + word(wins[0] > wins[1] ? Side::Left : Side::Right) + "\n";
}

TEST(VerifyReplay, AMatchPrintsItsRoundsAndItsWinner) {
    test::TempFolder folder;
    const MatchReplay match = ComputersMatch();
    ASSERT_GE(match.rounds.size(), 2u);
    const Outcome run = Verify(folder, MatchReplayFileText(match));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Printed(match));
    EXPECT_EQ(run.err, "");

    MatchReplay stray = match;
    // The expected output below still comes from the unaltered match, since the rounds are played
    // anew.
    stray.rounds[0].scores[0] += 3;
    const Outcome strayRun = Verify(folder, MatchReplayFileText(stray));
    EXPECT_EQ(strayRun.exitCode, 1);
    EXPECT_EQ(strayRun.out, Printed(match)) << "the rounds as they played";
    EXPECT_NE(strayRun.err.find("otherwise than recorded"), std::string::npos) << strayRun.err;

    std::string damaged = MatchReplayFileText(match);
    // Puts an extra word before the first side: "sides=a" would become "sides=robot a".
    damaged.replace(damaged.find("sides="), 6, "sides=robot ");
    const Outcome damagedRun = Verify(folder, damaged);
    EXPECT_EQ(damagedRun.exitCode, 1);
    EXPECT_NE(damagedRun.err.find("a damaged replay (sides:"), std::string::npos) << damagedRun.err;
}

}  // namespace
}  // namespace pelm
