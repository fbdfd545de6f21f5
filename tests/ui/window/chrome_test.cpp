// The painted chrome: which pictures move the window, the rounded outline, and
// which picture each element shows.
#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include "assets/chrome_pictures.h"
#include "assets/pictures.h"
#include "tests/ui/window/form_fixture.h"
#include "ui/window/chrome.h"

namespace pelm::test {
namespace {

TEST_F(FormTest, OnlyTheTitleFillersTheCaptionAndTheBottomFillerDragTheWindow) {
    TForm1& form = MakeForm();
    const struct {
        const char* element;
        bool drags;
    } cases[] = {
        {"Image6", true},   {"Image7", true},   {"Image4", true},     {"Image14", true},    {"Image1", false},
        {"Image5", false},  {"Image3", false},  {"Image2", false},    {"Image18", false},   {"Image20", false},
        {"Image21", false}, {"Image22", false}, {"Image9", false},    {"Image12", false},   {"Image17", false},
        {"Panel1", false},  {"Image8", false},  {"PaintBox1", false}, {"top_panel", false},
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto& c : cases) {
        auto* element = form.findChild<QWidget*>(QString::fromLatin1(c.element));
        ASSERT_NE(element, nullptr) << c.element;
        EXPECT_EQ(form.Dragger().IsHandle(element), c.drags) << c.element;
        // Pressed with the middle button (any button drags; none clicks) and
        // moved 40 right and 30 down: only a handle takes the window along.
        form.move(100, 100);
        QTest::qWait(10);
        const QPoint start = form.pos();
        const QPoint at(element->width() / 2, element->height() / 2);
        QTest::mousePress(element, Qt::MiddleButton, Qt::NoModifier, at);
        QTest::mouseMove(element, at + QPoint(40, 30));  // one move: the handle moves with the window
        QTest::mouseRelease(element, Qt::MiddleButton, Qt::NoModifier, at + QPoint(40, 30));
        EXPECT_EQ(form.pos() - start, c.drags ? QPoint(40, 30) : QPoint(0, 0)) << c.element;
    }
}

TEST(RoundedWindowRegion, CutsTheFourCornersByA22PixelEllipse) {
    const QRegion region = RoundedWindowRegion(QSize(537, 558));
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 537, 558));
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{0, 0}, false},  {{536, 0}, false},   {{0, 557}, false},  {{536, 557}, false},
        {{2, 2}, false},  {{534, 555}, false}, {{11, 0}, true},    {{0, 11}, true},
        {{525, 0}, true}, {{536, 546}, true},  {{268, 279}, true}, {{5, 5}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(region.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

// The chrome table names the element of the window beside each picture: that
// element shows it, and each menu item its icon.
TEST_F(FormTest, EachElementShowsThePictureTheChromeTableGivesIt) {
    TForm1& form = MakeForm();
    for (const ChromePictureEntry& entry : kChromePictures) {
        const QImage picture = LoadPicture(entry.picture);
        const QString widgets = QString::fromLatin1(entry.widget.data(), static_cast<qsizetype>(entry.widget.size()));
        for (const QString& name : widgets.split(QStringLiteral(", "))) {
            SCOPED_TRACE(std::string(entry.role) + " on " + name.toStdString());
            if (entry.kind == ChromeKind::MenuIcon) {
                const auto* item = form.findChild<QAction*>(name);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->icon().pixmap(picture.size()).toImage().convertToFormat(picture.format()), picture);
            } else if (entry.picture == ChromePicture::LampGreen || entry.picture == ChromePicture::LampRed) {
                // kept aside for the game button, not shown by an element of their own
                EXPECT_EQ(form.findChild<QWidget*>(name), nullptr);
            } else {
                const auto* box = form.findChild<PictureBox*>(name);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->Picture(), picture);
            }
        }
    }
}

}  // namespace
}  // namespace pelm::test
