// Two games on one clock of match time: the order of their clock events,
// the junk between them, the rounds, the pause, and a match played again
// from its recording.
#include "game/match.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/silent_host.h"
#include "tests/game/scripted_match.h"

namespace pelm::test {
namespace {

// Runs whole matches on silent hosts: time moves only through RunFor, keys go in through Act, and
// the outcome is read from Now, the sides' games and Recording. The first tests check clocks,
// colours, rounds and the pause by hand-placed calls. The later ones let scripted persons or
// computer players finish a match, then demand an equal recording from a second run and a replay
// that runs true. The last test alters a good recording and expects the replay check to refuse it.
// No real time is involved, so equal setups and equal calls must give equal results.
MatchSetup PersonsSetup(uint32_t seed, int32_t startLevel = 1) {
    MatchSetup setup;
    setup.seed = seed;
    setup.startLevel = startLevel;
    return setup;
}

TEST(Match, EachSidesClockEventsComeAtItsOwnInterval) {
    SilentHost left, right;
    Match match(PersonsSetup(7, 3), {&left, &right});  // level 3: a tick every 118 ms
    match.RunFor(1000);
    EXPECT_EQ(match.Now(), 1000u);
    // Eight ticks of 118 ms end at 944 ms and the ninth is due at 1062, so 1000 ms holds exactly
    // eight and leaves 62 ms to wait.
    EXPECT_EQ(match.SideGame(Side::Left).Clock(), 8u);
    EXPECT_EQ(match.SideGame(Side::Right).Clock(), 8u);
    EXPECT_EQ(match.NextDelayMs(), 9 * 118u - 1000u);
    EXPECT_EQ(match.Round(), 1);
    EXPECT_FALSE(match.RoundOver());
}

TEST(Match, TheSeedGivesEachSideItsColours) {
    SilentHost hosts[4];
    Match first(PersonsSetup(11), {&hosts[0], &hosts[1]});
    Match again(PersonsSetup(11), {&hosts[2], &hosts[3]});
    // Takes the falling column together with the next one, six balls in all, so that two different
    // draws are less likely to look equal by chance.
    const auto columns = [](const Match& m, Side side) {
        return std::array<Column, 2>{m.SideGame(side).State().Piece, m.SideGame(side).State().NextPiece};
    };
    EXPECT_EQ(columns(first, Side::Left), columns(again, Side::Left));
    EXPECT_EQ(columns(first, Side::Right), columns(again, Side::Right));
    EXPECT_NE(columns(first, Side::Left), columns(first, Side::Right)) << "each side draws its own colours";
    SilentHost other[2];
    Match otherSeed(PersonsSetup(12), {&other[0], &other[1]});
    EXPECT_NE(columns(first, Side::Left), columns(otherSeed, Side::Left));
}

TEST(Match, IdleSidesPlayBestOfThreeAndTheNextRoundWaits) {
    // Nobody steers: the columns pile up in the middle column until one
    // well overflows; that side loses the round.
    SilentHost left, right;
    // Each step runs just to the next due event, so the loop stops at the very moment the round
    // ends. A coarser step could run into the pause, and the full NextRoundDelayMs expected below
    // would no longer be left.
    Match match(PersonsSetup(3), {&left, &right});
    while (!match.RoundOver()) match.RunFor(match.NextDelayMs());
    const Side first = match.Recording().rounds.at(0).winner;
    const Side loser = first == Side::Left ? Side::Right : Side::Left;
    EXPECT_EQ(match.Wins(first), 1);
    EXPECT_EQ(match.Wins(loser), 0);
    EXPECT_TRUE(match.SideGame(loser).State().Over);
    EXPECT_FALSE(match.SideGame(first).State().Over);
    EXPECT_FALSE(match.Over());
    EXPECT_EQ(match.NextDelayMs(), static_cast<uint64_t>(NextRoundDelayMs));

    const uint64_t roundEnd = match.Now();
    const uint32_t winnerClock = match.SideGame(first).Clock();
    // One millisecond short of the pause's length: the round must still be 1 here, and the single
    // millisecond run further down must start round 2.
    match.RunFor(NextRoundDelayMs - 1);
    EXPECT_EQ(match.Round(), 1) << "the pause between rounds";
    EXPECT_EQ(match.SideGame(first).Clock(), winnerClock) << "the winner's game waits too";
    // Sent while the loser's game is over and the next round has not begun. Nobody else acts in
    // this match, so the empty event list checked at the end shows that this key was dropped and
    // not kept for round 2.
    match.Act(loser, {Action::MoveLeft});
    match.RunFor(1);
    EXPECT_EQ(match.Round(), 2);
    EXPECT_EQ(match.Now(), roundEnd + NextRoundDelayMs);
    EXPECT_FALSE(match.SideGame(loser).State().Over);
    EXPECT_EQ(match.SideGame(loser).State().Score, 0);

    match.RunFor(Hour);
    EXPECT_TRUE(match.Over());
    ASSERT_TRUE(match.Winner().has_value());
    const Side winner = *match.Winner();
    EXPECT_EQ(match.Wins(winner), RoundsToWin);
    EXPECT_LT(match.Wins(winner == Side::Left ? Side::Right : Side::Left), RoundsToWin);
    const MatchReplay recording = match.Recording();
    // Each round gives exactly one win, so two wins to none make two rounds and two to one make
    // three. Round counts from 1 and equals that number only if no further round was started.
    EXPECT_EQ(recording.rounds.size(), static_cast<size_t>(match.Wins(Side::Left) + match.Wins(Side::Right)));
    EXPECT_EQ(match.Round(), static_cast<int32_t>(recording.rounds.size())) << "no round after the second win";
    EXPECT_EQ(recording.rounds.back().winner, winner);
    EXPECT_TRUE(recording.events.empty()) << "the act between the rounds counts for nothing";
    EXPECT_EQ(recording.endMs, match.Now());
    const uint64_t end = match.Now();
    match.RunFor(10'000);
    EXPECT_EQ(match.Now(), end) << "time stands still once it is over";
    EXPECT_EQ(match.NextDelayMs(), 0u);
}

TEST(Match, PauseStopsTimeAndTheSidesOwnPauseIsIgnored) {
    SilentHost left, right;
    Match match(PersonsSetup(5), {&left, &right});
    match.RunFor(500);
    // A pause belongs to the match, through SetPaused. Sent as one side's action it must neither
    // stop that side's game nor enter the recording.
    match.Act(Side::Left, {Action::TogglePause});
    EXPECT_FALSE(match.SideGame(Side::Left).State().Paused);
    EXPECT_TRUE(match.Recording().events.empty());

    match.SetPaused(true);
    EXPECT_TRUE(match.Paused());
    const uint32_t clock = match.SideGame(Side::Left).Clock();
    const int32_t x = match.SideGame(Side::Left).State().PieceX;
    // The minute asked for during the pause is dropped, not owed: Now stays at 500, and after the
    // pause the clock gains one tick in 200 ms, not a minute's worth.
    match.RunFor(60'000);
    match.Act(Side::Left, {Action::MoveLeft});
    EXPECT_EQ(match.Now(), 500u);
    EXPECT_EQ(match.SideGame(Side::Left).Clock(), clock);
    EXPECT_EQ(match.SideGame(Side::Left).State().PieceX, x) << "no key acts while the match stands still";

    match.SetPaused(false);
    match.Act(Side::Left, {Action::MoveLeft});
    EXPECT_EQ(match.SideGame(Side::Left).State().PieceX, x - 1);
    match.RunFor(200);
    EXPECT_EQ(match.SideGame(Side::Left).Clock(), clock + 1) << "the clock goes on where it stood";
    const MatchReplay recording = match.Recording();
    ASSERT_EQ(recording.events.size(), 1u);
    // Events are stamped in match time, so the move carries 500 although a minute was asked for
    // during the pause. It is also the only one: the side's own pause and the key pressed while
    // paused left no trace.
    EXPECT_EQ(recording.events[0], (MatchEvent{.atMs = 500, .side = Side::Left, .action = {Action::MoveLeft}}));
}

TEST(Match, ScriptedPersonsPlayTheSameMatchTwiceAndItReplays) {
    // The match and its hosts end with the lambda; the recording and the persons' tallies are
    // returned by value and outlive them.
    const auto play = [](uint32_t seed, uint32_t script) {
        SilentHost left, right;
        Match match(PersonsSetup(seed), {&left, &right});
        ScriptedPersons persons(script);
        persons.Play(match, Hour);
        EXPECT_TRUE(match.Over());
        return std::pair{match.Recording(), persons};
    };
    const auto [recording, persons] = play(21, 5);
    EXPECT_EQ(play(21, 5).first, recording);
    EXPECT_GE(recording.rounds.size(), 2u);
    EXPECT_GT(recording.events.size(), 1000u);
    EXPECT_GT(persons.mostPending, 0) << "some chain sent junk";
    EXPECT_GT(persons.mostJunkInAWell, 0) << "and it dropped";
    EXPECT_EQ(persons.resolvingBetweenRounds, 0) << "a chain in progress at a round's end runs to its end";
    EXPECT_TRUE(MatchReplayRunsTrue(recording));

    // Played again through its events, it ends in the same wells.
    SilentHost left, right, left2, right2;
    // The matches played above are gone, and a recording has no final wells to compare here, so
    // the same seed and script are played once more to get them.
    Match live(PersonsSetup(21), {&left, &right});
    ScriptedPersons again(5);
    again.Play(live, Hour);
    // Built from the recording, the match takes its actions from there: nobody calls Act, and
    // running to endMs is enough.
    Match replayed(recording, {&left2, &right2});
    replayed.RunFor(recording.endMs);
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_EQ(CaptureWell(replayed.SideGame(side).State()), CaptureWell(live.SideGame(side).State()));
        EXPECT_EQ(replayed.SideGame(side).Clock(), live.SideGame(side).Clock());
    }
    EXPECT_EQ(replayed.Recording(), recording);
    EXPECT_EQ(replayed.PlayedRounds(), recording.rounds);
}

MatchSetup ComputersSetup(uint32_t seed, Strength left, Strength right) {
    MatchSetup setup;
    setup.seed = seed;
    setup.sides = {SideSetup{.computer = true, .strength = left}, SideSetup{.computer = true, .strength = right}};
    return setup;
}

// The limit is tested before each whole second, so a match still going at 60'000 ms stops exactly
// there, while another limit could be overrun by less than a second.
MatchReplay PlayComputers(const MatchSetup& setup, uint64_t limitMs) {
    SilentHost left, right;
    Match match(setup, {&left, &right});
    while (!match.Over() && match.Now() < limitMs) {
        match.RunFor(1000);
        match.Act(Side::Left, {Action::MoveLeft});  // a computer side takes no person's keys
    }
    return match.Recording();
}

TEST(Match, TwoComputerPlayersPlayTheSameMatchTwiceAndItReplays) {
    const MatchSetup setup = ComputersSetup(31, Strength::Amateur, Strength::Novice);
    const MatchReplay recording = PlayComputers(setup, Hour);
    EXPECT_EQ(PlayComputers(setup, Hour), recording);
    std::array<size_t, SideCount> actions{};
    for (const MatchEvent& e : recording.events) {
        // Counted by side, since a total could hide a computer player that never acts.
        ++actions[static_cast<size_t>(e.side)];
        EXPECT_NE(e.action.action, Action::TogglePause);
    }
    EXPECT_GT(actions[0], 100u);
    EXPECT_GT(actions[1], 100u);
    EXPECT_GE(recording.rounds.size(), static_cast<size_t>(RoundsToWin)) << "played to its end";
    EXPECT_TRUE(MatchReplayRunsTrue(recording));

    MatchReplay otherSeed = recording;
    otherSeed.setup.seed += 1;
    EXPECT_FALSE(MatchReplayRunsTrue(otherSeed)) << "other colours: the recorded actions lead elsewhere";
    // Only the events are compared: the setups differ in their seed, so whole recordings would be
    // unequal even if both matches had been played alike.
    EXPECT_NE(PlayComputers(ComputersSetup(32, Strength::Amateur, Strength::Novice), 60'000).events,
              PlayComputers(ComputersSetup(31, Strength::Amateur, Strength::Novice), 60'000).events);
}

TEST(Match, AReplayThatGoesOtherwiseDoesNotRunTrue) {
    SilentHost left, right;
    Match match(PersonsSetup(8), {&left, &right});
    ScriptedPersons persons(9);
    persons.Play(match, Hour);
    const MatchReplay recording = match.Recording();
    // The refusals below mean something only if the unaltered recording is accepted first.
    ASSERT_TRUE(MatchReplayRunsTrue(recording));

    MatchReplay fewer = recording;
    // Cuts 40 events starting a third of the way in: of 1200 events, those at 400 to 439 go. The
    // recording needs at least 59 events, or the range would reach past its end.
    fewer.events.erase(fewer.events.begin() + static_cast<std::ptrdiff_t>(fewer.events.size() / 3),
                       fewer.events.begin() + static_cast<std::ptrdiff_t>(fewer.events.size() / 3 + 40));
    EXPECT_FALSE(MatchReplayRunsTrue(fewer));
    MatchReplay otherSeed = recording;
    otherSeed.setup.seed += 1;
    EXPECT_FALSE(MatchReplayRunsTrue(otherSeed));
    MatchReplay shorter = recording;
    // Only the end time is halved; the events and round results stay complete, so the replay stops
    // before it has played all that the recording claims.
    shorter.endMs /= 2;
    EXPECT_FALSE(MatchReplayRunsTrue(shorter));
}

}  // namespace
}  // namespace pelm::test
