// What the window puts on the screen: the playfield sends only the part of its
// buffer that changed, so one missed change would leave old balls on the
// screen for good. After every kind of change the screen must match a
// playfield painted from scratch.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/pictures.h"
#include "storage/saved_game.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/render/field_painter.h"
#include "ui/render/paint_box.h"

namespace pelm::test {
namespace {

// Lets the window finish a resolution and any paint it has asked for.
void Settle(MainWindow& window) {
    for (int i = 0; i < 500 && window.Rules().Resolving(); ++i) QTest::qWait(5);
    ASSERT_FALSE(window.Rules().Resolving());
    QTest::qWait(20);
}

// The part of `box` the window's screen holds now, `size` from its corner.
QImage Shown(MainWindow& window, const QWidget* box, QSize size) {
    const QPoint corner = box->mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), corner.x(), corner.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Counts the pixels where the screen differs from `expected`.
void ExpectSame(const QImage& shown, const QImage& expected, const std::string& what) {
    ASSERT_EQ(shown.size(), expected.size()) << what;
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0) first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << what << ": first wrong pixel at (" << first.x() << ", " << first.y() << ")";
}

// The playfield and the preview on the screen against both painted from
// scratch for the game's state.
void ExpectScreenShowsState(MainWindow& window, const char* after, bool preview = false) {
    FieldPainter fresh(LoadPicture(QStringLiteral("balls")), LoadPicture(QStringLiteral("backdrop")));
    fresh.PaintField(window.Rules().State());
    ExpectSame(Shown(window, window.Screen().playfield, fresh.FieldArea()),
               fresh.FieldBuffer().copy(QRect(QPoint(0, 0), fresh.FieldArea())), std::string("after ") + after);
    if (!preview) return;
    fresh.PaintPreview(window.Rules().State());
    ExpectSame(Shown(window, window.Screen().preview, fresh.PreviewArea()),
               fresh.PreviewBuffer().copy(QRect(QPoint(0, 0), fresh.PreviewArea())),
               std::string("preview after ") + after);
}

TEST_F(MainWindowTest, ScreenShowsThePlayfieldAfterEveryKindOfChange) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle(window);

    struct Change {
        const char* what;
        std::function<void(MainWindow&)> make;
    };
    const Change changes[] = {
        {"ticks",
         [](MainWindow& f) {
             for (int i = 0; i < 20; ++i) f.OnTick();
         }},
        {"moves and a turn",
         [](MainWindow& f) {
             for (Action a : {Action::MoveLeft, Action::MoveLeft, Action::Rotate, Action::MoveRight})
                 f.OnPlayerAction({a});
         }},
        {"a landing and the next column",
         [](MainWindow& f) {
             for (int i = 0; i < 120; ++i) {
                 f.OnTick();
                 Settle(f);
             }
         }},
        {"changes painted under the records panel",
         [](MainWindow& f) {
             f.OnShowRecords();
             QTest::qWait(20);
             f.Rules().EditState().Board[1][14] = 2;
             f.PaintField();
             f.OnNameConfirmed();
         }},
        {"a grab between two frames",
         [](MainWindow& f) {
             f.Rules().EditState().Board[2][14] = 4;  // not painted yet
             (void)f.grab();
         }},
    };
    for (const Change& change : changes) {
        change.make(window);
        Settle(window);
        window.PaintField();
        ExpectScreenShowsState(window, change.what);
    }
}

// A saved game loaded while the game is paused: no tick comes to paint it,
// so the load itself must bring the well and the preview to the screen.
TEST_F(MainWindowTest, AGameLoadedWhilePausedIsOnTheScreen) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle(window);
    window.OnPauseButton();  // paused
    ASSERT_FALSE(window.MainTimer().Enabled());
    QTest::qWait(20);

    GameState saved = window.Rules().State();
    for (int x = 0; x < ColCount; ++x)
        for (int y = 9; y < RowCount; ++y) saved.Board[x][y] = (x + y) % 6;
    for (int32_t& ball : saved.NextPiece) ball = (ball + 1) % 6;
    saved.Piece = {6, 6, 6};
    saved.PieceX = 2;
    saved.PieceY = 3;
    SaveGame((Dir() + QStringLiteral("game.ini")).toStdString(), saved, 200);

    window.OnOpenGame();
    QTest::qWait(20);
    ASSERT_EQ(window.Rules().State().Board, saved.Board);
    ASSERT_FALSE(window.MainTimer().Enabled());
    ExpectScreenShowsState(window, "a load while paused", true);
}

}  // namespace
}  // namespace pelm::test
