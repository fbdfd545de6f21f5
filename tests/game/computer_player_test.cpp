// The computer player plays as a person could (only a person's actions, one
// at a time, at its pace, only while a column falls), from what a person sees
// alone; the stronger plays better; it takes a clear that is there; and a
// game it plays by itself is the same each time and plays back from its
// recording.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/autoplay.h"
#include "game/computer_player.h"
#include "game/matching.h"
#include "game/replay_player.h"
#include "game/silent_host.h"
#include "game/well.h"
#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"

namespace pelm::test {
namespace {

std::string NameOf(Strength strength) { return std::string(StrengthNames[static_cast<size_t>(strength)].second); }

// One game and its computer player on the rules' clock, as Autoplay plays it,
// with the view and the answer apart so that a test can look between them.
class Seat {
public:
    Seat(Strength strength, uint32_t playerSeed, uint32_t colourSeed) : player(strength, playerSeed) {
        host.logging = false;
        host.clockMs = colourSeed;
        game.InitialiseAtStartup();
        game.NewGame();
    }

    // One clock event; the view after it. Returns the game time it took.
    int32_t Clock() {
        const int32_t elapsed = game.Resolving() ? ClearDelay : host.interval;
        if (game.Resolving())
            game.Step();
        else
            game.Tick();
        view = ViewOf(game.State(), game.Resolving(), host.interval);
        return elapsed;
    }

    // The player's answer to the view, sent to the game.
    std::optional<PlayerAction> Answer(int32_t elapsed) {
        const auto action = player.OnClock(view, elapsed);
        if (action) game.Act(*action);
        return action;
    }

    FakeHost host;
    Game game{host};
    ComputerPlayer player;
    PlayerView view;
};

// Every action is one a person could send.
struct HonestCase {
    Strength strength;
    int32_t startLevel;
    uint32_t columnLimit;  // 0: to the game's end
    uint32_t seeds;        // games 1 .. seeds
};

void PrintTo(const HonestCase& c, std::ostream* os) {
    *os << NameOf(c.strength) << " from level " << c.startLevel << ", " << c.columnLimit << " columns";
}

class ComputerPlaysHonestly : public ::testing::TestWithParam<HonestCase> {};

TEST_P(ComputerPlaysHonestly, OnlyAPersonsActionsAtAPersonsPace) {
    const HonestCase c = GetParam();
    int32_t bombs = 0;
    for (uint32_t seed = 1; seed <= c.seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SilentHost out;
        Autoplay autoplay(
            {.strength = c.strength, .seed = seed, .startLevel = c.startLevel, .columnLimit = c.columnLimit}, out);
        uint64_t event = 0;
        std::optional<uint64_t> lastEvent;
        std::optional<uint64_t> lastMs;
        int32_t actions = 0;
        autoplay.WatchActions([&](const PlayerAction& action) {
            const GameState& s = autoplay.Played().State();
            ++actions;
            EXPECT_NE(action.action, Action::TogglePause);
            EXPECT_TRUE(s.TickRuns()) << "an action while the tick stands still";
            EXPECT_FALSE(autoplay.Played().Resolving()) << "an action during a resolution";
            EXPECT_NE(s.Piece[0], EmptyCell) << "an action with no column falling";
            if (lastEvent) {
                EXPECT_GT(event, *lastEvent) << "two actions after one clock event";
            }
            if (lastMs) {
                EXPECT_GE(autoplay.ElapsedMs() - *lastMs, static_cast<uint64_t>(MinActionGapMs(c.strength)));
            }
            if (action.action == Action::Bomb) {
                ++bombs;
                EXPECT_GT(s.Bombs, 0);
                ASSERT_TRUE(InWell(action.col, action.row));
                EXPECT_NE(s.Board[action.col][action.row], EmptyCell) << "a bomb at an empty cell";
            }
            lastEvent = event;
            lastMs = autoplay.ElapsedMs();
        });
        while (autoplay.Advance()) ++event;
        EXPECT_GT(actions, 10);
    }
    // The high start makes the well full enough for the bomb's checks to be tried.
    if (c.strength != Strength::Novice && c.startLevel >= 10) {
        EXPECT_GT(bombs, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strengths, ComputerPlaysHonestly,
    ::testing::Values(HonestCase{Strength::Novice, 1, 40, 3}, HonestCase{Strength::Novice, 10, 0, 3},
                      HonestCase{Strength::Amateur, 1, 40, 3}, HonestCase{Strength::Amateur, 10, 0, 3},
                      HonestCase{Strength::Master, 3, 60, 3}, HonestCase{Strength::Master, 10, 0, 1}),
    [](const auto& test) { return NameOf(test.param.strength) + "_level" + std::to_string(test.param.startLevel); });

// Two games alike in all a person sees, whose colours to come differ:
// the same actions, until the colours of the third column show in the preview.
class ComputerSeesOnlyTheView : public ::testing::TestWithParam<Strength> {};

TEST_P(ComputerSeesOnlyTheView, SameViewSameActions) {
    std::array<Seat, 2> seats{Seat(GetParam(), 99, 1000), Seat(GetParam(), 99, 5000000)};
    for (Seat& seat : seats) {
        GameState& s = seat.game.EditState();
        Draw(s, {"...2.......", "..121..4...", ".3312.5446."});
        s.Piece = {4, 2, 1};
        s.NextPiece = {3, 5, 6};
    }
    // What a person cannot see differs too.
    seats[1].game.EditState().DropSoundToggle = !seats[0].game.State().DropSoundToggle;
    seats[1].game.EditState().ClearKind = 5;
    int32_t actions = 0;
    bool parted = false;
    for (int32_t event = 0; event < 20000 && !parted; ++event) {
        const int32_t elapsed0 = seats[0].Clock();
        const int32_t elapsed1 = seats[1].Clock();
        ASSERT_EQ(elapsed0, elapsed1);
        if (seats[0].view != seats[1].view) {
            parted = true;
            break;
        }
        const auto action0 = seats[0].Answer(elapsed0);
        const auto action1 = seats[1].Answer(elapsed1);
        ASSERT_EQ(action0, action1) << "at clock event " << event;
        actions += action0.has_value();
    }
    ASSERT_TRUE(parted);
    EXPECT_EQ(seats[0].game.Columns(), 1u) << "the views part when the second column comes in";
    EXPECT_NE(seats[0].view.nextPiece, seats[1].view.nextPiece);
    EXPECT_GT(actions, 2);
}

INSTANTIATE_TEST_SUITE_P(Strengths, ComputerSeesOnlyTheView,
                         ::testing::Values(Strength::Novice, Strength::Amateur, Strength::Master),
                         [](const auto& test) { return NameOf(test.param); });

// On the same games the master scores more than the amateur, and the amateur more than the novice.
TEST(ComputerStrengths, TheStrongerScoresMore) {
    std::array<double, 3> score{};
    std::array<double, 3> columns{};
    for (Strength strength : {Strength::Novice, Strength::Amateur, Strength::Master}) {
        const auto i = static_cast<size_t>(strength);
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SilentHost out;
            Autoplay autoplay({.strength = strength, .seed = seed, .startLevel = 8, .columnLimit = 100}, out);
            autoplay.PlayToEnd();
            score[i] += static_cast<double>(autoplay.Played().State().Score) / 3;
            columns[i] += autoplay.Played().Columns() / 3.0;
        }
    }
    EXPECT_GT(score[2], score[1]);
    EXPECT_GT(score[1], score[0]);
    EXPECT_GE(columns[2], columns[1]);
    EXPECT_GE(columns[1], columns[0]);
}

// A small well where one place alone clears a run of three: the player turns and steers the column there.
struct ClearCase {
    const char* name;
    std::vector<std::string> well;
    Column piece;  // as it comes in
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class ComputerTakesAClear : public ::testing::TestWithParam<std::tuple<Strength, ClearCase>> {};

TEST_P(ComputerTakesAClear, LandsWhereTheRunIs) {
    const auto& [strength, c] = GetParam();
    Seat seat(strength, 5, 1000);
    GameState& s = seat.game.EditState();
    Draw(s, c.well);
    s.Piece = c.piece;
    s.NextPiece = {6, 7, 6};  // makes nothing with the well
    const int32_t balls = CountBalls(s);
    for (int32_t event = 0; event < 5000 && (seat.game.Columns() == 0 || seat.game.Resolving()); ++event)
        seat.Answer(seat.Clock());
    ASSERT_EQ(seat.game.Columns(), 1u);
    EXPECT_EQ(s.Score, ValueOfRun(3).points) << "the run of three was not cleared";
    EXPECT_EQ(CountBalls(s), balls);  // three in, three gone
}

INSTANTIATE_TEST_SUITE_P(
    Wells, ComputerTakesAClear,
    ::testing::Combine(::testing::Values(Strength::Amateur, Strength::Master),
                       ::testing::Values(
                           // A row: the red goes at the bottom, in column 8, beside the two at the right wall.
                           ClearCase{"row", {"44.......22"}, {2, 5, 6}},
                           // A column: two greens on top of column 1, the green of the column turned to the bottom.
                           ClearCase{"column", {".3.........", ".3.........", "54........."}, {4, 3, 7}},
                           // A rising diagonal: (6, 14), (7, 13) and the column's bottom ball at (8, 12).
                           ClearCase{"diagonal", {".......14..", "......145.."}, {1, 6, 7}},
                           // A falling diagonal at the left wall: (0, 12), (1, 13), (2, 14).
                           ClearCase{"falling diagonal", {"30.........", "450........"}, {0, 5, 7}})),
    [](const auto& test) {
        std::string name = NameOf(std::get<0>(test.param)) + "_" + std::get<1>(test.param).name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The same setup plays the same game, and its recording plays back to its end.
class AutoplayGame : public ::testing::TestWithParam<Autoplay::Setup> {};

TEST_P(AutoplayGame, IsTheSameEachTimeAndPlaysBack) {
    SilentHost out;
    Autoplay first(GetParam(), out);
    first.PlayToEnd();
    Autoplay second(GetParam(), out);
    second.PlayToEnd();
    const Replay recording = first.Recording();
    EXPECT_EQ(recording, second.Recording());
    EXPECT_FALSE(recording.events.empty());
    EXPECT_EQ(recording.end.over, GetParam().columnLimit == 0);
    if (GetParam().columnLimit != 0) {
        EXPECT_EQ(first.Played().Columns(), GetParam().columnLimit);
    }

    ReplayPlayer player(recording, out);
    EXPECT_TRUE(player.PlayToEnd()) << player.Error();
    EXPECT_TRUE(player.RanToEnd());
    EXPECT_EQ(player.Played().State().Score, first.Played().State().Score);
    EXPECT_GT(first.Played().State().Score, 0);

    // Another seed, another game.
    Autoplay::Setup other = GetParam();
    ++other.seed;
    Autoplay third(other, out);
    third.PlayToEnd();
    EXPECT_NE(third.Recording(), recording);
}

INSTANTIATE_TEST_SUITE_P(Setups, AutoplayGame,
                         ::testing::Values(Autoplay::Setup{Strength::Master, 3, 1, 60},
                                           Autoplay::Setup{Strength::Amateur, 7, 6, 80},
                                           Autoplay::Setup{Strength::Novice, 5, 10, 0}),
                         [](const auto& test) {
                             return NameOf(test.param.strength) + "_seed" + std::to_string(test.param.seed);
                         });

}  // namespace
}  // namespace pelm::test
