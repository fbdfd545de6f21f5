// Pictures made in code for the painter tests: every sheet cell is one flat
// colour of its own, so a single pixel tells which colour and frame was drawn.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <random>

namespace pelm::test {

inline QRgb CellColour(int colour, int frame) { return qRgb(16 + 28 * colour, 20 + 40 * frame, 90); }

inline constexpr QRgb Black = 0xff000000;

// A sheet of 8 x 6 cells cut as the game cuts it: cell (c, r) starts at
// (c * width / 8, r * height / 6).
inline QImage MakeSheet(int width = 264, int height = 198) {
    QImage sheet(width, height, QImage::Format_RGB32);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int left = c * width / 8;
            const int top = r * height / 6;
            const int right = (c + 1) * width / 8;
            const int bottom = (r + 1) * height / 6;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) sheet.setPixel(x, y, CellColour(c, r));
        }
    }
    return sheet;
}

inline QImage MakeBlackBackdrop(int width = 600, int height = 600) {
    QImage backdrop(width, height, QImage::Format_RGB32);
    backdrop.fill(Black);
    return backdrop;
}

// A backdrop whose every pixel differs from its neighbours, so a copy from the
// wrong place shows.
inline QImage MakeNoiseBackdrop(int width, int height, unsigned seed) {
    QImage backdrop(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) backdrop.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return backdrop;
}

}  // namespace pelm::test
