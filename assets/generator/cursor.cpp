#include <numbers>

#include "assets/generator/makers.h"

namespace pelm::gen {

AniCursor MakeCursor() {
    constexpr int kFrames = 8;
    constexpr int kJiffies = 5;  // 12 frames a second
    AniCursor cursor;
    // The pointer acts on the ball under its middle, so the hotspot is the centre.
    cursor.hotspot = QPoint(16, 16);
    for (int i = 0; i < kFrames; ++i) {
        QImage frame(32, 32, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        // the four segments differ in colour, so one loop is a whole turn
        const double turn = i * (2 * std::numbers::pi) / kFrames;
        PaintBeachBall(frame, QPointF(16, 16), 12.5, turn);
        cursor.frames.push_back(frame);
        cursor.jiffies.push_back(kJiffies);
    }
    return cursor;
}

}  // namespace pelm::gen
