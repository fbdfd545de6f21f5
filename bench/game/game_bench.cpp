// Costs of the rule engine's hot parts: a matching pass over a crowded well
// (finding nothing, and finding runs), a full settle, and a whole landing
// with a three-pass chain driven step by step through the recording host;
// and what the recording of every game costs: a tick, an action recorded,
// and a long game's replay file (its size a minute of play).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/matching.h"
#include "game/replay_player.h"
#include "game/settle.h"
#include "storage/replay_file.h"
#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"
#include "tests/game/recorded_play.h"

namespace pelm {
namespace {

// Every cell of the well holds a ball and no two neighbours in any of the
// four directions share a colour, so a pass finds nothing.
GameState CrowdedWellWithoutRuns() {
    GameState state;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) state.Board[x][y] = (x + 2 * y) % 5;
    return state;
}

void BM_MatchingPassFindsNothing(benchmark::State& bench) {
    GameState state = CrowdedWellWithoutRuns();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(MarkRuns(state));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatchingPassFindsNothing);

void BM_MatchingPassFindsRuns(benchmark::State& bench) {
    GameState state = CrowdedWellWithoutRuns();
    // Runs of three to six in rows, a column and both diagonals.
    for (int32_t x = 0; x < 6; ++x) state.Board[x][14] = 6;
    for (int32_t x = 4; x < 7; ++x) state.Board[x][10] = 7;
    for (int32_t y = 2; y < 6; ++y) state.Board[9][y] = 5;
    for (int32_t k = 0; k < 4; ++k) state.Board[1 + k][8 - k] = 7;
    for (int32_t k = 0; k < 3; ++k) state.Board[6 + k][1 + k] = 6;
    int32_t points = 0;
    const int64_t bombs = state.Bombs;
    for (auto _ : bench) {
        state.Bombs = bombs;  // every pass with runs of four or more adds bombs
        points = MarkRuns(state);
        benchmark::DoNotOptimize(points);
        benchmark::ClobberMemory();
    }
    bench.counters["points"] = points;
}
BENCHMARK(BM_MatchingPassFindsRuns);

// RowCount settle steps over a well with a gap in every column; the time
// includes restoring the eleven columns (about 4 KB) before each settle.
void BM_SettleWell(benchmark::State& bench) {
    test::FakeHost host;
    host.logging = false;
    GameState holed = CrowdedWellWithoutRuns();
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 8 + x % 4; y < 11 + x % 4; ++y) holed.Board[x][y] = EmptyCell;
    GameState state = holed;
    for (auto _ : bench) {
        std::copy(holed.Board.begin(), holed.Board.begin() + ColCount, state.Board.begin());
        SettleWell(state, host);
        benchmark::ClobberMemory();
        host.effects.clear();
    }
}
BENCHMARK(BM_SettleWell);

// The chain of the tests: pass 1 a column of three, pass 2 a row of three,
// pass 3 a column of three (3 + 6 + 9 points), then the next column spawns.
void BM_LandingWithThreePassChain(benchmark::State& bench) {
    test::FakeHost host;
    host.logging = false;
    Game game(host);
    game.InitialiseAtStartup();
    GameState& s = game.EditState();
    int64_t steps = 0;
    for (auto _ : bench) {
        game.ResetGame();
        test::Draw(s, {"1..........", "1.2........", "002........", "153........"});
        s.Piece = {4, 0, 2};
        s.PieceX = 2;
        s.PieceY = 9;
        s.TickPhase = 3;
        game.Tick();
        steps += test::RunResolution(game, host);
        host.Forget();
    }
    if (s.Score != 18) bench.SkipWithError("the chain did not score 18");
    bench.counters["steps_per_landing"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(bench.iterations()));
}
BENCHMARK(BM_LandingWithThreePassChain);

// A tick of a column falling through an empty well (a quarter row, a paint):
// the tick's own work, against which the recording's cost is measured.
void BM_TickOfAFallingColumn(benchmark::State& bench) {
    test::FakeHost host;
    host.logging = false;
    Game game(host);
    game.InitialiseAtStartup();
    game.NewGame();
    GameState& s = game.EditState();
    for (auto _ : bench) {
        if (s.PieceY >= 8) {
            s.PieceY = 0;
            host.Forget();  // the log of paints stays small
        }
        game.Tick();
    }
}
BENCHMARK(BM_TickOfAFallingColumn);

// An action the rules ignore (a bomb thrown outside the well), so what is
// timed is the recording of it: one event appended. A new recording begins
// now and then, so the record does not grow without end.
void BM_RecordingAnAction(benchmark::State& bench) {
    test::FakeHost host;
    host.logging = false;
    Game game(host);
    game.InitialiseAtStartup();
    game.NewGame();
    int32_t n = 0;
    for (auto _ : bench) {
        game.Act({Action::Bomb, -5, -5});
        if (++n == 1 << 12) {  // a long game's worth of events
            n = 0;
            game.SpawnColumn();
        }
    }
}
BENCHMARK(BM_RecordingAnAction);

// The longest of a few games of random play (steering, bombs, pauses, and a
// chain of fifteen passes at the start): writing its replay file, with the
// file's size and the minutes of play it holds (the ticks' and the steps'
// waits, as the window times them).
void BM_LongGameReplayFile(benchmark::State& bench) {
    Replay longest;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Replay r =
            test::PlayRecorded(
                {.name = "long", .seed = seed, .bombPerMille = 40, .pausePerMille = 2, .maxClock = 1000000})
                .replay;
        if (r.end.clock > longest.end.clock) longest = r;
    }
    test::FakeHost out;
    out.logging = false;
    ReplayPlayer player(longest, out);
    double ms = 0;
    while (!player.Over()) {
        const int wait = player.NextDelayMs();
        if (player.Advance()) ms += wait;
    }
    if (!player.RanToEnd()) bench.SkipWithError(player.Error().c_str());
    size_t bytes = 0;
    for (auto _ : bench) {
        const std::string text = ReplayFileText(longest);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    const double minutes = ms / 60000.0;
    bench.counters["minutes"] = minutes;
    bench.counters["events"] = static_cast<double>(longest.events.size());
    bench.counters["columns"] = longest.end.columns;
    bench.counters["bytes"] = static_cast<double>(bytes);
    bench.counters["bytes_per_minute"] = static_cast<double>(bytes) / minutes;
}
BENCHMARK(BM_LongGameReplayFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelm

BENCHMARK_MAIN();
