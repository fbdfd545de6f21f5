// The program's icon draws each size from its own embedded picture when it is
// asked for, and a size between two pictures from the next larger one.
#include "ui/window/program_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace pelm {
namespace {

QImage AsArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// What the window system is sent: each size's pixels as its file holds them.
TEST(ProgramIcon, EachSizeShowsItsOwnPicture) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), ProgramIconSizes());
    for (const QSize& size : ProgramIconSizes()) {
        SCOPED_TRACE(size.width());
        const QImage file(QStringLiteral(":/icons/pelm-balls-%1.png").arg(size.width()));
        ASSERT_EQ(file.size(), size);
        const QImage drawn = icon.pixmap(size).toImage();
        ASSERT_EQ(drawn.size(), size);
        EXPECT_EQ(AsArgb(drawn), AsArgb(file));
    }
}

TEST(ProgramIcon, OtherSizesComeFromTheNextLargerPicture) {
    struct Case {
        int asked;
        int from;  // the picture it is made from
    };
    const Case cases[] = {{40, 48}, {20, 24}, {100, 128}, {300, 256}};
    const QIcon icon = ProgramIcon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const QSize want = QSize(c.asked, c.asked).boundedTo(QSize(256, 256));
        const QImage drawn = icon.pixmap(QSize(c.asked, c.asked)).toImage();
        ASSERT_EQ(drawn.size(), want);
        // Scaled as a pixmap holds it, premultiplied.
        const QImage from = QImage(QStringLiteral(":/icons/pelm-balls-%1.png").arg(c.from))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .scaled(want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        EXPECT_EQ(AsArgb(drawn), AsArgb(from));
    }
}

}  // namespace
}  // namespace pelm
