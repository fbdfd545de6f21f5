// Which balls a pass takes and what they are worth decides every score; the
// order of the scans decides the clear sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/matching.h"
#include "tests/game/board_pictures.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

struct ScanCase {
    const char* name;
    std::vector<std::string> well;
    int32_t firstRow;  // -1: the picture stands on the floor
    int32_t points;
    int32_t kind;  // 0: no run found
    int32_t bombsAdded;
    std::vector<std::string> marks;
};

// One case a line reads as a table.
// clang-format off
const ScanCase kScanCases[] = {
    {"row of three", {"...222....."}, -1, 3, 3, 0, {"...xxx....."}},
    {"row of four at the right wall", {".......1111"}, -1, 5, 4, 1, {".......xxxx"}},
    {"row of five", {"33333......"}, -1, 10, 5, 1, {"xxxxx......"}},
    {"row of six", {"444444....."}, -1, 15, 5, 1, {"xxxxxx....."}},
    {"full row of eleven is one run", {"55555555555"}, -1, 15, 5, 1, {"xxxxxxxxxxx"}},
    {"column of three on the floor", {"6..........", "6..........", "6.........."}, -1, 3, 3, 0, {"x..........", "x..........", "x.........."}},
    {"column of three in the top rows", {"..........7", "..........7", "..........7"}, 0, 3, 3, 0, {"..........x", "..........x", "..........x"}},
    {"gaps and other colours break runs", {"..0........", "..0..3.....", "00.0110220."}, -1, 0, 0, 0, {"...........", "...........", "..........."}},
    {"rising diagonal ending in the top row", {".....2.....", "....2......", "...2......."}, 0, 3, 3, 0, {".....x.....", "....x......", "...x......."}},
    {"falling diagonal from the top left corner", {"3..........", ".3.........", "..3........"}, 0, 3, 3, 0, {"x..........", ".x.........", "..x........"}},
    {"falling diagonal starting in the top row", {".....6.....", "......6....", ".......6..."}, 0, 3, 3, 0, {".....x.....", "......x....", ".......x..."}},
    {"falling diagonal of four into the bottom right corner", {".......1...", "........1..", ".........1.", "..........1"}, -1, 5, 4, 1, {".......x...", "........x..", ".........x.", "..........x"}},
    {"rising diagonal of five from the bottom left", {"....4......", "...4.......", "..4........", ".4.........", "4.........."}, -1, 10, 5, 1, {"....x......", "...x.......", "..x........", ".x.........", "x.........."}},
    // Every diagonal that touches a wall, the top row or the floor.
    {"rising diagonal into the top right corner", {"..........1", ".........1.", "........1.."}, 0, 3, 3, 0, {"..........x", ".........x.", "........x.."}},
    {"rising diagonal from the floor to the right wall", {"..........2", ".........2.", "........2.."}, -1, 3, 3, 0, {"..........x", ".........x.", "........x.."}},
    {"rising diagonal from the left wall into the top row", {"..3........", ".3.........", "3.........."}, 0, 3, 3, 0, {"..x........", ".x.........", "x.........."}},
    {"falling diagonal from the left wall to the floor", {"4..........", ".4.........", "..4........"}, -1, 3, 3, 0, {"x..........", ".x.........", "..x........"}},
    {"falling diagonal from the top row to the right wall", {"........5..", ".........5.", "..........5"}, 0, 3, 3, 0, {"........x..", ".........x.", "..........x"}},
    {"L of two runs sharing the corner ball", {"0..........", "0..........", "000........"}, -1, 6, 3, 0, {"x..........", "x..........", "xxx........"}},
    {"row of five, then a column of three: the column's kind", {"........1..", "........1..", "00000...1.."}, -1, 13, 3, 1, {"........x..", "........x..", "xxxxx...x.."}},
    {"row of three, then a column of four", {"......2....", "......2....", "......2....", "111...2...."}, -1, 8, 4, 1, {"......x....", "......x....", "......x....", "xxx...x...."}},
    {"an upper row is found before a lower one", {"111........", "...........", "2222......."}, -1, 8, 4, 1, {"xxx........", "...........", "xxxx......."}},
    {"a lower row is found after an upper one", {"2222.......", "...........", "111........"}, -1, 8, 3, 1, {"xxxx.......", "...........", "xxx........"}},
    {"runs on one row close from left to right", {"0001111...."}, -1, 8, 4, 1, {"xxxxxxx...."}},
    {"runs on one row close from left to right, reversed", {"1111000...."}, -1, 8, 3, 1, {"xxxxxxx...."}},
    {"a falling diagonal after a row shares its end ball", {"5..........", ".5.........", "..5555....."}, -1, 8, 3, 1, {"x..........", ".x.........", "..xxxx....."}},
    {"empty well", {}, -1, 0, 0, 0, {}},
};
// clang-format on

TEST(MarkRuns, ScoresMarksAndGrantsBombsForEveryRunInScanOrder) {
    for (const auto& c : kScanCases) {
        SCOPED_TRACE(c.name);
        GameState state;
        Draw(state, c.well, c.firstRow);
        const GameState before = state;
        state.ClearKind = 0;
        state.Marks[0][0] = -1;  // left over from an earlier pass
        EXPECT_EQ(MarkRuns(state), c.points);
        EXPECT_EQ(state.ClearKind, c.kind);
        EXPECT_EQ(state.Bombs, 3 + c.bombsAdded);
        const auto rows = static_cast<int32_t>(c.marks.size());
        EXPECT_EQ(MarkRows(state, rows, c.firstRow), c.marks);
        int32_t marked = 0;
        for (const auto& column : state.Marks)
            for (int32_t m : column) marked += m == -1;
        int32_t expected = 0;
        for (const auto& row : c.marks)
            for (char ch : row) expected += ch == 'x';
        EXPECT_EQ(marked, expected) << "no mark outside the picture";
        EXPECT_EQ(state.Board, before.Board) << "scanning removes nothing";
    }
}

// What a run of each length is worth, played through the game: a column
// completes a run of that length on the floor, in the first pass of its
// landing or, after a column of three has gone, in the second. The score,
// the bombs and the clear sounds are the counters and the sounds the player
// gets.
TEST_F(GameTest, EachRunLengthScoresGrantsABombAndPlaysItsSoundInAnyPass) {
    const struct {
        int32_t length;
        int32_t points;
        bool bomb;
        const char* sound;
    } runs[] = {
        {3, 3, false, "WAVE3"}, {4, 5, true, "WAVE4"},   {5, 10, true, "WAVE5"},
        {6, 15, true, "WAVE5"}, {7, 15, true, "WAVE5"},  {8, 15, true, "WAVE5"},
        {9, 15, true, "WAVE5"}, {10, 15, true, "WAVE5"}, {11, 15, true, "WAVE5"},
    };
    for (const auto& r : runs) {
        // Colour 2 on the floor with one gap at x, where the column lands:
        // up to five the way a game leaves it (no three in a row before the
        // landing), longer runs with the gap at their right end.
        const int32_t x = r.length <= 5 ? 2 : r.length - 1;
        std::string floor(ColCount, '.');
        for (int32_t i = 0; i < r.length; ++i)
            if (i != x) floor[static_cast<size_t>(i)] = '2';
        for (const int32_t pass : {1, 2}) {
            // A run already standing would go in the first pass.
            if (pass == 2 && r.length > 5) continue;
            SCOPED_TRACE("run of " + std::to_string(r.length) + " in pass " + std::to_string(pass) + ", floor " +
                         floor);
            game.ResetGame();
            host.Forget();
            if (pass == 1) {
                Draw(s, {floor});
                Land(x, RowCount - 3, {5, 4, 2});
            } else {
                // Its lower two balls make a column of three with the 4 below
                // them; when they have gone, its 2 falls into the gap.
                std::string withFour = floor;
                withFour[static_cast<size_t>(x)] = '4';
                Draw(s, {withFour});
                Land(x, RowCount - 4, {2, 4, 4});
            }
            const int32_t firstPass = pass == 1 ? 0 : 3;
            EXPECT_EQ(s.Score, firstPass + pass * r.points);
            EXPECT_EQ(s.Bombs, 3 + (r.bomb ? 1 : 0));
            const std::vector<std::string> sounds =
                pass == 1 ? std::vector<std::string>{r.sound} : std::vector<std::string>{"WAVE3", r.sound};
            EXPECT_EQ(host.ClearSounds(), sounds);
            std::string gone = BoardRows(s, 1)[0];
            gone[static_cast<size_t>(x)] = '.';  // the column's rest, if any
            EXPECT_EQ(gone, std::string(ColCount, '.')) << "the run has gone";
        }
    }
}

}  // namespace
}  // namespace pelm::test
