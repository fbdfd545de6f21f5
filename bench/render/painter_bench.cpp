// How long one playfield or preview paint takes. The tick paints once or
// twice per tick and the vanish animation once per 20 ms frame, so a paint
// must stay far below the shortest tick (2 ms at high levels).
#include <benchmark/benchmark.h>

#include "bench/render/bench_scene.h"
#include "ui/render/field_painter.h"

namespace {

using pelm::bench::BlackBackdrop;
using pelm::bench::FullWell;
using pelm::bench::NoiseSheet;

void BM_PaintFieldFullWell(benchmark::State& st) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    const pelm::GameState state = FullWell();
    for (auto _ : st) {
        painter.PaintField(state);
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFieldFullWell)->Unit(benchmark::kMicrosecond);

void BM_PaintFieldEmptyWell(benchmark::State& st) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    pelm::GameState state;
    state.Piece = {1, 2, 3};
    state.PieceX = 5;
    state.FallOffset = 6.5;
    for (auto _ : st) {
        painter.PaintField(state);
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFieldEmptyWell)->Unit(benchmark::kMicrosecond);

void BM_PaintPreview(benchmark::State& st) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    const pelm::GameState state = FullWell();
    for (auto _ : st) {
        painter.PaintPreview(state);
        benchmark::DoNotOptimize(painter.PreviewBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintPreview)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
