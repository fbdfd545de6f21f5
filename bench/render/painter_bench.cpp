// How long one playfield or preview paint takes. The tick paints once or
// twice per tick and the vanish animation once per 20 ms frame, so a paint
// must stay far below the shortest tick (2 ms at high levels).
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/render/bench_scene.h"
#include "ui/render/field_painter.h"

namespace {

using pelm::bench::BlackBackdrop;
using pelm::bench::FullWell;
using pelm::bench::NoiseSheet;

// Every seen cell changes on every paint (two full wells, each ball a
// different picture): the whole well is recomposed, the worst case.
void BM_PaintFieldFullWell(benchmark::State& st) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    pelm::GameState states[2] = {FullWell(), FullWell()};
    for (int x = 0; x < pelm::ColCount; ++x)
        for (int y = 0; y < pelm::RowCount; ++y)
            states[1].Board[x][y] = (states[0].Board[x][y] + 1) % pelm::ColourCount;
    states[1].FallOffset = 0.0;
    int which = 0;
    for (auto _ : st) {
        painter.PaintField(states[which]);
        which ^= 1;
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFieldFullWell)->Unit(benchmark::kMicrosecond);

// A tick of a game in progress: the column steps a quarter cell down over a
// well filled from row 5, wrapping to the top. With the landing guide on, the
// guide stays where it is, so the paint adds only the work of finding it.
void PaintColumnSteps(benchmark::State& st, bool guide) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    painter.SetLandingGuide(guide);
    pelm::GameState state = FullWell();
    for (int x = 0; x < pelm::ColCount; ++x)
        for (int y = 0; y < 5; ++y) state.Board[x][y] = pelm::EmptyCell;
    painter.PaintField(state);
    int step = 0;
    for (auto _ : st) {
        step = (step + 1) % 8;
        state.FallOffset = -1.0 + step / 4.0;
        state.PieceY = static_cast<int32_t>(state.FallOffset < 0 ? -1 : 0);
        painter.PaintField(state);
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
void BM_PaintFieldColumnStep(benchmark::State& st) { PaintColumnSteps(st, false); }
void BM_PaintFieldColumnStepWithGuide(benchmark::State& st) { PaintColumnSteps(st, true); }
BENCHMARK(BM_PaintFieldColumnStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFieldColumnStepWithGuide)->Unit(benchmark::kMicrosecond);

// The column moved a column left or right over a well half full, guide off
// (argument 0) and on (1): with the guide, its old and new cells are
// recomposed too, down at the stack.
void BM_PaintFieldColumnSideways(benchmark::State& st) {
    pelm::FieldPainter painter(NoiseSheet(), BlackBackdrop());
    painter.SetLandingGuide(st.range(0) != 0);
    pelm::GameState state = FullWell();
    for (int x = 0; x < pelm::ColCount; ++x)
        for (int y = 0; y < 8 + x % 3; ++y) state.Board[x][y] = pelm::EmptyCell;
    state.PieceY = 0;
    state.FallOffset = 0.0;
    painter.PaintField(state);
    for (auto _ : st) {
        state.PieceX = state.PieceX == 5 ? 6 : 5;
        painter.PaintField(state);
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFieldColumnSideways)->ArgName("guide")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor for a full paint: one copy of a seen-size (363 x 495) frame.
void BM_CopyOneFrame(benchmark::State& st) {
    const QImage source = BlackBackdrop().copy(0, 0, 363, 495);
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : st) {
        std::memcpy(target.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyOneFrame)->Unit(benchmark::kMicrosecond);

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
