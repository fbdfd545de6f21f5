// A frame the player sees held against what it should show, pixel for pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

namespace pelm::test {

// The frame shows `expected` over `area`, where `visible`: pixels outside the
// window's rounded outline or under another element are left out. A failure
// says how many pixels differ and where the first one is.
inline void ExpectShows(const QImage& frame, const QRegion& visible, const QRect& area, const QImage& expected) {
    ASSERT_EQ(expected.size(), area.size());
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (!visible.contains(at) || frame.pixel(at) == expected.pixel(x, y)) continue;
            if (wrong++ == 0) first = at;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ in " << area.x() << "," << area.y() << " " << area.width() << "x"
                        << area.height() << ", the first at " << first.x() << "," << first.y();
}

}  // namespace pelm::test
