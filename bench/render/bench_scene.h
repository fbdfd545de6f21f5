// The pictures and the well that the render benchmarks paint: a sheet of
// noise (so no copy can be skipped as uniform), a black backdrop, and a well
// full of balls in every frame under a falling column.
#pragma once

#include <QImage>

#include <random>

#include "game/state.h"

namespace pelm::bench {

inline QImage NoiseSheet() {
    QImage sheet(264, 198, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return sheet;
}

inline QImage BlackBackdrop() {
    QImage backdrop(600, 600, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    return backdrop;
}

inline GameState FullWell() {
    GameState state;
    for (int x = 0; x < ColCount; ++x)
        for (int y = 0; y < RowCount; ++y) {
            state.Board[x][y] = (x + 3 * y) % ColourCount;
            state.Frames[x][y] = (x * y) % 6;
        }
    state.Piece = {1, 2, 3};
    state.PieceX = 5;
    state.FallOffset = -1.25;
    state.NextPiece = {4, 5, 6};
    return state;
}

}  // namespace pelm::bench
