// Replays as text: a file of its own and the saved game's section. What the
// game writes reads back the same; a future version, another file or a
// damaged one is refused with the reason, and an old save still opens.
#include <gtest/gtest.h>

#include <string>

#include "game/replay_player.h"
#include "storage/profile_file.h"
#include "storage/replay_file.h"
#include "storage/saved_game.h"
#include "tests/game/recorded_play.h"

namespace pelm {
namespace {

using test::PlayRecorded;

const Replay& Recorded() {
    static const Replay replay =
        PlayRecorded({.name = "file", .seed = 41, .bombPerMille = 30, .pausePerMille = 10, .reloadAtColumn = 5}).replay;
    return replay;
}

// The file's text with the line of `key` replaced by `line` (removed when empty).
std::string WithLine(const std::string& key, const std::string& line) {
    std::string text = ReplayFileText(Recorded());
    const size_t at = text.find("\r\n" + key + "=") + 2;
    const size_t end = text.find("\r\n", at) + 2;
    text.replace(at, end - at, line.empty() ? "" : line + "\r\n");
    return text;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    ASSERT_EQ(Recorded().loads.size(), 1u);
    ASSERT_FALSE(Recorded().events.empty());
    const std::string text = ReplayFileText(Recorded());
    EXPECT_EQ(text.rfind(ReplayFileMark, 0), 0u) << "the mark opens the file";
    const ReplayRead read = ReadReplayFile(text);
    ASSERT_EQ(read.fault, ReplayFault::None) << read.detail;
    ASSERT_TRUE(read.replay);
    EXPECT_EQ(*read.replay, Recorded());
    // LF line ends, as an editor may leave them, read the same.
    std::string lf = text;
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    EXPECT_EQ(ReadReplayFile(lf).replay, Recorded());
}

TEST(ReplayFile, RefusesAFutureVersionAndAnotherFile) {
    struct Case {
        const char* name;
        std::string text;
        ReplayFault fault;
    };
    const Case cases[] = {
        {"version 2", WithLine("version", "version=2"), ReplayFault::FutureVersion},
        {"a far future", WithLine("version", "version=2147483647"), ReplayFault::FutureVersion},
        {"a saved game", "[pole]\r\n0|0=-1\r\n", ReplayFault::NotAReplay},
        {"empty", "", ReplayFault::NotAReplay},
        {"a mark alone", std::string(ReplayFileMark), ReplayFault::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayRead read = ReadReplayFile(c.text);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_FALSE(read.replay);
    }
}

TEST(ReplayFile, RefusesADamagedFileAndSaysWhere) {
    struct Case {
        std::string key;
        std::string line;
    };
    const Case cases[] = {
        {"version", "version=one"},
        {"version", "version=0"},
        {"well", "well=.........../..........."},
        {"well", ""},
        {"start", "start=012 345 5 -3 -12 0"},
        {"start", "start=012 345 11 -3 -12 0 0 0 0 0 0 3 0 0 0 1 3 100 1 200"},
        {"start", "start=0x2 345 5 -3 -12 0 0 0 0 0 0 3 0 0 0 1 3 100 1 200"},
        {"start", "start=... 345 5 -3 -12 0 0 0 0 0 0 3 0 0 0 1 3 100 1 200"},  // no column, not over
        {"start", "start=012 345 5 -3 -12 0 0 0 0 0 0 3 0 0 9007199254740993 1 3 100 1 200"},
        {"seeds", "seeds=12 -4"},
        {"events", "events=3l 4q"},
        {"events", "events=3l 4b3"},
        {"events", "events=3l 4b11.0"},
        {"events", "events=3l 4b-1.3"},
        {"events", "events=3l 99999999999r"},
        {"events", "events=3L 4L"},  // a load with no state
        {"loads", ""},
        {"end", "end=12 0 1"},
        {"end", ""},
        {"final", "final=x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.empty() ? c.key + " missing" : c.line);
        const ReplayRead read = ReadReplayFile(WithLine(c.key, c.line));
        EXPECT_EQ(read.fault, ReplayFault::Damaged);
        EXPECT_FALSE(read.replay);
        EXPECT_EQ(read.detail.rfind(c.line == "events=3L 4L" ? "loads" : c.key, 0), 0u) << read.detail;
    }
}

TEST(SavedGameReplay, ASavedGameCarriesItsReplayAndAnOldOneStillOpens) {
    const Replay& replay = Recorded();
    test::FakeHost host;
    Game game(host);
    game.InitialiseAtStartup();
    game.StartFrom(replay.well, replay.start);
    GameState state = game.State();
    state.Score = 321;
    // Saved over a save of a longer game: the pieces of its longer values stay behind, unread.
    Replay longer = replay;
    for (int k = 0; k < 3; ++k) longer.events.insert(longer.events.end(), replay.events.begin(), replay.events.end());
    longer.seeds.insert(longer.seeds.end(), replay.seeds.begin(), replay.seeds.end());
    ProfileFile file = ProfileFile::FromBytes("");
    SaveGame(file, state, 200, &longer);
    SaveGame(file, state, 154, &replay);
    const ReplayRead read = ReadReplaySection(file.Bytes(), SavedReplaySection);
    ASSERT_EQ(read.fault, ReplayFault::None) << read.detail;
    EXPECT_EQ(read.replay, replay);
    ASSERT_GT(ReplayKeys(replay)[4].second.size(), MaxSavedValueLength) << "the events need pieces";
    GameState loaded;
    uint16_t interval = 0;
    LoadGame(ProfileFile::FromBytes(file.Bytes()), loaded, interval);
    EXPECT_EQ(loaded.Score, 321);
    EXPECT_EQ(interval, 154);

    // A save of a game before replays: the game opens, and it has no replay.
    const std::string old =
        "[pole]\r\n0|14=3\r\n1|14=3\r\n[putting]\r\n1=1\r\n2=2\r\n3=4\r\n[coming]\r\n1=5\r\n2=6\r\n3=7\r\n"
        "[coordinates]\r\nputx=4\r\nputy=2\r\n[game]\r\nspeed=118\r\nlevel=3\r\nbombs=4\r\nscores=455\r\n";
    GameState older;
    LoadGame(ProfileFile::FromBytes(old), older, interval);
    EXPECT_EQ(older.Board[0][14], 3);
    EXPECT_EQ(older.Piece, (Column{1, 2, 4}));
    EXPECT_EQ(older.Score, 455);
    EXPECT_EQ(interval, 118);
    EXPECT_EQ(ReadReplaySection(old, SavedReplaySection).fault, ReplayFault::NotAReplay);
}

}  // namespace
}  // namespace pelm
