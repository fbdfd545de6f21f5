// Recorded games played back: the same well, state, score and sounds, and the
// same recording again; a damaged recording breaks off instead of going astray.
#include <gtest/gtest.h>

#include "game/replay_player.h"
#include "tests/game/recorded_cases.h"

namespace pelm::test {
namespace {

TEST(Replay, RecordedGamesPlayBackToTheSameGame) {
    for (const auto& c : RecordedCases()) {
        SCOPED_TRACE(c.plan.name);
        const PlayedGame played = PlayRecorded(c.plan);
        ExpectShows(played, c);
        ASSERT_GT(played.replay.end.columns, 3u);

        FakeHost out;
        out.logging = false;
        ReplayPlayer player(played.replay, out);
        EXPECT_TRUE(player.PlayToEnd()) << player.Error();
        EXPECT_EQ(player.Clock(), played.replay.end.clock);
        const GameState& s = player.Played().State();
        EXPECT_EQ(CaptureWell(s), played.well);
        EXPECT_EQ(CaptureState(s, player.Interval()), played.state);
        EXPECT_EQ(out.effects, played.effects);
        EXPECT_EQ(player.Played().Recording(), played.replay) << "playing it back records it again";
    }
}

TEST(Replay, AGameOverEndsTheRecording) {
    const PlayedGame played = PlayRecorded({.name = "to the end", .seed = 21});
    ASSERT_TRUE(played.replay.end.over);
    ASSERT_FALSE(played.replay.events.empty());
    EXPECT_LE(played.replay.events.back().at, played.replay.end.clock);
    EXPECT_EQ(played.replay.seeds.size(), played.replay.end.columns - 1)
        << "a seed for each column that followed the first, none after the game over";
}

// A recording changed in one place: the replay breaks off with a reason, or
// runs to a game that is not the recorded one and says so.
TEST(Replay, ADamagedRecordingBreaksOffWithAReason) {
    const Replay good = PlayRecorded({.name = "damaged", .seed = 31, .bombPerMille = 30}).replay;
    ASSERT_GT(good.events.size(), 20u);
    struct Damage {
        const char* name;
        void (*apply)(Replay&);
    };
    const Damage damages[] = {
        {"a seed missing", [](Replay& r) { r.seeds.pop_back(); }},
        {"a seed too many", [](Replay& r) { r.seeds.push_back(5); }},
        {"a seed changed", [](Replay& r) { r.seeds[r.seeds.size() / 2] ^= 0x5A5A; }},
        {"the end later", [](Replay& r) { r.end.clock += 40000; }},
        {"the end earlier", [](Replay& r) { r.end.clock -= 30; }},
        {"another score", [](Replay& r) { ++r.end.score; }},
        {"a load with no state",
         [](Replay& r) {
             r.events.insert(r.events.begin() + 3, {.at = r.events[3].at, .kind = ReplayEvent::Kind::Load});
         }},
        {"events out of order", [](Replay& r) { std::swap(r.events[5].at, r.events[15].at); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        Replay bad = good;
        d.apply(bad);
        FakeHost out;
        out.logging = false;
        ReplayPlayer player(bad, out);
        EXPECT_FALSE(player.PlayToEnd());
        EXPECT_FALSE(player.Error().empty());
        EXPECT_FALSE(player.Advance()) << "nothing happens once it broke off";
    }
}

}  // namespace
}  // namespace pelm::test
