// How long one playfield or preview paint takes. The tick paints once or
// twice per tick and the vanish animation once per 20 ms frame, so a paint
// must stay far below the shortest tick (2 ms at high levels).
#include <benchmark/benchmark.h>

#include <QImage>

#include <random>

#include "ui/field_painter.h"

namespace {

QImage Sheet() {
    QImage sheet(264, 198, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return sheet;
}

QImage Backdrop() {
    QImage backdrop(600, 600, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    return backdrop;
}

pelm::GameState FullWell() {
    pelm::GameState state;
    for (int x = 0; x < pelm::ColCount; ++x)
        for (int y = 0; y < pelm::RowCount; ++y) {
            state.Board[x][y] = (x + 3 * y) % pelm::ColourCount;
            state.Frames[x][y] = (x * y) % 6;
        }
    state.Piece = {1, 2, 3};
    state.PieceX = 5;
    state.FallOffset = -1.25;
    state.NextPiece = {4, 5, 6};
    return state;
}

void BM_PaintFieldFullWell(benchmark::State& st) {
    pelm::FieldPainter painter(Sheet(), Backdrop());
    const pelm::GameState state = FullWell();
    for (auto _ : st) {
        painter.PaintField(state);
        benchmark::DoNotOptimize(painter.FieldBuffer().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintFieldFullWell)->Unit(benchmark::kMicrosecond);

void BM_PaintFieldEmptyWell(benchmark::State& st) {
    pelm::FieldPainter painter(Sheet(), Backdrop());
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
    pelm::FieldPainter painter(Sheet(), Backdrop());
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
