// The table of recorded games the tests play back: bombs, level-ups and magic
// columns, a chain past pass 15, a start above level 1, pause and minimise,
// a save and a load mid-game; each with what its game must have had.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/recorded_play.h"

namespace pelm::test {

// A well in which a column {2, 3, 2} landing in column 9 sets off a chain of
// more than fifteen passes: the resolution stops after its fifteenth, and the
// runs left wait for the next landing.
inline const std::vector<std::string> kLongChain = {
    "..33..12..0", "2.22.1413.3", "213233224.2", "430404123.1", "14003223434", "30142044104",
    "10033024240", "23143423210", "01204034331", "42013123140", "43004300413", "21412340124",
};

enum Feature { Bombs, LevelUps, Magic, LongChain, Pauses, Minimises, Reload, StartLevel };

struct RecordedCase {
    PlayPlan plan;
    std::vector<Feature> shows;  // what the game must have had for the case to mean anything
};

inline const std::vector<RecordedCase>& RecordedCases() {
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

inline void ExpectShows(const PlayedGame& g, const RecordedCase& c) {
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

}  // namespace pelm::test
