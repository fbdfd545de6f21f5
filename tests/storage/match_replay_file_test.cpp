// A match's replay as a file: what is written reads back the same and plays
// true; a damaged line is refused naming its key; the two kinds of replay
// file are told apart by their version, and the single game's reader refuses
// a match as newer.
#include "storage/match_replay_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/silent_host.h"
#include "tests/game/recorded_play.h"
#include "tests/game/scripted_match.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

// The match is played once, on the first call, and later calls return that same replay, so the
// tests here share one recording. The hosts and the match are gone by then; only the returned
// recording lives on.
const MatchReplay& Recorded() {
    static const MatchReplay replay = [] {
        SilentHost left, right;
        MatchSetup setup;
        setup.seed = 77;
        setup.startLevel = 2;
        Match match(setup, {&left, &right});
        test::ScriptedPersons persons(13);
        persons.Play(match, 90'000);  // a round or so, and the match still in play
        return match.Recording();
    }();
    return replay;
}

// The file's text with the line of `key` replaced by `line` (removed when empty).
std::string WithLine(const std::string& key, const std::string& line) {
    std::string text = MatchReplayFileText(Recorded());
    // The line break in front of the key makes it match only at the start of a line, and the 2
    // steps over that break. The key must be in the text and not on its first line: adding 2 to
    // npos wraps round to 1, and the wrong piece would be replaced.
    const size_t at = text.find("\r\n" + key + "=") + 2;
    // The end lies past the line's own break, so removing a line leaves no blank one behind.
    const size_t end = text.find("\r\n", at) + 2;
    text.replace(at, end - at, line.empty() ? "" : line + "\r\n");
    return text;
}

TEST(MatchReplayFile, WhatIsWrittenReadsBackTheSameAndRunsTrue) {
    ASSERT_GT(Recorded().events.size(), 100u);
    // Without a bomb and moves from both sides, the round trip below would pass without trying a
    // bomb's two numbers or the letter case that tells the sides apart.
    bool bombs = false;
    bool right = false;
    for (const MatchEvent& e : Recorded().events) {
        bombs = bombs || e.action.action == Action::Bomb;
        right = right || e.side == Side::Right;
    }
    ASSERT_TRUE(bombs && right) << "the recording has bombs and both sides";
    const std::string text = MatchReplayFileText(Recorded());
    // Searching backwards from position 0 can match only at the very start, so 0 means the text
    // begins with the mark and the version.
    EXPECT_EQ(text.rfind(std::string(ReplayFileMark) + "\r\nversion=2\r\n", 0), 0u);
    const MatchReplayRead read = ReadMatchReplayFile(text);
    ASSERT_EQ(read.fault, ReplayFault::None) << read.detail;
    EXPECT_EQ(read.replay, Recorded());
    EXPECT_TRUE(MatchReplayRunsTrue(*read.replay));

    // The same file with bare line feeds must read alike. Each pass erases the carriage return,
    // which leaves the search standing on the line feed.
    std::string lf = text;
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    EXPECT_EQ(ReadMatchReplayFile(lf).replay, Recorded());

    test::TempFolder folder;
    const std::string path = folder.File("replays/match.pelmreplay");
    SaveMatchReplayFile(path, Recorded());
    // A file that was not saved becomes an empty text here, so the comparison below fails instead
    // of the test throwing.
    const AnyReplayRead fromDisk = ReadAnyReplayFile(folder.Get("replays/match.pelmreplay").value_or(""));
    EXPECT_EQ(fromDisk.match, Recorded());
    EXPECT_FALSE(fromDisk.game);
}

TEST(MatchReplayFile, AMatchOfTwoComputerPlayersGoesThroughTheFile) {
    SilentHost left, right;
    MatchSetup setup;
    setup.seed = 1234;
    // Two different strengths, so that sides swapped on the way through the file would show.
    setup.sides = {SideSetup{.computer = true, .strength = Strength::Master},
                   SideSetup{.computer = true, .strength = Strength::Novice}};
    Match match(setup, {&left, &right});
    while (!match.Over() && match.Now() < test::Hour) match.RunFor(5000);
    // The loop above also stops after an hour of match time, so this tells a finished match from
    // one that ran out of time.
    ASSERT_TRUE(match.Over());
    const MatchReplay recording = match.Recording();
    const MatchReplayRead read = ReadMatchReplayFile(MatchReplayFileText(recording));
    ASSERT_EQ(read.fault, ReplayFault::None) << read.detail;
    EXPECT_EQ(read.replay, recording);
    EXPECT_EQ(read.replay->setup.sides, setup.sides);
    EXPECT_TRUE(MatchReplayRunsTrue(*read.replay));
}

TEST(MatchReplayFile, TheFormatsExampleReads) {
    const std::string text =
        "[pelm-balls replay]\nversion=2\nsides=person master\nseed=3141592\nstartlevel=1\n"
        "events=240l 0R 40t 95D 410b4.14 3000r\nrounds=36 112 right\nend=61200\n";
    const MatchReplayRead read = ReadMatchReplayFile(text);
    ASSERT_EQ(read.fault, ReplayFault::None) << read.detail;
    const MatchReplay& r = *read.replay;
    EXPECT_FALSE(r.setup.sides[0].computer);
    EXPECT_TRUE(r.setup.sides[1].computer);
    EXPECT_EQ(r.setup.sides[1].strength, Strength::Master);
    EXPECT_EQ(r.setup.seed, 3141592u);
    // Times in the file are gaps from the event before: 240, then 240+0=240, +40=280, +95=375,
    // +410=785 and +3000=3785. A small letter is the left side and a capital the right; b4.14
    // carries the bomb's two numbers.
    const std::vector<MatchEvent> events = {
        {240, Side::Left, {Action::MoveLeft}},    {240, Side::Right, {Action::MoveRight}},
        {280, Side::Left, {Action::Rotate}},      {375, Side::Right, {Action::StepDown}},
        {785, Side::Left, {Action::Bomb, 4, 14}}, {3785, Side::Left, {Action::MoveRight}},
    };
    EXPECT_EQ(r.events, events);
    ASSERT_EQ(r.rounds.size(), 1u);
    // A round is its two scores in the order of the sides, then the winner.
    EXPECT_EQ(r.rounds[0], (MatchReplay::Round{.scores = {36, 112}, .winner = Side::Right}));
    EXPECT_EQ(r.endMs, 61200u);
}

TEST(MatchReplayFile, ADamagedLineIsRefusedNamingItsKey) {
    struct Case {
        std::string key;
        std::string line;
    };
    // Each case spoils one line and leaves the others good, so the fault can come only from that
    // key. 4294967296 is one more than 32 unsigned bits hold, 5b3 lacks the bomb's second number,
    // and 5l7 gives a move a number it does not take. An empty line drops the key altogether.
    const Case cases[] = {
        {"sides", "sides=person robot"},
        {"sides", "sides=person"},
        {"sides", ""},
        {"seed", "seed=-1"},
        {"seed", "seed=4294967296"},
        {"startlevel", "startlevel=11"},
        {"events", "events=12x"},
        {"events", "events=12"},
        {"events", "events=5b3"},
        {"events", "events=5b3.-1"},
        {"events", "events=5p"},
        {"events", "events=5l7"},
        {"events", "events=99999999999l"},
        {"rounds", "rounds=1 2 middle"},
        {"rounds", "rounds=1 2"},
        {"rounds", "rounds=1 2 left;3 4 left;5 6 right"},
        {"rounds", "rounds=-1 2 left"},
        {"end", "end=soon"},
        {"end", ""},
        {"version", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + ": '" + c.line + "'");
        const MatchReplayRead read = ReadMatchReplayFile(WithLine(c.key, c.line));
        EXPECT_EQ(read.fault, ReplayFault::Damaged);
        // A refused file gives no half-read replay.
        EXPECT_FALSE(read.replay);
        // The detail has to begin with the key and a colon, as in "seed:".
        EXPECT_EQ(read.detail.rfind(c.key + ":", 0), 0u) << read.detail;
    }
}

TEST(MatchReplayFile, TheVersionTellsAMatchFromOneGame) {
    const std::string match = MatchReplayFileText(Recorded());
    const ReplayRead single = ReadReplayFile(match);
    EXPECT_EQ(single.fault, ReplayFault::FutureVersion) << "the single game's reader: written by a newer game";
    EXPECT_FALSE(single.replay);

    const Replay game = test::PlayRecorded({.name = "match file", .seed = 5}).replay;
    const std::string gameText = ReplayFileText(game);
    // The other way round the answer differs: to the match reader a single game's file is no
    // replay of its kind, not a damaged one.
    EXPECT_EQ(ReadMatchReplayFile(gameText).fault, ReplayFault::NotAReplay);

    // The reader of either kind fills just the member that fits the file's version, and the other
    // stays empty.
    const AnyReplayRead asGame = ReadAnyReplayFile(gameText);
    EXPECT_EQ(asGame.fault, ReplayFault::None);
    EXPECT_EQ(asGame.game, game);
    EXPECT_FALSE(asGame.match);
    const AnyReplayRead asMatch = ReadAnyReplayFile(match);
    EXPECT_EQ(asMatch.fault, ReplayFault::None);
    EXPECT_EQ(asMatch.match, Recorded());
    EXPECT_FALSE(asMatch.game);

    EXPECT_EQ(ReadAnyReplayFile(WithLine("version", "version=3")).fault, ReplayFault::FutureVersion);
    EXPECT_EQ(ReadAnyReplayFile("[pole]\r\n").fault, ReplayFault::NotAReplay);
    // The version line is still good here, so the text is taken as a match, and the fault with its
    // key comes through the common reader unchanged.
    const AnyReplayRead damaged = ReadAnyReplayFile(WithLine("events", "events=1q"));
    EXPECT_EQ(damaged.fault, ReplayFault::Damaged);
    EXPECT_EQ(damaged.detail.rfind("events:", 0), 0u);
}

}  // namespace
}  // namespace pelm
