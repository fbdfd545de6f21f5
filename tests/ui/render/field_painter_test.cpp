// The playfield and preview painters: what shows where, what blinks, what is
// clipped away, and that values without a picture draw nothing.
#include "ui/render/field_painter.h"

#include <QPainter>
#include <QRegion>

#include <QSet>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/render/test_pictures.h"

namespace pelm {
namespace {

using test::Black;
using test::CellColour;

constexpr int Cell = 33;
constexpr int FieldW = 363;
constexpr int FieldH = 495;

// Where the first pixel of the seen area differs from `colour`, if anywhere.
std::optional<QPoint> FirstPixelNot(const QImage& image, QSize area, QRgb colour) {
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (image.pixel(x, y) != colour) return QPoint(x, y);
    return std::nullopt;
}

std::string Where(std::optional<QPoint> p) {
    if (!p) return "nowhere";
    std::ostringstream out;
    out << '(' << p->x() << ", " << p->y() << ')';
    return out.str();
}

GameState FullWell(std::mt19937& random) {
    GameState state;
    for (int x = 0; x < ColCount; ++x)
        for (int y = 0; y < RowCount; ++y) {
            state.Board[x][y] = static_cast<int32_t>(random() % 8);
            state.Frames[x][y] = static_cast<int32_t>(random() % 6);
        }
    return state;
}

class FieldPainterTest : public ::testing::Test {
protected:
    FieldPainter painter{test::MakeSheet(), test::MakeBlackBackdrop()};
    GameState state;

    QRgb FieldAt(int x, int y) const { return painter.FieldBuffer().pixel(x, y); }
    std::optional<QPoint> FieldNotBlack() const {
        return FirstPixelNot(painter.FieldBuffer(), {FieldW, FieldH}, Black);
    }

    void SetColumn(int x, double offset, Column colours = {2, 5, 7}) {
        state.Piece = colours;
        state.PieceX = x;
        state.FallOffset = offset;
        state.PieceY = static_cast<int32_t>(std::floor(offset));
    }
};

TEST_F(FieldPainterTest, SizesFollowTheSheet) {
    EXPECT_EQ(painter.CellSize(), Cell);
    EXPECT_EQ(painter.FieldArea(), QSize(FieldW, FieldH));
    EXPECT_EQ(painter.PreviewArea(), QSize(Cell, 109));
    // The buffers hold what is seen of the 600 x 600 backdrop, no more.
    EXPECT_EQ(painter.FieldBuffer().size(), QSize(FieldW, FieldH));
    EXPECT_EQ(painter.PreviewBuffer().size(), QSize(Cell, 109));
    EXPECT_EQ(painter.Backdrop().size(), QSize(FieldW, FieldH));
}

TEST(FieldPainterBuffers, NeverLargerThanTheBackdrop) {
    struct Case {
        QSize backdrop;
        QSize field;
        QSize preview;
    };
    const Case cases[] = {{{300, 250}, {300, 250}, {Cell, 109}},
                          {{20, 50}, {20, 50}, {20, 50}},
                          {{600, 100}, {FieldW, 100}, {Cell, 100}}};
    for (const Case& c : cases) {
        FieldPainter p(test::MakeSheet(), test::MakeNoiseBackdrop(c.backdrop.width(), c.backdrop.height(), 3));
        EXPECT_EQ(p.FieldBuffer().size(), c.field) << c.backdrop.width() << "x" << c.backdrop.height();
        EXPECT_EQ(p.PreviewBuffer().size(), c.preview) << c.backdrop.width() << "x" << c.backdrop.height();
    }
}

TEST(FieldPainterCellSize, IsSheetWidthOverEightRoundedHalfToEven) {
    struct Case {
        int sheetWidth;
        int cellSize;
    };
    const Case cases[] = {{264, 33}, {260, 32} /* 32.5 */, {268, 34} /* 33.5 */, {270, 34}, {266, 33}, {8, 1}};
    for (const Case& c : cases) {
        FieldPainter p(test::MakeSheet(c.sheetWidth, 198), test::MakeBlackBackdrop());
        EXPECT_EQ(p.CellSize(), c.cellSize) << "sheet width " << c.sheetWidth;
    }
}

TEST_F(FieldPainterTest, EmptyBoardWithoutColumnIsPlainBlack) {
    // First paint a full well, so that a painter that forgets to clear shows it.
    std::mt19937 random(1);
    state = FullWell(random);
    SetColumn(4, 3.0);
    painter.PaintField(state);
    ASSERT_TRUE(FieldNotBlack().has_value());

    state = GameState();
    state.PieceX = 4;
    state.FallOffset = 3.0;
    state.Piece = {EmptyCell, 5, 7};  // the lower two are left from the landed column
    painter.PaintField(state);
    EXPECT_EQ(FieldNotBlack(), std::nullopt) << "first non-black pixel at " << Where(FieldNotBlack());
}

TEST_F(FieldPainterTest, MagicColumnBlinksOrdinaryOneDoesNot) {
    struct Case {
        bool magic;
        int phase;
        bool shown;
    };
    const Case cases[] = {
        {false, 0, true}, {false, 1, true}, {false, 2, true}, {false, 3, true}, {false, 4, true},
        {true, 0, true},  {true, 1, true},  {true, 2, false}, {true, 3, false}, {true, 4, false},
    };
    for (const Case& c : cases) {
        SetColumn(3, 4.0);
        state.MagicPending = c.magic;
        state.TickPhase = c.phase;
        painter.PaintField(state);
        for (int k = 0; k < 3; ++k) {
            const QRgb expected = c.shown ? CellColour(state.Piece[k], 0) : Black;
            EXPECT_EQ(FieldAt(3 * Cell + 16, (4 + k) * Cell + 16), expected)
                << "magic " << c.magic << " phase " << c.phase << " ball " << k;
        }
        if (!c.shown) {
            EXPECT_EQ(FieldNotBlack(), std::nullopt) << "phase " << c.phase;
        }
    }
}

// The falling column at fractional rows: the top of each ball is the nearest
// integer (ties to even) of (FallOffset + k) * 33; later balls cover earlier ones.
TEST_F(FieldPainterTest, ColumnIsPlacedAtRoundedOffsetsAndClipped) {
    struct Case {
        double offset;
        int tops[3];
    };
    const Case cases[] = {
        {2.5, {82, 116, 148}},   {2.25, {74, 107, 140}},   {-2.75, {-91, -58, -25}},
        {-3.0, {-99, -66, -33}}, {-0.5, {-16, 16, 50}},     // -16.5, 16.5 and 49.5 all go to the even neighbour
        {12.0, {396, 429, 462}}, {12.75, {421, 454, 487}},  // the bottom ball is cut at the lower edge
    };
    const int x = 6;
    for (const Case& c : cases) {
        SetColumn(x, c.offset);
        painter.PaintField(state);
        for (int y = 0; y < FieldH; ++y) {
            QRgb expected = Black;
            for (int k = 0; k < 3; ++k)
                if (y >= c.tops[k] && y < c.tops[k] + Cell) expected = CellColour(state.Piece[k], 0);
            ASSERT_EQ(FieldAt(x * Cell + 1, y), expected) << "offset " << c.offset << " y " << y;
            ASSERT_EQ(FieldAt(x * Cell + Cell - 1, y), expected) << "offset " << c.offset << " y " << y;
            ASSERT_EQ(FieldAt(x * Cell - 1, y), Black) << "left of the column, offset " << c.offset;
            ASSERT_EQ(FieldAt(x * Cell + Cell, y), Black) << "right of the column, offset " << c.offset;
        }
    }
}

TEST_F(FieldPainterTest, ColumnAtMinusTwoAndThreeQuartersShowsEightRowsOfItsBottomBall) {
    SetColumn(0, -2.75);
    painter.PaintField(state);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(FieldAt(10, y), CellColour(7, 0)) << "row " << y;
    EXPECT_EQ(FieldAt(10, 8), Black);
    SetColumn(0, -3.0);
    painter.PaintField(state);
    EXPECT_EQ(FieldNotBlack(), std::nullopt) << "at " << Where(FieldNotBlack());
}

TEST_F(FieldPainterTest, BoardBallCoversTheFallingColumn) {
    SetColumn(5, 6.5);      // balls at y 214, 247, 280
    state.Board[5][7] = 1;  // y 231 .. 263, over the lower part of the top ball and most of the middle one
    painter.PaintField(state);
    EXPECT_EQ(FieldAt(5 * Cell + 3, 220), CellColour(2, 0));  // top ball above the board ball
    for (int y = 231; y < 264; ++y) ASSERT_EQ(FieldAt(5 * Cell + 3, y), CellColour(1, 0)) << "y " << y;
    EXPECT_EQ(FieldAt(5 * Cell + 3, 264), CellColour(5, 0));  // middle ball below it
}

TEST_F(FieldPainterTest, CellsBeyondTheWellShowNothing) {
    const QPoint cells[] = {{11, 0}, {0, 15}, {11, 15}, {12, 3}, {4, 16}, {99, 99}, {99, 0}, {0, 99}};
    for (QPoint cell : cells) {
        state = GameState();
        state.Board[cell.x()][cell.y()] = 3;
        painter.PaintField(state);
        EXPECT_EQ(FieldNotBlack(), std::nullopt) << "cell " << cell.x() << ", " << cell.y();
    }
}

TEST_F(FieldPainterTest, BoardBallsShowTheirFrame) {
    for (int frame = 0; frame <= 5; ++frame) {
        state.Board[2][9] = 6;
        state.Frames[2][9] = frame;
        state.Board[10][14] = 0;  // the last cell of the well
        state.Frames[10][14] = frame;
        painter.PaintField(state);
        EXPECT_EQ(FieldAt(2 * Cell, 9 * Cell), CellColour(6, frame)) << "frame " << frame;
        EXPECT_EQ(FieldAt(2 * Cell + 32, 9 * Cell + 32), CellColour(6, frame)) << "frame " << frame;
        EXPECT_EQ(FieldAt(FieldW - 1, FieldH - 1), CellColour(0, frame)) << "frame " << frame;
        EXPECT_EQ(FieldAt(2 * Cell - 1, 9 * Cell), Black);
        EXPECT_EQ(FieldAt(2 * Cell + 33, 9 * Cell), Black);
    }
    // After the animation the cell is empty again.
    state.Board[2][9] = EmptyCell;
    state.Frames[2][9] = 0;
    painter.PaintField(state);
    EXPECT_EQ(FieldAt(2 * Cell + 16, 9 * Cell + 16), Black);
}

TEST_F(FieldPainterTest, PreviewShowsNextPieceFromTheTop) {
    state.NextPiece = {4, 0, 7};
    painter.PaintPreview(state);
    const QImage& preview = painter.PreviewBuffer();
    for (int y = 0; y < 109; ++y) {
        const QRgb expected = y < 33 ? CellColour(4, 0) : y < 66 ? CellColour(0, 0) : y < 99 ? CellColour(7, 0) : Black;
        ASSERT_EQ(preview.pixel(0, y), expected) << "y " << y;
        ASSERT_EQ(preview.pixel(32, y), expected) << "y " << y;
    }
}

// Values a hand-written saved game can bring in have no picture: nothing is
// drawn and nothing outside the sheet is read (the sanitizer build checks that).
TEST_F(FieldPainterTest, ValuesWithoutPictureDrawNothing) {
    struct Case {
        int32_t colour;
        int32_t frame;
    };
    const Case cases[] = {{JunkBall + 1, 0}, {-2, 0}, {100, 0},       {INT32_MIN, 0}, {INT32_MAX, 0}, {0, 6},
                          {3, 6}, {3, -1}, {3, INT32_MAX}, {3, INT32_MIN}, {-1, 2}};
    for (const Case& c : cases) {
        state = GameState();
        state.Board[4][4] = c.colour;
        state.Frames[4][4] = c.frame;
        painter.PaintField(state);
        EXPECT_EQ(FieldNotBlack(), std::nullopt) << "board colour " << c.colour << " frame " << c.frame;
        if (c.colour >= 0 && c.colour < ColourCount) continue;  // the column and preview always use frame 0

        state = GameState();
        SetColumn(2, 3.0, {c.colour == EmptyCell ? 9 : c.colour, c.colour, c.colour});
        painter.PaintField(state);
        EXPECT_EQ(FieldNotBlack(), std::nullopt) << "column colour " << c.colour;

        state.NextPiece = {c.colour, c.colour, c.colour};
        painter.PaintPreview(state);
        EXPECT_EQ(FirstPixelNot(painter.PreviewBuffer(), {Cell, 109}, Black), std::nullopt)
            << "next colour " << c.colour;
    }
}

// Junk is a stone of no colour: each pixel grey, darker than the mean of the
// eight balls' pixels there, in every frame; its picture is JunkPicture's.
TEST_F(FieldPainterTest, JunkIsAGreyStoneDarkerThanTheBalls) {
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        state = GameState();
        state.Board[3][7] = JunkBall;
        state.Frames[3][7] = frame;
        painter.PaintField(state);
        int meanBall = 0;
        for (int c = 0; c < 8; ++c) meanBall += qGray(CellColour(c, frame));
        meanBall /= 8;
        const QImage junk = FieldPainter::JunkPicture(test::MakeSheet(), frame);
        ASSERT_EQ(junk.size(), QSize(Cell, Cell));
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const QRgb pixel = FieldAt(3 * Cell + x, 7 * Cell + y);
                ASSERT_EQ(qRed(pixel), qGreen(pixel)) << x << ", " << y;
                ASSERT_EQ(qGreen(pixel), qBlue(pixel)) << x << ", " << y;
                ASSERT_GT(qRed(pixel), 0);
                ASSERT_LT(qRed(pixel), meanBall);
                ASSERT_EQ(pixel, junk.pixel(x, y));
            }
        // Only its own square.
        EXPECT_EQ(FieldAt(2 * Cell + Cell / 2, 7 * Cell + Cell / 2), Black);
        EXPECT_EQ(FieldAt(3 * Cell + Cell / 2, 6 * Cell + Cell / 2), Black);
    }
}

TEST_F(FieldPainterTest, ColumnFarOutsideTheFieldDrawsNothing) {
    struct Case {
        int32_t x;
        double offset;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{-1, 3.0},   {11, 3.0},  {INT32_MAX, 3.0}, {INT32_MIN, 3.0}, {3, 15.0},
                          {3, -1e300}, {3, 1e300}, {3, nan},         {3, inf},         {3, -inf}};
    for (const Case& c : cases) {
        state = GameState();
        SetColumn(0, 0.0);
        state.PieceX = c.x;
        state.FallOffset = c.offset;
        painter.PaintField(state);
        EXPECT_EQ(FieldNotBlack(), std::nullopt) << "x " << c.x << " offset " << c.offset;
    }
}

TEST_F(FieldPainterTest, ReportsWhatChangedSinceThePreviousPaint) {
    EXPECT_EQ(painter.PaintField(state), QRect(0, 0, FieldW, FieldH)) << "the first paint shows everything";
    EXPECT_TRUE(painter.PaintField(state).isEmpty()) << "nothing changed";

    SetColumn(5, 2.25);  // balls at y 74 .. 172
    EXPECT_EQ(painter.PaintField(state), QRect(5 * Cell, 74, Cell, 99));
    state.FallOffset = 2.5;  // now at y 82 .. 180
    EXPECT_EQ(painter.PaintField(state), QRect(5 * Cell, 74, Cell, 107));

    state.Board[1][14] = 3;
    EXPECT_EQ(painter.PaintField(state), QRect(Cell, 14 * Cell, Cell, Cell));
    state.Frames[1][14] = 2;
    EXPECT_EQ(painter.PaintField(state), QRect(Cell, 14 * Cell, Cell, Cell));
    state.Board[20][3] = 3;  // beyond the well: nothing seen changes
    EXPECT_TRUE(painter.PaintField(state).isEmpty());

    state.MagicPending = true;
    state.TickPhase = 2;  // the magic column blinks off
    EXPECT_EQ(painter.PaintField(state), QRect(5 * Cell, 82, Cell, 99));
}

TEST_F(FieldPainterTest, PausedWellShowsPauseOverTheBoardUntilItRunsOn) {
    state.Board[5][7] = 3;  // a ball under the middle of the well
    const QRect running = painter.PaintField(state);
    const QImage before = painter.FieldBuffer().copy(0, 0, FieldW, FieldH);
    state.Paused = true;
    const QRect paused = painter.PaintField(state);
    const QImage shown = painter.FieldBuffer().copy(0, 0, FieldW, FieldH);
    const QRect plate = FieldPainter::PauseOverlayRect(QSize(FieldW, FieldH));
    EXPECT_EQ(running, QRect(0, 0, FieldW, FieldH));
    EXPECT_EQ(paused, plate) << "only the plate changed and is shown again";
    EXPECT_TRUE(QRect(0, 0, FieldW, FieldH).contains(plate));
    EXPECT_TRUE(plate.contains(QRect(5 * Cell, 7 * Cell, Cell, Cell).center())) << "over the middle of the board";
    // The plate hides the board under it; the text stands out of the plate.
    EXPECT_NE(shown.pixel(plate.center()), before.pixel(plate.center()));
    QSet<QRgb> colours;
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x) colours.insert(shown.pixel(x, y));
    EXPECT_GE(colours.size(), 2);
    EXPECT_LE(colours.size(), 2) << "opaque text without blending: drawing it again changes nothing";
    // Outside the plate, the well is as it was.
    for (int y = 0; y < FieldH; y += 7) {
        for (int x = 0; x < FieldW; x += 7) {
            if (!plate.contains(x, y)) {
                ASSERT_EQ(shown.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // Painted again while paused: nothing new; run on: the plate goes.
    EXPECT_TRUE(painter.PaintField(state).isEmpty());
    state.Paused = false;
    EXPECT_EQ(painter.PaintField(state), plate);
    EXPECT_EQ(painter.FieldBuffer().copy(0, 0, FieldW, FieldH), before);
}

// The plate takes the colours it is given (a skin's), also while it shows:
// the next paint draws it again in them, and only it.
TEST_F(FieldPainterTest, PausePlateIsDrawnInTheColoursItIsGiven) {
    const QRect plate = FieldPainter::PauseOverlayRect(QSize(FieldW, FieldH));
    const auto plateColours = [&] {
        QSet<QRgb> colours;
        for (int y = plate.top(); y <= plate.bottom(); ++y)
            for (int x = plate.left(); x <= plate.right(); ++x) colours.insert(painter.FieldBuffer().pixel(x, y));
        return colours;
    };
    state.Paused = true;
    painter.PaintField(state);
    EXPECT_EQ(plateColours(), (QSet<QRgb>{FieldPainter::MainPauseFace.rgb(), FieldPainter::MainPauseInk.rgb()}));
    const QColor face(8, 12, 22);
    const QColor ink(255, 196, 64);
    painter.SetPauseColours(face, ink);
    EXPECT_EQ(painter.PaintField(state), plate);
    EXPECT_EQ(plateColours(), (QSet<QRgb>{face.rgb(), ink.rgb()}));
    EXPECT_TRUE(painter.PaintField(state).isEmpty());
    painter.SetPauseColours(face, ink);  // the same colours: nothing to draw
    EXPECT_TRUE(painter.PaintField(state).isEmpty());
    // Running, then paused again: the plate comes back in the colours given.
    state.Paused = false;
    painter.PaintField(state);
    state.Paused = true;
    painter.PaintField(state);
    EXPECT_EQ(plateColours(), (QSet<QRgb>{face.rgb(), ink.rgb()}));
}

// The gamepad's cell cursor: a ring on the cell's edge, black, white, white,
// black from the outside in, drawn over balls and the falling column; the
// ball inside it stays visible; a cell outside the well has none.
TEST_F(FieldPainterTest, CursorRingIsDrawnOverTheCellAndLeavesItsMiddle) {
    constexpr QRgb White = 0xffffffff;
    struct Case {
        QPoint cell;
        bool ball;
    };
    const Case cases[] = {{{0, 0}, true}, {{10, 14}, true}, {{4, 7}, false}, {{6, 3}, true}};
    for (const Case& c : cases) {
        state = GameState();
        if (c.ball) state.Board[c.cell.x()][c.cell.y()] = 3;
        SetColumn(6, 2.5);  // over cell (6, 3) in part
        painter.PaintField(state, c.cell);
        const int left = c.cell.x() * Cell;
        const int top = c.cell.y() * Cell;
        const QRgb inside = c.ball ? CellColour(3, 0) : c.cell == QPoint(6, 3) ? CellColour(5, 0) : Black;
        for (int d = 0; d < Cell / 2; ++d) {
            const QRgb expected = d == 0 || d == 3 ? Black : d < 3 ? White : inside;
            // A point on each side of the ring at depth d.
            EXPECT_EQ(FieldAt(left + d, top + 16), expected) << "left side, depth " << d;
            EXPECT_EQ(FieldAt(left + Cell - 1 - d, top + 16), expected) << "right side, depth " << d;
            EXPECT_EQ(FieldAt(left + 16, top + d), expected) << "top side, depth " << d;
            EXPECT_EQ(FieldAt(left + 16, top + Cell - 1 - d), expected) << "bottom side, depth " << d;
        }
    }

    state = GameState();
    for (QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(11, 0), QPoint(0, 15), QPoint(50, 50)}) {
        painter.PaintField(state, outside);
        EXPECT_EQ(FieldNotBlack(), std::nullopt) << "cursor at " << outside.x() << ", " << outside.y();
    }
}

TEST_F(FieldPainterTest, CursorMovesAreReported) {
    painter.PaintField(state);
    EXPECT_EQ(painter.PaintField(state, QPoint(2, 3)), QRect(2 * Cell, 3 * Cell, Cell, Cell));
    EXPECT_TRUE(painter.PaintField(state, QPoint(2, 3)).isEmpty());
    EXPECT_EQ(painter.PaintField(state, QPoint(3, 3)), QRect(2 * Cell, 3 * Cell, 2 * Cell, Cell));
    EXPECT_EQ(painter.PaintField(state), QRect(3 * Cell, 3 * Cell, Cell, Cell)) << "the cursor goes away";
    EXPECT_EQ(FieldNotBlack(), std::nullopt);
}

// The painter composes only the seen part and walks only the cells that can
// reach it. A plain painter that follows the rules word for word (the whole
// backdrop, the whole 100 x 100 grid, QPainter copies) must give the same seen
// pixels, on random wells, for the game's sheet and for sheets whose cells are
// not CellSize square, for a backdrop smaller than the playfield, and for a
// backdrop of one colour (the game's black well), which the painter keeps as
// that colour alone, and one that is one colour but for a single pixel.
struct ReferenceCase {
    QSize sheet;
    QSize backdrop;
    enum class Ground { Noise, OneColour, OnePixelOff } ground = Ground::Noise;
};

QImage MakeBackdrop(const ReferenceCase& c) {
    if (c.ground == ReferenceCase::Ground::Noise)
        return test::MakeNoiseBackdrop(c.backdrop.width(), c.backdrop.height(), 7);
    QImage backdrop(c.backdrop, QImage::Format_RGB32);
    backdrop.fill(qRgb(20, 40, 120));
    // The last pixel the field shows: a painter that judged the ground by
    // fewer pixels would paint it blue.
    if (c.ground == ReferenceCase::Ground::OnePixelOff)
        backdrop.setPixel(std::min(FieldW, c.backdrop.width()) - 1, std::min(FieldH, c.backdrop.height()) - 1,
                          qRgb(200, 10, 10));
    return backdrop;
}

class FieldPainterReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

QImage ReferencePaint(const QImage& sheet, const QImage& backdrop, const GameState& s, std::optional<QPoint> cursor) {
    const int cellSize = static_cast<int>(std::nearbyint(sheet.width() / 8.0));  // default mode: ties to even
    const int cw = sheet.width() / 8;
    const int ch = sheet.height() / 6;
    QImage buffer(backdrop.size(), QImage::Format_RGB32);
    QPainter p(&buffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, backdrop);
    auto cell = [&](int c, int r) { return sheet.copy(c * sheet.width() / 8, r * sheet.height() / 6, cw, ch); };
    auto valid = [](int c, int r) { return c >= 0 && c < 8 && r >= 0 && r < 6; };
    if (s.Piece[0] != EmptyCell && (!s.MagicPending || s.TickPhase / 2 == 0)) {
        for (int k = 0; k < 3; ++k) {
            if (!valid(s.Piece[k], 0)) continue;
            const int y = static_cast<int>(std::nearbyint((s.FallOffset + k) * cellSize));
            p.drawImage(s.PieceX * cellSize, y, cell(s.Piece[k], 0));
        }
    }
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            if (s.Board[x][y] != EmptyCell && valid(s.Board[x][y], s.Frames[x][y]))
                p.drawImage(x * cellSize, y * cellSize, cell(s.Board[x][y], s.Frames[x][y]));
    // The cursor: four nested square outlines, black, white, white, black.
    if (cursor && cursor->x() >= 0 && cursor->x() < ColCount && cursor->y() >= 0 && cursor->y() < RowCount) {
        const QColor rings[] = {Qt::black, Qt::white, Qt::white, Qt::black};
        for (int d = 0; d < 4; ++d) {
            const QRect r(cursor->x() * cellSize + d, cursor->y() * cellSize + d, cellSize - 2 * d, cellSize - 2 * d);
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), rings[d]);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rings[d]);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), rings[d]);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), rings[d]);
        }
    }
    p.end();
    // "Пауза" over everything, centred in the seen part, while paused.
    if (s.Paused) {
        const QSize seen(std::min(cellSize * ColCount, buffer.width()), std::min(cellSize * RowCount, buffer.height()));
        FieldPainter::DrawPauseOverlay(buffer, seen);
    }
    return buffer;
}

// Where two images first differ inside `area`, if anywhere.
std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if ((rowA[x] | 0xff000000u) != (rowB[x] | 0xff000000u)) return QPoint(x, y);
    }
    return std::nullopt;
}

TEST_P(FieldPainterReferenceTest, SeenPixelsEqualAPlainFullPaint) {
    const ReferenceCase param = GetParam();
    const QImage sheet = test::MakeSheet(param.sheet.width(), param.sheet.height());
    const QImage backdrop = MakeBackdrop(param);
    FieldPainter painter(sheet, backdrop);
    // The seen part of the backdrop, whichever way the painter keeps it.
    const QRect kept(QPoint(0, 0), painter.Backdrop().size());
    ASSERT_EQ(kept.size(), painter.FieldArea().boundedTo(backdrop.size()));
    ASSERT_EQ(FirstDifference(painter.Backdrop(), backdrop, kept), std::nullopt);
    const QSize seen(std::min(painter.FieldArea().width(), backdrop.width()),
                     std::min(painter.FieldArea().height(), backdrop.height()));
    std::mt19937 random(42);
    auto pick = [&](int n) { return static_cast<int32_t>(random() % static_cast<unsigned>(n)); };
    GameState s;
    std::optional<QPoint> cursor;
    for (int round = 0; round < 120; ++round) {
        if (round % 12 == 0) {
            // A fresh well, from empty to full, with holes.
            s = GameState();
            const int fill = pick(101);
            for (int x = 0; x < ColCount; ++x)
                for (int y = 0; y < RowCount; ++y)
                    if (pick(100) < fill) {
                        s.Board[x][y] = pick(8);
                        s.Frames[x][y] = pick(6);
                    }
            // A few balls outside the well, as a hand-written saved game could hold.
            for (int i = 0; i < 5; ++i) s.Board[pick(GridSize)][pick(GridSize)] = pick(8);
            s.Piece = {pick(9) - 1, pick(8), pick(8)};
            s.PieceX = pick(ColCount);
            s.PieceY = pick(RowCount + 3) - 3;
            s.TickPhase = pick(5);
            s.FallOffset = s.PieceY + s.TickPhase / 4.0;
            s.MagicPending = pick(2) == 0;
            s.Paused = pick(3) == 0;
        } else {
            // Then small steps, as a game makes them, so that the reported change is small.
            switch (pick(8)) {
                case 0:
                    s.TickPhase = (s.TickPhase + 1) % 5;
                    s.FallOffset = s.PieceY + s.TickPhase / 4.0;
                    break;
                case 1: s.PieceX = pick(ColCount); break;
                case 2: {
                    const int x = pick(ColCount), y = pick(RowCount);
                    s.Board[x][y] = pick(9) - 1;
                    break;
                }
                case 3: s.Frames[pick(ColCount)][pick(RowCount)] = pick(6); break;
                case 4: s.Piece = {s.Piece[1], s.Piece[2], s.Piece[0]}; break;
                case 5: s.Paused = !s.Paused; break;
                case 6: s.MagicPending = !s.MagicPending; break;
                default:  // the cursor comes, moves (now and then off the well) or goes
                    cursor = pick(4) == 0
                                 ? std::nullopt
                                 : std::optional<QPoint>(QPoint(pick(ColCount + 2) - 1, pick(RowCount + 2) - 1));
                    break;
            }
        }

        const QImage before = painter.FieldBuffer().copy();
        const QRect changed = painter.PaintField(s, cursor);
        const QImage expected = ReferencePaint(sheet, backdrop, s, cursor);
        ASSERT_EQ(FirstDifference(painter.FieldBuffer(), expected, QRect(QPoint(0, 0), seen)), std::nullopt)
            << "round " << round;
        // Every seen pixel that differs from the previous paint lies in the reported part.
        const QRegion unreported = QRegion(QRect(QPoint(0, 0), seen)) - changed;
        for (const QRect& part : unreported)
            ASSERT_EQ(FirstDifference(painter.FieldBuffer(), before, part), std::nullopt)
                << "round " << round << ": changed but not reported";
    }
}

// A paint restores the backdrop only under what changed: a column that falls
// past a stack, beside and into balls, while a far ball runs through its
// vanish frames, must leave the well as a full paint draws it, and a step of
// the column alone must touch no more than its strip.
TEST(FieldPainterPartialRestoreTest, ColumnStepsAndVanishFramesEqualAFullPaint) {
    const QImage sheet = test::MakeSheet(264, 198);
    const QImage backdrop = test::MakeNoiseBackdrop(600, 600, 11);
    FieldPainter painter(sheet, backdrop);
    const QRect seen(QPoint(0, 0), painter.FieldArea());
    GameState s;
    for (int x = 0; x < ColCount; ++x)
        for (int y = 8; y < RowCount; ++y) s.Board[x][y] = (x + y) % 8;
    s.Board[4][7] = 3;  // a ball the column passes beside and then overlaps
    s.Piece = {1, 6, 2};
    s.PieceX = 4;
    painter.PaintField(s);
    struct Step {
        double offset;
        int vanishFrame;
    };  // vanishFrame < 0: the far ball is left alone
    const Step steps[] = {{-2.75, -1}, {-2.5, -1}, {-1.0, 1}, {0.25, 2}, {2.5, -1},
                          {3.75, 3},   {4.0, 4},   {5.5, 5},  {4.25, -1}};
    for (const Step& step : steps) {
        s.FallOffset = step.offset;
        if (step.vanishFrame >= 0) s.Frames[0][RowCount - 1] = step.vanishFrame;
        const QRect changed = painter.PaintField(s);
        ASSERT_EQ(FirstDifference(painter.FieldBuffer(), ReferencePaint(sheet, backdrop, s, std::nullopt), seen),
                  std::nullopt)
            << "offset " << step.offset;
        if (step.vanishFrame < 0) {
            EXPECT_EQ(changed.left(), 4 * Cell) << "offset " << step.offset;
            EXPECT_EQ(changed.width(), Cell) << "offset " << step.offset;
        }
    }
}

// The landing guide: the backdrop with a faint ring in each ball's colour on
// the cells where the column comes to rest, worked out here by dropping it
// row by row, and everything else painted over that as without the guide.
QImage BackdropWithGuide(const QImage& sheet, QImage backdrop, const GameState& s) {
    if (s.Piece[0] == EmptyCell) return backdrop;
    const int cellSize = static_cast<int>(std::nearbyint(sheet.width() / 8.0));
    const int cw = sheet.width() / 8;
    const int ch = sheet.height() / 6;
    int32_t rest = s.PieceY;
    while (rest + 3 < RowCount && (rest + 3 < 0 || s.Board[s.PieceX][rest + 3] == EmptyCell)) ++rest;
    for (int k = 0; k < 3; ++k) {
        const int32_t y = rest + k;
        const int32_t colour = s.Piece[k];
        if (y < 0 || y >= RowCount || s.Board[s.PieceX][y] != EmptyCell || colour < 0 || colour >= 8) continue;
        const QRgb ink = sheet.pixel(colour * sheet.width() / 8 + cw / 2, ch / 2);
        const QRect ring = QRect(s.PieceX * cellSize, y * cellSize, cellSize, cellSize)
                               .adjusted(FieldPainter::GuideInset, FieldPainter::GuideInset, -FieldPainter::GuideInset,
                                         -FieldPainter::GuideInset);
        const auto mix = [](int under, int over) { return under + (over - under) * FieldPainter::GuideAlpha / 256; };
        for (int py = ring.top(); py <= ring.bottom(); ++py)
            for (int px = ring.left(); px <= ring.right(); ++px) {
                const bool onEdge = py == ring.top() || py == ring.bottom() || px == ring.left() || px == ring.right();
                if (!onEdge || !backdrop.rect().contains(px, py)) continue;
                const QRgb under = backdrop.pixel(px, py);
                backdrop.setPixel(
                    px, py,
                    qRgb(mix(qRed(under), qRed(ink)), mix(qGreen(under), qGreen(ink)), mix(qBlue(under), qBlue(ink))));
            }
    }
    return backdrop;
}

// With the guide on, random wells and a column steered, dropped and landed
// as a game does it: the seen pixels are the guide's backdrop under the balls
// (so no ring is ever over a ball, the column's or the well's), every pixel
// that changed lies in the reported part, and switching the guide off leaves
// exactly the picture without it.
TEST(FieldPainterGuideTest, TheGuideRingsTheRestingCellsUnderTheBallsWithinTheReportedPart) {
    for (const QSize sheetSize : {QSize(264, 198), QSize(261, 180)}) {
        SCOPED_TRACE(sheetSize.width());
        const QImage sheet = test::MakeSheet(sheetSize.width(), sheetSize.height());
        const QImage backdrop = test::MakeNoiseBackdrop(600, 600, 5);
        FieldPainter painter(sheet, backdrop);
        EXPECT_FALSE(painter.LandingGuide()) << "off until it is switched on";
        painter.SetLandingGuide(true);
        const QRect seen(QPoint(0, 0), painter.FieldArea());
        std::mt19937 random(7);
        auto pick = [&](int n) { return static_cast<int32_t>(random() % static_cast<unsigned>(n)); };
        GameState s;
        int ringsSeen = 0;
        for (int round = 0; round < 150; ++round) {
            if (round % 15 == 0) {
                s = GameState();
                for (int x = 0; x < ColCount; ++x) {
                    const int height = pick(RowCount - 2);
                    for (int y = RowCount - height; y < RowCount; ++y) s.Board[x][y] = pick(8);
                }
                s.Piece = {pick(8), pick(8), pick(8)};
                s.PieceX = pick(ColCount);
                s.PieceY = -3;
                s.FallOffset = -3.0;
            } else {
                switch (pick(6)) {
                    case 0: s.PieceX = std::max(0, s.PieceX - 1); break;
                    case 1: s.PieceX = std::min(ColCount - 1, s.PieceX + 1); break;
                    case 2: s.Piece = {s.Piece[1], s.Piece[2], s.Piece[0]}; break;
                    case 3: s.Board[pick(ColCount)][pick(RowCount)] = pick(9) - 1; break;
                    case 4: s.Piece[0] = s.Piece[0] == EmptyCell ? pick(8) : EmptyCell; break;  // landed, next one
                    default:
                        s.TickPhase = (s.TickPhase + 1) % 4;
                        if (s.TickPhase == 0 && s.PieceY < RowCount - 3) ++s.PieceY;
                        s.FallOffset = s.PieceY + s.TickPhase / 4.0;
                        break;
                }
            }
            const QImage before = painter.FieldBuffer().copy();
            const QRect changed = painter.PaintField(s);
            const QImage guided = BackdropWithGuide(sheet, backdrop, s);
            ringsSeen += guided != backdrop;
            ASSERT_EQ(FirstDifference(painter.FieldBuffer(), ReferencePaint(sheet, guided, s, std::nullopt), seen),
                      std::nullopt)
                << "round " << round;
            const QRegion unreported = QRegion(seen) - changed;
            for (const QRect& part : unreported)
                ASSERT_EQ(FirstDifference(painter.FieldBuffer(), before, part), std::nullopt)
                    << "round " << round << ": changed but not reported";
        }
        EXPECT_GT(ringsSeen, 50) << "the walk showed the guide";

        painter.SetLandingGuide(false);
        const QRect changed = painter.PaintField(s);
        EXPECT_EQ(FirstDifference(painter.FieldBuffer(), ReferencePaint(sheet, backdrop, s, std::nullopt), seen),
                  std::nullopt);
        EXPECT_EQ(painter.PaintField(s), QRect()) << "nothing more to remove";
        EXPECT_EQ(changed.isEmpty(), BackdropWithGuide(sheet, backdrop, s) == backdrop) << "the rings are removed";
    }
}

// What a guide's appearance and departure repaint: its three cells, no more.
TEST_F(FieldPainterTest, TheGuideRepaintsOnlyItsCells) {
    SetColumn(4, -3.0, {1, 2, 3});
    state.Board[4][14] = 6;
    painter.PaintField(state);
    painter.SetLandingGuide(true);
    EXPECT_EQ(painter.PaintField(state), QRect(4 * Cell, 11 * Cell, Cell, 3 * Cell));
    EXPECT_NE(FieldAt(4 * Cell + FieldPainter::GuideInset, 11 * Cell + Cell / 2), Black) << "a ring";
    EXPECT_EQ(FieldAt(4 * Cell + Cell / 2, 11 * Cell + Cell / 2), Black) << "open inside";
    state.Board[4][13] = 6;  // the stack grows: the guide rises a row
    EXPECT_EQ(painter.PaintField(state), QRect(4 * Cell, 10 * Cell, Cell, 4 * Cell));
    EXPECT_NE(FieldAt(4 * Cell + FieldPainter::GuideInset, 10 * Cell + Cell / 2), Black);
    painter.SetLandingGuide(false);
    EXPECT_EQ(painter.PaintField(state), QRect(4 * Cell, 10 * Cell, Cell, 3 * Cell));
    EXPECT_EQ(FieldNotBlack(), std::optional<QPoint>(QPoint(4 * Cell, 13 * Cell))) << "only the well's balls are left";
}

// The ring takes the colour of the ball's body, not of the mark at its
// middle nor of the dark corners around the disc.
TEST(FieldPainterGuideColour, IsTheBallsBodyColour) {
    QImage sheet = test::MakeSheet();
    const QRgb body = qRgb(200, 160, 40);
    const QRect cell(3 * Cell, 0, Cell, Cell);  // colour 3, the whole ball
    QPainter p(&sheet);
    p.fillRect(cell, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(body));
    p.drawEllipse(cell.adjusted(1, 1, -1, -1));
    p.fillRect(QRect(cell.center() - QPoint(5, 5), QSize(11, 11)), Qt::white);  // the mark
    p.end();
    FieldPainter painter(sheet, test::MakeBlackBackdrop());
    painter.SetLandingGuide(true);
    GameState state;
    state.Piece = {3, 3, 3};
    state.PieceX = 2;
    state.PieceY = -3;
    painter.PaintField(state);
    const auto faint = [](int v) { return v * FieldPainter::GuideAlpha / 256; };
    EXPECT_EQ(painter.FieldBuffer().pixel(2 * Cell + FieldPainter::GuideInset, (RowCount - 1) * Cell + Cell / 2),
              qRgb(faint(qRed(body)), faint(qGreen(body)), faint(qBlue(body))));
}

INSTANTIATE_TEST_SUITE_P(Sheets, FieldPainterReferenceTest,
                         ::testing::Values(ReferenceCase{{264, 198}, {600, 600}},
                                           ReferenceCase{{268, 210}, {600, 600}},   // cells 33 x 35, CellSize 34
                                           ReferenceCase{{261, 180}, {600, 600}},   // cells 32 x 30, CellSize 33
                                           ReferenceCase{{264, 198}, {300, 250}},   // backdrop smaller than the field
                                           ReferenceCase{{264, 198}, {600, 600}, ReferenceCase::Ground::OneColour},
                                           ReferenceCase{{264, 198}, {300, 250}, ReferenceCase::Ground::OneColour},
                                           ReferenceCase{{264, 198}, {600, 600}, ReferenceCase::Ground::OnePixelOff}),
                         [](const ::testing::TestParamInfo<ReferenceCase>& param) {
                             const ReferenceCase& c = param.param;
                             const char* ground = c.ground == ReferenceCase::Ground::Noise       ? ""
                                                  : c.ground == ReferenceCase::Ground::OneColour ? "_oneColour"
                                                                                                  : "_onePixelOff";
                             return "sheet" + std::to_string(c.sheet.width()) + "x" + std::to_string(c.sheet.height()) +
                                    "_backdrop" + std::to_string(c.backdrop.width()) + "x" +
                                    std::to_string(c.backdrop.height()) + ground;
                         });

}  // namespace
}  // namespace pelm
