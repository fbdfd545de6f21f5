// What the window puts on the screen: the playfield sends only the part of its
// buffer that changed, so one missed change would leave old balls on the
// screen for good. After every kind of change the screen must match a
// playfield painted from scratch.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "assets/pictures.h"
#include "tests/ui/window/form_fixture.h"
#include "ui/render/field_painter.h"
#include "ui/render/paint_box.h"

namespace pelm::test {
namespace {

// Lets the window finish a resolution and any paint it has asked for.
void Settle(TForm1& form) {
    for (int i = 0; i < 500 && form.Rules().Resolving(); ++i) QTest::qWait(5);
    ASSERT_FALSE(form.Rules().Resolving());
    QTest::qWait(20);
}

// The playfield as the window's screen holds it now.
QImage ShownField(TForm1& form) {
    const QRect area = form.PaintBox1->geometry();
    return form.screen()
        ->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void ExpectScreenShowsState(TForm1& form, const char* after) {
    FieldPainter fresh(LoadPicture(QStringLiteral("balls")), LoadPicture(QStringLiteral("backdrop")));
    fresh.PaintField(form.Rules().State());
    const QImage expected = fresh.FieldBuffer().copy(QRect(QPoint(0, 0), fresh.FieldArea()));
    const QImage shown = ShownField(form);
    ASSERT_EQ(shown.size(), expected.size()) << after;
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0) first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << "after " << after << ": first wrong pixel at (" << first.x() << ", " << first.y() << ")";
}

TEST_F(FormTest, ScreenShowsThePlayfieldAfterEveryKindOfChange) {
    TForm1& form = MakeForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Settle(form);

    struct Change {
        const char* what;
        std::function<void(TForm1&)> make;
    };
    const Change changes[] = {
        {"ticks", [](TForm1& f) { for (int i = 0; i < 20; ++i) f.main_timerTimer(); }},
        {"moves and a turn", [](TForm1& f) {
             for (uint16_t key : {KeyLeft, KeyLeft, KeyUp, KeyRight}) f.FormKeyDown(key);
         }},
        {"a landing and the next column", [](TForm1& f) {
             for (int i = 0; i < 120; ++i) {
                 f.main_timerTimer();
                 Settle(f);
             }
         }},
        {"changes painted under the records panel", [](TForm1& f) {
             f.N19Click();
             QTest::qWait(20);
             f.Rules().EditState().Board[1][14] = 2;
             f.PaintField();
             f.FlatButton1Click();
         }},
        {"a grab between two frames", [](TForm1& f) {
             f.Rules().EditState().Board[2][14] = 4;  // not painted yet
             (void)f.grab();
         }},
    };
    for (const Change& change : changes) {
        change.make(form);
        Settle(form);
        form.PaintField();
        ExpectScreenShowsState(form, change.what);
    }
}

}  // namespace
}  // namespace pelm::test
