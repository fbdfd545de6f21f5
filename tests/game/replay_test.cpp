// Recorded games played back: the same well, state, score and sounds, and the
// same recording again; a damaged recording breaks off instead of going astray.
#include <gtest/gtest.h>

#include "game/replay_player.h"
#include "tests/game/recorded_play.h"

namespace pelm::test {
namespace {

// A well in which a column {2, 3, 2} landing in column 9 sets off a chain of
// more than fifteen passes: the resolution stops after its fifteenth, and the
// runs left wait for the next landing.
const std::vector<std::string> kLongChain = {
    "..33..12..0", "2.22.1413.3", "213233224.2", "430404123.1", "14003223434", "30142044104",
    "10033024240", "23143423210", "01204034331", "42013123140", "43004300413", "21412340124",
};

enum Feature { Bombs, LevelUps, Magic, LongChain, Pauses, Minimises, Reload, StartLevel };

struct RecordedCase {
    PlayPlan plan;
    std::vector<Feature> shows;  // what the game must have had for the case to mean anything
};

const std::vector<RecordedCase>& Cases() {
    static const std::vector<RecordedCase> cases = {
        {{.name = "plain play to the game over", .seed = 11}, {}},
        {{.name = "bombs thrown", .seed = 12, .bombPerMille = 60}, {Bombs}},
        {{.name = "level-ups and magic columns", .seed = 13, .score = 195, .bombPerMille = 40}, {LevelUps, Magic}},
        {{.name = "a chain past pass 15", .seed = 14, .well = kLongChain, .firstColumn = {2, 3, 2}, .opening = "rrrr"},
         {LongChain, LevelUps}},
        {{.name = "started at level 6", .seed = 15, .startLevel = 6, .bombPerMille = 20}, {StartLevel}},
        {{.name = "paused and minimised", .seed = 16, .pausePerMille = 30, .minimisePerMille = 20},
         {Pauses, Minimises}},
        {{.name = "saved and opened again mid-game", .seed = 17, .bombPerMille = 20, .reloadAtColumn = 6}, {Reload}},
    };
    return cases;
}

void ExpectShows(const PlayedGame& g, const RecordedCase& c) {
    for (Feature f : c.shows) {
        switch (f) {
            case Bombs: EXPECT_GE(g.bombsThrown, 2); break;
            case LevelUps: EXPECT_GE(g.levelUps, 1); break;
            case Magic: EXPECT_GE(g.magicLandings, 1); break;
            case LongChain: EXPECT_EQ(g.longestChain, RowCount); break;
            case Pauses: EXPECT_GE(g.pauses, 2); break;
            case Minimises: EXPECT_GE(g.minimises, 2); break;
            case Reload: EXPECT_EQ(g.replay.loads.size(), 1u) << "the replay goes on over the load"; break;
            case StartLevel: EXPECT_EQ(g.replay.start.startLevel, c.plan.startLevel); break;
        }
    }
}

TEST(Replay, RecordedGamesPlayBackToTheSameGame) {
    for (const auto& c : Cases()) {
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
