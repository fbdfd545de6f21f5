// The mouse over the playfield: the window turns pixels into well cells, so a
// pixel just outside the well (left, above, right, below) never counts as the
// nearest cell inside it.
#include <gtest/gtest.h>

#include "tests/ui/window/main_window_fixture.h"

namespace pelm::test {
namespace {

TEST_F(MainWindowTest, TheBallCursorShowsOnlyOverTheBallsOfTheWell) {
    MainWindow& form = MakeForm();
    const int cell = form.CellSize();
    ASSERT_EQ(cell, 33);
    GameState& s = form.Rules().EditState();
    s.Board[0][RowCount - 1] = 0;
    s.PieceX = 5;
    s.PieceY = 2;
    // A pixel near the far corner of cell n.
    const auto px = [cell](int n) { return n * cell + cell - 1; };
    struct Case {
        int x, y, slot;
    };
    const Case cases[] = {
        {0, px(14), 1},
        {px(0), RowCount * cell - 1, 1},
        {px(1), px(14), 0},
        {px(5), px(3), 0},
        {-1, px(14), 0},
        {-32, px(14), 0},
        {px(0), RowCount * cell, 0},
        {ColCount * cell, 0, 0},
        {-100000, 100000, 0},
    };
    for (const auto& c : cases) {
        form.OnPlayfieldHover(1, 1);  // an empty cell: the arrow
        form.OnPlayfieldHover(c.x, c.y);
        EXPECT_EQ(form.Cursors().Slot(), c.slot) << c.x << ", " << c.y;
    }
}

TEST_F(MainWindowTest, ABombClickHitsTheCellUnderThePixel) {
    MainWindow& form = MakeForm();
    const int cell = form.CellSize();
    GameState& s = form.Rules().EditState();
    s.Board[3][RowCount - 1] = 2;
    struct Case {
        const char* name;
        int x, y;
        bool hits;
    };
    const Case cases[] = {
        {"left of the well", -1, 14 * cell, false},
        {"above the well", 3 * cell, -1, false},
        {"the cell's first pixel", 3 * cell, 14 * cell, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.OnPlayfieldPress(c.x, c.y);
        EXPECT_EQ(form.Rules().Resolving(), c.hits);
    }
}

}  // namespace
}  // namespace pelm::test
