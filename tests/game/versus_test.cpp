// The versus rule inside one game: the junk a chain sends, junk in no run,
// junk beside a clear turning into a ball, the junk waiting that drops before
// the next column, and the well it overflows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/matching.h"
#include "game/versus_link.h"
#include "game/versus_rules.h"
#include "tests/game/game_fixture.h"

namespace pelm::test {
namespace {

// The other side as one game sees it: what was sent, what waits to drop.
class FakeLink : public VersusLink {
public:
    void Sent(int32_t junk) override { sent.push_back(junk); }
    int32_t TakeJunk(int32_t most) override {
        const int32_t taken = std::min(waiting, most);
        waiting -= taken;
        takes.push_back(most);
        return taken;
    }
    std::vector<int32_t> sent;
    int32_t waiting = 0;
    std::vector<int32_t> takes;  // the `most` of each take
};

class VersusTest : public GameTest {
protected:
    VersusTest() { game.LinkVersus(&link); }
    FakeLink link;
};

int32_t CountJunk(const GameState& state) {
    int32_t n = 0;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) n += state.Board[x][y] == JunkBall;
    return n;
}

struct SendCase {
    const char* name;
    std::vector<std::string> well;  // standing on the floor
    int32_t x, y;
    Column column;
    bool magic;
    int64_t score;
    std::vector<int32_t> sent;  // per pass that sent any
};

// clang-format off
const SendCase kSends[] = {
    {"one run of three sends nothing", {"00........."}, 2, 12, {1, 1, 0}, false, 3, {}},
    {"two runs in the first pass send nothing", {"00000......"}, 8, 12, {1, 1, 1}, false, 13, {}},
    {"a column of three in the second pass: 3 x 2 / 2", {"000........", "2321......."}, 3, 11, {1, 1, 0}, false, 11, {3}},
    {"a chain of three passes: 3 then 4", {"1..........", "1.2........", "002........", "153........"}, 2, 9, {4, 0, 2}, false, 18, {3, 4}},
    {"a row of five in the second pass: ten balls", {"..3........", "11311......"}, 2, 10, {1, 1, 3}, false, 23, {10}},
    {"a magic column's blast and the run after it send nothing", {"1..........", "311..3....."}, 5, 11, {2, 4, 6}, true, 5, {}},
};
// clang-format on

TEST_F(VersusTest, AChainSendsJunkForEachPassPastTheFirst) {
    for (const auto& c : kSends) {
        SCOPED_TRACE(c.name);
        game.ResetGame();
        link.sent.clear();
        Draw(s, c.well);
        s.MagicPending = c.magic;
        Land(c.x, c.y, c.column);
        EXPECT_EQ(s.Score, c.score);
        EXPECT_EQ(link.sent, c.sent);
        EXPECT_EQ(s.PieceY, -3) << "the next column falls";
    }
}

TEST(JunkOfPass, OneBallPerTwoPointsOfTheAwardPastTheFirstPass) {
    EXPECT_EQ(JunkOfPass(15, 1), 0);
    EXPECT_EQ(JunkOfPass(3, 2), 3);
    EXPECT_EQ(JunkOfPass(3, 3), 4);  // 9 / 2 rounded down
    EXPECT_EQ(JunkOfPass(5, 4), 10);
    EXPECT_EQ(JunkOfPass(0, 5), 0);
}

TEST_F(VersusTest, ABombsFirstPassSendsNothingItsSecondDoes) {
    // The bomb lets the 0 above it fall into 000; that run's removal lets
    // the 4s fall into a row of three.
    Draw(s, {"..4", ".40", "0054"});
    game.Act({Action::Bomb, 2, 14});
    ASSERT_GE(RunResolution(game, host), 0);
    EXPECT_EQ(s.Score, 3 + 6);
    EXPECT_EQ(s.Bombs, 2);
    EXPECT_EQ(link.sent, std::vector<int32_t>{3});
}

TEST_F(VersusTest, TheSingleGameSendsAndTakesNothing) {
    game.LinkVersus(nullptr);
    link.waiting = 5;
    Draw(s, {"000........", "2321......."});
    Land(3, 11, {1, 1, 0});
    EXPECT_EQ(s.Score, 11);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(link.takes.empty());
    EXPECT_EQ(CountJunk(s), 0);
}

struct NoRunCase {
    const char* name;
    std::vector<std::string> well;
};

TEST(JunkMatching, JunkFormsNoRun) {
    const NoRunCase cases[] = {
        {"a row of junk", {"#####......"}},
        {"a column of junk", {"#..........", "#..........", "#.........."}},
        {"diagonals of junk", {"#...#......", ".#.#.......", "..#........"}},
        {"junk breaks a row of one colour", {"00#00......"}},
        {"junk breaks a column", {"3..........", "#..........", "3..........", "3.........."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        Draw(state, c.well);
        EXPECT_EQ(MarkRuns(state), 0);
        EXPECT_EQ(MarkRows(state, RowCount), BoardRows(GameState{}, RowCount));
    }
    GameState state;
    Draw(state, {"#222#......"});
    EXPECT_EQ(MarkRuns(state), 3) << "a run between two junk balls is found";
    EXPECT_EQ(MarkRows(state, 1), std::vector<std::string>{".xxx......."});
}

// The landing's tick and the five steps of the first pass's vanish: the pass
// is removed, the well settled, and any later pass has only been marked.
void LandAndFinishTheFirstPass(Game& game, GameState& s, int32_t x, int32_t y, Column colours) {
    s.Piece = colours;
    s.PieceX = x;
    s.PieceY = y;
    s.FallOffset = y;
    s.TickPhase = 3;
    game.Tick();
    for (int32_t step = 0; step < 5; ++step) game.Step();
}

bool IsColour(char ch) { return ch >= '0' && ch <= '7'; }

TEST_F(VersusTest, JunkBesideAClearTurnsIntoABallAndJunkElsewhereStays) {
    // The landed column 222 clears; the junk left and right of its balls is
    // beside it; the junk diagonal to its top and two columns off is not.
    Draw(s, {"....#.#....", "....#.#....", "...##.##...", "...##.##..."});
    LandAndFinishTheFirstPass(game, s, 5, 12, {2, 2, 2});
    const std::vector<std::string> after = BoardRows(s, 4);
    EXPECT_EQ(after[0], "....#.#....") << "diagonal to the run: still junk";
    for (size_t row = 1; row < 4; ++row) {
        EXPECT_TRUE(IsColour(after[row][4]) && IsColour(after[row][6])) << after[row];
        EXPECT_EQ(after[row][5], '.');
    }
    for (size_t row = 2; row < 4; ++row)
        EXPECT_TRUE(after[row][3] == '#' && after[row][7] == '#') << "two columns off: still junk: " << after[row];
    EXPECT_EQ(CountJunk(s), 6);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(VersusTest, TheColoursOfTurnedJunkComeFromTheGamesDraws) {
    const auto play = [](uint32_t clock) {
        FakeHost h;
        h.clockMs = clock;
        Game g(h);
        FakeLink l;
        g.LinkVersus(&l);
        g.InitialiseAtStartup();
        g.ResetGame();
        g.SpawnColumn();
        GameState& st = g.EditState();
        Draw(st, {"#####......", "#222#......", "#####......"});
        LandAndFinishTheFirstPass(g, st, 8, 12, {5, 6, 7});
        return BoardRows(st, 3);
    };
    const auto first = play(1000);
    EXPECT_EQ(play(1000), first) << "the same seed turns the junk into the same colours";
    int32_t junkLeft = 0;
    for (const auto& row : first) junkLeft += static_cast<int32_t>(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(junkLeft, 4) << "the four corners are only diagonal to the run";
    EXPECT_NE(play(2000), first) << "another seed, other colours";
}

TEST_F(VersusTest, ABombTurnsTheJunkBesideItsBall) {
    Draw(s, {"##.", "#5#", "3#."});
    game.Act({Action::Bomb, 1, 13});
    for (int32_t step = 0; step < 4; ++step) game.Step();  // the vanish's frames 2 .. 5
    game.Step();                                           // the ball goes, the well settles
    const std::vector<std::string> after = BoardRows(s, 3);
    EXPECT_EQ(after[0].substr(0, 3), "#..") << "diagonal to the bombed ball: still junk";
    EXPECT_TRUE(IsColour(after[1][0]) && IsColour(after[1][1]) && after[1][2] == '.') << after[1];
    EXPECT_TRUE(after[2][0] == '3' && IsColour(after[2][1]) && IsColour(after[2][2])) << after[2];
    EXPECT_EQ(CountJunk(s), 1);
}

TEST_F(VersusTest, AMagicColumnOnJunkBlastsAllTheJunk) {
    Draw(s, {"#...#......", "#.1.#..##..", "#.2.#.###.."});
    s.MagicPending = true;
    Land(4, 9, {3, 4, 5});
    EXPECT_EQ(CountJunk(s), 0);
    EXPECT_EQ(s.Score, 11) << "one point a junk ball";
    EXPECT_EQ(BoardRows(s, 3), (std::vector<std::string>{"....3......", "..1.4......", "..2.5......"}));
}

TEST_F(VersusTest, JunkDropsSettledBeforeTheNextColumnInTheColumnOrder) {
    link.waiting = 3;
    Draw(s, {"1.........."});
    const Column next = s.NextPiece;
    Land(5, 12, {2, 3, 4});
    EXPECT_EQ(link.waiting, 0);
    EXPECT_EQ(link.takes, std::vector<int32_t>{MaxJunkPerDrop});
    EXPECT_EQ(BoardRows(s, 4), (std::vector<std::string>{"...........", ".....2.....", "#....3.....", "1.#..4....#"}));
    EXPECT_EQ(s.Piece, next) << "then the next column falls";
    EXPECT_EQ(s.PieceY, -3);

    // The next drop goes on where this one left off: 8, 4, 6, 1, 9, 3, 7, 5, then 0 again.
    link.waiting = 9;
    Land(5, 9, {0, 6, 0});
    EXPECT_EQ(BoardRows(s, 7), (std::vector<std::string>{".....#.....", ".....0.....", ".....6.....", ".....0.....",
                                                         "#....2.....", "#....3.....", "1####4#####"}));
}

TEST_F(VersusTest, AtMostThreeRowsOfJunkDropAtOnce) {
    link.waiting = MaxJunkPerDrop + 7;
    Land(5, 12, {2, 3, 4});
    EXPECT_EQ(link.waiting, 7) << "the rest waits for the next column";
    EXPECT_EQ(CountJunk(s), MaxJunkPerDrop);
    EXPECT_EQ(BoardRows(s, 6), (std::vector<std::string>{".....#.....", ".....#.....", ".....#.....", "#####2#####",
                                                         "#####3#####", "#####4#####"}));
    EXPECT_FALSE(s.Over);
}

TEST_F(VersusTest, JunkThatFindsItsColumnFullEndsTheGame) {
    std::vector<std::string> full;
    for (int32_t y = 0; y < RowCount; ++y) full.push_back(y % 2 == 0 ? "0" : "1");
    Draw(s, full);
    link.waiting = 2;  // the first goes to column 0
    Land(5, 12, {2, 3, 4});
    EXPECT_TRUE(s.Over);
    EXPECT_EQ(host.gameOvers, 1);
    EXPECT_EQ(s.Piece[0], EmptyCell) << "no column comes after the overflow";
    EXPECT_FALSE(host.enabled);
}

}  // namespace
}  // namespace pelm::test
