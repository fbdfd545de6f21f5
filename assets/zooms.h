// The window's zooms ("Масштаб") and the one rule that names a picture drawn
// for a zoom. The generator draws every window picture and ball sheet at each
// zoom under that name; the window loads the set of its zoom by it.
// Plain C++: the generator reads it without the game.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelm {

// The zooms in percent, smallest first; 100 is the design's own size.
inline constexpr std::array<int, 4> kZooms{100, 150, 200, 300};
inline constexpr int kBaseZoom = 100;

// The name of picture `name` drawn for `zoomPercent`: the name itself at 100 %,
// else "<name>@<factor>x" ("close_button@2x", "balls@1.5x").
inline std::string ZoomedPictureName(std::string_view name, int zoomPercent) {
    std::string zoomed(name);
    if (zoomPercent == kBaseZoom) return zoomed;
    zoomed += '@';
    zoomed += std::to_string(zoomPercent / 100);
    if (const int tenths = zoomPercent % 100 / 10; tenths != 0) {
        zoomed += '.';
        zoomed += std::to_string(tenths);
    }
    zoomed += 'x';
    return zoomed;
}

// The well's cell at a zoom: the design's cell (33) times the zoom, a half
// pixel taken up (50 at 150 %), so that every cell of the well is the same
// whole number of pixels and the ball sheets are drawn for exactly that cell.
constexpr int ZoomedCell(int cell, int zoomPercent) { return (cell * zoomPercent + 50) / 100; }

// A length or position of the design (100 %) at a zoom, a half pixel dropped
// (edges floored): two elements that meet at 100 % meet at every zoom.
constexpr int ZoomedLength(int length, int zoomPercent) { return length * zoomPercent / 100; }

}  // namespace pelm
