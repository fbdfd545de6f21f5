// The window's zoom ("Масштаб"): its size at each zoom, the largest zoom that
// a screen holds, and the design's rectangles at a zoom. At 150 % a length of
// the design is taken down to a whole pixel (edges floored, so that elements
// that meet at 100 % still meet), while the well's cell is taken up to 50
// pixels, so that each cell is the same and its ball is drawn for it; the
// window is then the well plus the chrome around it.
#pragma once

#include <QRect>
#include <QSize>

namespace pelm {

// The chrome around the well as designed (100 %): the title bar, the bottom
// bar, the left border and the side panel; and the well's cell.
inline constexpr int kDesignCell = 33;
inline constexpr int kTopBarHeight = 23;
inline constexpr int kBottomBarHeight = 40;
inline constexpr int kLeftBorderWidth = 20;
inline constexpr int kSidePanelWidth = 154;
// In a match ("Игра вдвоём") the two wells, each with its border and side
// panel, stand either side of a strip this wide that shows the round's score.
inline constexpr int kMatchMiddleWidth = 100;

// The window's one size at `zoomPercent` (100: 537 x 558, 200: 1074 x 1116).
QSize WindowSizeAt(int zoomPercent);
// The window's size during a match: two wells' width and the strip between
// (100: 1174 x 558).
QSize MatchWindowSizeAt(int zoomPercent);
// The largest zoom whose window fits inside `available` (a screen's available
// geometry, or the whole screen for the full screen); 100 % when none does.
// `match`: the match's wider window.
int LargestZoomFitting(QSize available, bool match = false);
// `wanted` when the screen holds it, else the largest zoom it holds.
int FittingZoom(int wanted, QSize available);
// The zoom before or after `zoomPercent` in the list of zooms; the same at either end.
int StepZoom(int zoomPercent, int step);
// A rectangle of the design at a zoom, its edges floored.
QRect ZoomedRect(const QRect& design, int zoomPercent);

}  // namespace pelm
