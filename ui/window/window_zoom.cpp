/*
 * Computes window sizes from separately zoomed chrome and cells, and builds on them to pick a zoom
 * that fits a screen; stepping and rectangle scaling stand apart, and nothing here keeps state.
 */
#include "ui/window/window_zoom.h"

#include <algorithm>

#include "assets/zooms.h"
#include "game/state.h"

namespace pelm {

QSize WindowSizeAt(int zoomPercent) {
    const int cell = ZoomedCell(kDesignCell, zoomPercent);
    return {ZoomedLength(kLeftBorderWidth, zoomPercent) + cell * ColCount + ZoomedLength(kSidePanelWidth, zoomPercent),
            ZoomedLength(kTopBarHeight, zoomPercent) + cell * RowCount + ZoomedLength(kBottomBarHeight, zoomPercent)};
}

QSize MatchWindowSizeAt(int zoomPercent) {
    const QSize one = WindowSizeAt(zoomPercent);
    return {2 * one.width() + ZoomedLength(kMatchMiddleWidth, zoomPercent), one.height()};
}

int LargestZoomFitting(QSize available, bool match) {
    int largest = kBaseZoom;
    for (const int zoom : kZooms) {
        const QSize size = match ? MatchWindowSizeAt(zoom) : WindowSizeAt(zoom);
        // The last fit wins, so kZooms must run in ascending order for this to be the largest.
        if (size.width() <= available.width() && size.height() <= available.height()) largest = zoom;
    }
    return largest;
}

int FittingZoom(int wanted, QSize available) { return std::min(wanted, LargestZoomFitting(available)); }

int StepZoom(int zoomPercent, int step) {
    const auto at = std::find(kZooms.begin(), kZooms.end(), zoomPercent);
    // A zoom missing from the list counts as the first entry, so a step of 1 from it gives the
    // second.
    const int index = at == kZooms.end() ? 0 : static_cast<int>(at - kZooms.begin());
    const int next = std::clamp(index + step, 0, static_cast<int>(kZooms.size()) - 1);
    return kZooms[static_cast<size_t>(next)];
}

QRect ZoomedRect(const QRect& design, int zoomPercent) {
    const auto z = [zoomPercent](int v) { return ZoomedLength(v, zoomPercent); };
    // QRect's right and bottom are inclusive, so the edge one past them is scaled: at 150 %, rows
    // 0 to 22 become 0 to 33, and a neighbour starting at 23 starts at 34.
    return QRect(QPoint(z(design.left()), z(design.top())),
                 QPoint(z(design.right() + 1) - 1, z(design.bottom() + 1) - 1));
}

}  // namespace pelm
