// How well and how fast the computer plays: each strength plays the same
// seeded games (at most GameColumns columns each) and reports its mean score,
// columns landed and time per decision; and the master's one decision on a
// busy well, at the fastest tick (1 ms, where little is in reach) and at the
// first level's (200 ms, where every place is).
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/autoplay.h"
#include "game/silent_host.h"

namespace pelm {
namespace {

constexpr uint32_t GameSeeds = 8;
constexpr uint32_t GameColumns = 400;

void BM_ComputerPlays(benchmark::State& bench) {
    const auto strength = static_cast<Strength>(bench.range(0));
    double score = 0;
    double columns = 0;
    double decisions = 0;
    double thinkingNs = 0;
    for (auto _ : bench) {
        score = columns = decisions = thinkingNs = 0;
        for (uint32_t seed = 1; seed <= GameSeeds; ++seed) {
            SilentHost out;
            Autoplay game({.strength = strength, .seed = seed, .columnLimit = GameColumns}, out);
            // A clock event in which the player chose is timed whole: the
            // rules' own part of it is a few tens of nanoseconds.
            uint64_t chosen = 0;
            do {
                const auto started = std::chrono::steady_clock::now();
                const bool more = game.Advance();
                const auto spent = std::chrono::steady_clock::now() - started;
                if (game.Player().Thought().decisions != chosen) {
                    chosen = game.Player().Thought().decisions;
                    thinkingNs +=
                        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
                }
                if (!more) break;
            } while (true);
            score += static_cast<double>(game.Played().State().Score);
            columns += game.Played().Columns();
            decisions += static_cast<double>(game.Player().Thought().decisions);
        }
    }
    bench.SetLabel(std::string(StrengthNames[static_cast<size_t>(strength)].second));
    bench.counters["mean_score"] = score / GameSeeds;
    bench.counters["mean_columns"] = columns / GameSeeds;
    bench.counters["ns_per_decision"] = decisions > 0 ? thinkingNs / decisions : 0;
}
BENCHMARK(BM_ComputerPlays)
    ->Arg(static_cast<int>(Strength::Novice))
    ->Arg(static_cast<int>(Strength::Amateur))
    ->Arg(static_cast<int>(Strength::Master))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Columns of ten to thirteen balls in five colours, no two neighbours alike
// in any direction, and a new column just come in over the middle.
PlayerView BusyWell(int32_t intervalMs) {
    PlayerView view;
    constexpr std::array<int32_t, ColCount> heights{10, 12, 11, 13, 10, 11, 12, 10, 13, 11, 12};
    for (auto& column : view.well) column.fill(EmptyCell);
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = RowCount - heights[x]; y < RowCount; ++y)
            view.well[x][y] = static_cast<int8_t>((x + 2 * y) % 5);
    view.piece = {0, 3, 1};
    view.nextPiece = {4, 2, 0};
    view.pieceX = ColCount / 2;
    view.pieceY = -3;
    view.running = true;
    view.bombs = 0;  // places only, no bomb
    view.score = 150;
    view.intervalMs = intervalMs;
    return view;
}

void BM_MasterDecisionOnBusyWell(benchmark::State& bench) {
    const PlayerView busy = BusyWell(static_cast<int32_t>(bench.range(0)));
    PlayerView gone = busy;
    gone.piece = {EmptyCell, EmptyCell, EmptyCell};
    ComputerPlayer player(Strength::Master, 1);
    for (auto _ : bench) {
        player.OnClock(gone, 1000);  // the column lands: the next one is a new choice
        benchmark::DoNotOptimize(player.OnClock(busy, 1000));
    }
    // One choice an iteration: the iteration's time is the decision's.
    bench.counters["decisions_per_iteration"] =
        static_cast<double>(player.Thought().decisions) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_MasterDecisionOnBusyWell)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelm

BENCHMARK_MAIN();
