// Where the falling column comes to rest: LandingRow against the column
// dropped quarter row by quarter row until it can fall no further.
#include <gtest/gtest.h>

#include "game/well.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

TEST_F(GameTest, TheLandingRowIsWhereTheDroppedColumnStops) {
    struct Case {
        const char* name;
        std::vector<std::string> well;  // bottom-aligned
        int32_t x;
        int32_t y;  // the column's top ball now
        int32_t landing;
    };
    const Case cases[] = {
        {"empty well", {}, 5, -3, RowCount - 3},
        {"one ball under it", {".....1....."}, 5, -3, RowCount - 4},
        {"a ball beside it only", {"....1.1...."}, 5, -3, RowCount - 3},
        {"a tower", {".....1.....", ".....2.....", ".....3.....", ".....4....."}, 5, -3, RowCount - 7},
        {"under a ledge",
         {"..1........", "...........", "...........", "...........", "...........", "..2........"},
         2,
         RowCount - 5,
         RowCount - 4},
        {"the left wall", {"0..........", "1.........."}, 0, 0, RowCount - 5},
        {"the right wall", {"..........7"}, ColCount - 1, 4, RowCount - 4},
        {"already resting", {".....1....."}, 5, RowCount - 4, RowCount - 4},
        {"resting on the floor", {}, 3, RowCount - 3, RowCount - 3},
        {"a full column", std::vector<std::string>(RowCount, "........1.."), 8, -3, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& column : s.Board) column.fill(EmptyCell);
        Draw(s, c.well);
        s.Piece = {1, 2, 3};
        s.PieceX = c.x;
        s.PieceY = c.y;
        s.FallOffset = c.y;
        s.TickPhase = 0;
        const int32_t landing = LandingRow(s);
        EXPECT_EQ(landing, c.landing);
        // StepDown only moves a column that can still fall.
        for (int32_t step = 0; step < 4 * (RowCount + 3); ++step) game.Act({Action::StepDown});
        EXPECT_EQ(s.PieceY, landing);
        EXPECT_FALSE(CanFall(s));
    }
}

}  // namespace
}  // namespace pelm::test
