// Thousands of games of random play: actions, ticks, steps, bomb clicks,
// pointer moves, pause, minimise and restore, new games and loads queued
// through WhenIdle. After every action the well must be sound and every
// resolution must come to an end. PELM_SOAK_GAMES sets the number of games.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"

namespace pelm::test {
namespace {

int32_t GamesToPlay() {
    if (const char* text = std::getenv("PELM_SOAK_GAMES")) return std::atoi(text);
#ifdef NDEBUG
    return 2000;
#else
    return 400;  // sanitised debug builds are many times slower
#endif
}

// Cells outside the well hold `value` in the whole 100 x 100 grid.
bool OutsideTheWellIs(const Grid& grid, int32_t value) {
    static const auto filled = [] {
        std::array<Grid, 2> g{};
        for (auto& column : g[0]) column.fill(EmptyCell);
        return g;
    }();
    const Grid& reference = filled[value == EmptyCell ? 0 : 1];
    if (value != EmptyCell && value != 0) return false;
    for (int32_t x = 0; x < ColCount; ++x) {
        if (std::memcmp(&grid[x][RowCount], &reference[x][RowCount], sizeof(int32_t) * (GridSize - RowCount)) != 0)
            return false;
    }
    return std::memcmp(&grid[ColCount], &reference[ColCount], sizeof(grid[0]) * (GridSize - ColCount)) == 0;
}

class Soak {
public:
    Soak() : rng_(20261217u) {
        host_.logging = false;
        game_.InitialiseAtStartup();
        game_.ResetGame();
        game_.SpawnColumn();
    }

    void Play(int32_t games) {
        while (finished_ < games && !::testing::Test::HasFatalFailure()) {
            Act();
            ++actions_;
            if (trace_ && actions_ % 100000 == 0)
                std::fprintf(stderr, "%ld actions, %d games, %d over\n", actions_, finished_, overs_);
            Check();
            host_.Forget();
        }
        EXPECT_GT(overs_, finished_ / 4) << "a fair share of games should be played to their game over";
    }

private:
    void Act() {
        const GameState& s = game_.EditState();
        if (s.Over && !newGameQueued_ && Chance(20)) {
            ++overs_;
            QueueNewGame();
            return;
        }
        const uint32_t roll = Draw(1000);
        if (roll < 500) {
            // The window's timer: a tick only while the rules let it run and no landing is resolving.
            if (host_.enabled && !game_.Resolving()) game_.Tick();
        } else if (roll < 700) {
            if (host_.stepsAsked > 0) {
                --host_.stepsAsked;
                game_.Step();
            }
        } else if (roll < 900) {
            // Mostly steps down and turns; sideways moves are rarer so that wells fill and games end.
            const Action steers[] = {Action::MoveLeft, Action::MoveRight, Action::Rotate,   Action::Rotate,
                                     Action::StepDown, Action::StepDown,  Action::StepDown, Action::StepDown};
            game_.Act({steers[Draw(8)]});
        } else if (roll < 930) {
            game_.Act({Action::Bomb, AnyCell(ColCount), AnyCell(RowCount)});
        } else if (roll < 960) {
            game_.HoverAt(AnyCell(ColCount), AnyCell(RowCount));
        } else if (roll < 974) {
            game_.Act({Action::TogglePause});
        } else if (roll < 981) {
            game_.Suspend(Draw(2) == 0 ? Suspension::Minimised : Suspension::RecordsShown);
        } else if (roll < 990) {
            game_.Resume(Draw(2) == 0 ? Suspension::Minimised : Suspension::RecordsShown);
        } else if (roll < 990 + static_cast<uint32_t>(Draw(2))) {
            QueueNewGame();  // one in two thousand
        } else if (roll < 996) {
            ;  // the window's idle moments
        } else {
            QueueLoad();
        }
    }

    void QueueNewGame() {
        newGameQueued_ = true;
        game_.WhenIdle([this] {  // as the menu's "new game" does it
            newGameQueued_ = false;
            ++finished_;
            game_.NewGame();
        });
    }

    void QueueLoad() {
        // A saved game: a settled well, columns maybe without colours, counters as a game leaves them.
        const uint32_t seed = static_cast<uint32_t>(rng_());
        game_.WhenIdle([this, seed] {
            std::mt19937 r(seed);
            game_.LoadSavedGame([&](GameState& s) {
                for (int32_t x = 0; x < ColCount; ++x) {
                    const auto height = static_cast<int32_t>(r() % 14);
                    for (int32_t y = 0; y < RowCount; ++y)
                        s.Board[x][y] = y >= RowCount - height ? static_cast<int32_t>(r() % ColourCount) : EmptyCell;
                }
                for (auto& c : s.Piece) c = r() % 4 == 0 ? EmptyCell : static_cast<int32_t>(r() % ColourCount);
                for (auto& c : s.NextPiece) c = static_cast<int32_t>(r() % ColourCount);
                s.PieceX = static_cast<int32_t>(r() % ColCount);
                s.PieceY = -3;
                s.FallOffset = -3.0;
                host_.SetTimerInterval(static_cast<uint16_t>(r() % 300));
                s.Level = r() % 20 + 1;
                s.Bombs = r() % 5;
                s.Score = r() % 1000;
            });
        });
    }

    void Check() {
        const GameState& s = game_.EditState();
        ASSERT_TRUE(OutsideTheWellIs(s.Board, EmptyCell));
        ASSERT_TRUE(OutsideTheWellIs(s.Marks, 0));
        ASSERT_TRUE(OutsideTheWellIs(s.Frames, 0));
        ASSERT_EQ(host_.stepsAsked, game_.Resolving() ? 1 : 0) << "one step asked for at a time";
        if (game_.Resolving()) {
            ASSERT_LT(++stepsThisResolution_, 2000) << "a resolution that does not end";
        } else {
            stepsThisResolution_ = 0;
            bool framesZero = true;  // outside the well it is checked above
            for (int32_t x = 0; x < ColCount; ++x)
                for (int32_t y = 0; y < RowCount; ++y) framesZero = framesZero && s.Frames[x][y] == 0;
            ASSERT_TRUE(framesZero);
        }
        ASSERT_GE(s.Score, 0);
        ASSERT_GE(s.Level, 1);
        ASSERT_GE(s.Bombs, 0);
        ASSERT_GE(s.BestScore, 0);
        ASSERT_EQ(host_.enabled, s.TickRuns()) << "the window's timer follows the rules";
        ASSERT_GE(s.PieceX, 0);
        ASSERT_LT(s.PieceX, ColCount);
        ASSERT_GE(s.PieceY, -3);
        ASSERT_LE(s.PieceY, RowCount - 3);
        ASSERT_GE(s.TickPhase, 0);
        ASSERT_LE(s.TickPhase, 3);
        bool coloursValid = true;
        for (int32_t x = 0; x < ColCount; ++x)
            for (int32_t y = 0; y < RowCount; ++y)
                coloursValid = coloursValid && s.Board[x][y] >= EmptyCell && s.Board[x][y] < ColourCount;
        ASSERT_TRUE(coloursValid);
        if (s.Over) {
            ASSERT_FALSE(host_.enabled);
        }
    }

    uint32_t Draw(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    bool Chance(uint32_t percent) { return Draw(100) < percent; }
    // Mostly inside the well, sometimes beyond any edge.
    int32_t AnyCell(int32_t cells) { return static_cast<int32_t>(Draw(static_cast<uint32_t>(cells + 4))) - 2; }

    FakeHost host_;
    Game game_{host_};
    std::mt19937 rng_;
    int32_t finished_ = 0;
    long actions_ = 0;
    const bool trace_ = std::getenv("PELM_SOAK_TRACE") != nullptr;  // progress on stderr
    int32_t overs_ = 0;
    int32_t stepsThisResolution_ = 0;
    bool newGameQueued_ = false;
};

TEST(Soak, RandomPlayKeepsTheWellSoundAndEveryResolutionEnds) {
    Soak soak;
    soak.Play(GamesToPlay());
}

}  // namespace
}  // namespace pelm::test
