#include "ui/render/field_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "assets/zooms.h"
#include "game/rounding.h"
#include "game/well.h"

namespace pelm {

namespace {

constexpr int SheetColumns = FieldPainter::SheetColourCount;  // one per colour
constexpr int PictureColumns = FieldPainter::PictureColumns;  // and junk after them
constexpr int SheetRows = 6;                                  // the whole ball, then five vanish frames

// A position far outside any buffer, for values that do not fit in an int.
constexpr double FarAway = 1e9;

int ToPixel(double v) {
    if (!std::isfinite(v) || v > FarAway || v < -FarAway) return static_cast<int>(FarAway);
    return static_cast<int>(v);
}

QSize Clip(QSize area, const QImage& buffer) {
    return {std::min(area.width(), buffer.width()), std::min(area.height(), buffer.height())};
}

// Cells whose top-left corner lies at index * cellSize < extent can touch the
// seen part; later ones start beyond it.
int SeenCells(int extent, int cellSize) {
    if (cellSize <= 0) return 0;
    return std::min(GridSize, (extent + cellSize - 1) / cellSize);
}

// The first cell index whose picture, `extent` pixels long from index *
// cellSize, reaches pixel `pos` (pos >= 0).
int FirstCellReaching(int pos, int extent, int cellSize) {
    if (cellSize <= 0) return 0;
    return std::max(0, (pos - extent + cellSize) / cellSize);
}

// How much of a ball's light junk keeps, in 256ths: a stone darker than any ball.
constexpr int JunkLight = 176;

// Junk's pixel from the same pixel of the eight balls: their mean brightness,
// grey and darker. The marks differ from colour to colour and fade into the mean.
uint32_t JunkPixel(const std::array<uint32_t, SheetColumns>& balls) {
    int sum = 0;
    for (const uint32_t pixel : balls)
        sum += (static_cast<int>((pixel >> 16) & 0xffu) * 77 + static_cast<int>((pixel >> 8) & 0xffu) * 151 +
                static_cast<int>(pixel & 0xffu) * 28) >> 8;
    const auto grey = static_cast<uint32_t>(sum / SheetColumns * JunkLight / 256);
    return 0xff000000u | grey << 16 | grey << 8 | grey;
}

}  // namespace

QImage FieldPainter::JunkPicture(const QImage& ballSheet, int frame) {
    const QImage sheet = ballSheet.convertToFormat(QImage::Format_RGB32);
    const int w = sheet.width() / SheetColumns;
    const int h = sheet.height() / SheetRows;
    QImage junk(w, h, QImage::Format_RGB32);
    if (frame < 0 || frame >= SheetRows) return junk;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(sheet.constScanLine(frame * sheet.height() / SheetRows + y));
        auto* out = reinterpret_cast<uint32_t*>(junk.scanLine(y));
        for (int x = 0; x < w; ++x) {
            std::array<uint32_t, SheetColumns> balls{};
            for (int c = 0; c < SheetColumns; ++c) balls[static_cast<size_t>(c)] = line[c * sheet.width() / SheetColumns + x];
            out[x] = JunkPixel(balls);
        }
    }
    return junk;
}

namespace {

// The one colour (as Format_RGB32 holds it) of every pixel of `part`, if there is one.
std::optional<uint32_t> OneColour(const QImage& picture, const QRect& part) {
    if (part.isEmpty()) return std::nullopt;
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.copy(part).convertToFormat(QImage::Format_RGB32);
    const QPoint from = picture.format() == QImage::Format_RGB32 ? part.topLeft() : QPoint(0, 0);
    const uint32_t first = reinterpret_cast<const uint32_t*>(rgb.constScanLine(from.y()))[from.x()];
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(from.y() + y)) + from.x();
        if (!std::all_of(line, line + part.width(), [first](uint32_t pixel) { return pixel == first; }))
            return std::nullopt;
    }
    return first;
}

}  // namespace

QImage FieldPainter::Backdrop() const {
    if (!backdropFill_) return backdrop_;
    QImage backdrop(backdropSize_, QImage::Format_RGB32);
    backdrop.fill(*backdropFill_);
    return backdrop;
}

FieldPainter::FieldPainter(const QImage& ballSheet, const QImage& backdrop, int zoomPercent) : zoom_(zoomPercent) {
    const QImage sheet = ballSheet.convertToFormat(QImage::Format_RGB32);
    cellSize_ = static_cast<int>(RoundHalfEven(sheet.width() / static_cast<double>(SheetColumns)));
    cellWidth_ = sheet.width() / SheetColumns;
    cellHeight_ = sheet.height() / SheetRows;
    fieldArea_ = QSize(cellSize_ * ColCount, cellSize_ * RowCount);
    previewArea_ = QSize(cellSize_, ZoomedLength(PreviewHeight, zoom_));

    // Only the top-left part of the backdrop is ever seen: keep that much, and
    // make each buffer the size of its seen part (363 x 495 and 33 x 109, not
    // two more copies of the whole picture).
    // A backdrop of one colour is kept as that colour: the game's well is
    // plain black, and its 363 x 495 picture would be one more buffer's worth.
    const QRect whole = backdrop.rect();
    const QRect seen = QRect(QPoint(0, 0), fieldArea_.expandedTo(previewArea_)) & whole;
    backdropSize_ = seen.size();
    backdropFill_ = OneColour(backdrop, seen);
    if (!backdropFill_) backdrop_ = backdrop.copy(seen).convertToFormat(QImage::Format_RGB32);
    const auto bufferOf = [&](QSize area) {
        const QRect part = QRect(QPoint(0, 0), area) & whole;
        if (!backdropFill_) return backdrop_.copy(part);
        QImage buffer(part.size(), QImage::Format_RGB32);
        buffer.fill(*backdropFill_);
        return buffer;
    };
    fieldBuffer_ = bufferOf(fieldArea_);
    previewBuffer_ = bufferOf(previewArea_);

    // Cut the 48 cells once into one packed block: a cell's rows lie one after
    // another, so a copy to a buffer is one memcpy per row.
    const auto cellPixels = static_cast<size_t>(cellWidth_) * static_cast<size_t>(cellHeight_);
    cells_.resize(cellPixels * PictureColumns * SheetRows);
    for (int r = 0; r < SheetRows; ++r) {
        for (int c = 0; c < SheetColumns; ++c) {
            const int left = c * sheet.width() / SheetColumns;
            const int top = r * sheet.height() / SheetRows;
            uint32_t* cell = cells_.data() + static_cast<size_t>(r * PictureColumns + c) * cellPixels;
            for (int y = 0; y < cellHeight_; ++y) {
                const auto* src = reinterpret_cast<const uint32_t*>(sheet.constScanLine(top + y)) + left;
                std::memcpy(cell + static_cast<size_t>(y) * cellWidth_, src, sizeof(uint32_t) * cellWidth_);
            }
        }
        // Junk's picture of this frame, after the eight colours.
        const uint32_t* row = cells_.data() + static_cast<size_t>(r * PictureColumns) * cellPixels;
        uint32_t* junk = cells_.data() + static_cast<size_t>(r * PictureColumns + SheetColumns) * cellPixels;
        for (size_t i = 0; i < cellPixels; ++i) {
            std::array<uint32_t, SheetColumns> balls{};
            for (size_t c = 0; c < SheetColumns; ++c) balls[c] = row[c * cellPixels + i];
            junk[i] = JunkPixel(balls);
        }
    }
    // The guide's colour of each ball: the average of its whole picture over
    // a ring around the middle, its body, clear of the mark at its centre and
    // of the dark corners.
    for (int c = 0; c < PictureColumns && cellWidth_ > 0 && cellHeight_ > 0; ++c) {
        const uint32_t* cell = cells_.data() + static_cast<size_t>(c) * cellPixels;
        const double size = std::min(cellWidth_, cellHeight_);
        uint64_t sum[3] = {};
        uint64_t count = 0;
        for (int y = 0; y < cellHeight_; ++y)
            for (int x = 0; x < cellWidth_; ++x) {
                const double d = std::hypot(x + 0.5 - cellWidth_ / 2.0, y + 0.5 - cellHeight_ / 2.0) / size;
                if (d < GuideBodyFrom || d > GuideBodyTo) continue;
                const uint32_t pixel = cell[static_cast<size_t>(y) * cellWidth_ + x];
                for (int k = 0; k < 3; ++k) sum[k] += (pixel >> (16 - 8 * k)) & 0xffu;
                ++count;
            }
        uint32_t colour = cell[static_cast<size_t>(cellHeight_ / 2) * cellWidth_ + cellWidth_ / 2];
        if (count > 0)
            colour = 0xff000000u | static_cast<uint32_t>(sum[0] / count) << 16 |
                     static_cast<uint32_t>(sum[1] / count) << 8 | static_cast<uint32_t>(sum[2] / count);
        guideColours_[c] = colour;
    }
}

void FieldPainter::DrawGuide(QImage& buffer, const QRect& clip, int32_t colour, int x, int y) const {
    const int inset = ZoomedLength(GuideInset, zoom_);
    const int width = std::max(1, ZoomedLength(GuideWidth, zoom_));
    const QRect ring = QRect(x, y, cellSize_, cellSize_).adjusted(inset, inset, -inset, -inset);
    const QRect part = ring & clip & QRect(QPoint(0, 0), buffer.size());
    if (part.isEmpty()) return;
    const uint32_t ink = guideColours_[colour];
    const auto blend = [ink](uint32_t under, int shift) {
        const int a = static_cast<int>((under >> shift) & 0xffu);
        const int b = static_cast<int>((ink >> shift) & 0xffu);
        return static_cast<uint32_t>(a + (b - a) * GuideAlpha / 256) << shift;
    };
    const auto tint = [&](uint32_t* line, int from, int to) {  // columns from .. to, inside the part
        for (int col = std::max(from, part.left()); col <= std::min(to, part.right()); ++col) {
            const uint32_t under = line[col];
            line[col] = 0xff000000u | blend(under, 16) | blend(under, 8) | blend(under, 0);
        }
    };
    for (int row = part.top(); row <= part.bottom(); ++row) {
        auto* line = reinterpret_cast<uint32_t*>(buffer.scanLine(row));
        if (std::min(row - ring.top(), ring.bottom() - row) < width) {
            tint(line, ring.left(), ring.right());  // the top or bottom side
        } else {
            tint(line, ring.left(), ring.left() + width - 1);
            tint(line, ring.right() - width + 1, ring.right());
        }
    }
}

void FieldPainter::DrawBackdrop(QImage& buffer, const QRect& area) const {
    const QRect part = area & QRect(QPoint(0, 0), backdropSize_);
    if (part.isEmpty()) return;
    uchar* dst = buffer.bits();
    const auto dstStride = buffer.bytesPerLine();
    if (backdropFill_) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(dst + y * dstStride) + part.left(), part.width(), *backdropFill_);
        return;
    }
    const uchar* src = backdrop_.constBits();
    const auto srcStride = backdrop_.bytesPerLine();
    const auto left = static_cast<qsizetype>(part.left()) * 4;
    const size_t bytes = sizeof(uint32_t) * static_cast<size_t>(part.width());
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(dst + y * dstStride + left, src + y * srcStride + left, bytes);
}

void FieldPainter::DrawCursor(QImage& buffer, QSize clip, int x, int y) const {
    // Black, white, white, black from the edge inwards: it shows on dark and
    // light balls alike, in every look, and leaves the ball inside visible.
    const int right = std::min(x + cellSize_, clip.width());
    const int bottom = std::min(y + cellSize_, clip.height());
    const int unit = std::max(1, ZoomedLength(1, zoom_));  // each of the four bands
    const int ring = CursorRing * unit;
    for (int row = std::max(y, 0); row < bottom; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(buffer.scanLine(row));
        const int fromEdgeY = std::min(row - y, y + cellSize_ - 1 - row);
        for (int col = std::max(x, 0); col < right; ++col) {
            const int fromEdge = std::min({fromEdgeY, col - x, x + cellSize_ - 1 - col});
            if (fromEdge >= ring) continue;
            line[col] = fromEdge < unit || fromEdge >= ring - unit ? 0xff000000u : 0xffffffffu;
        }
    }
}

int32_t FieldPainter::PictureOf(int32_t colour, int32_t frame) {
    if (colour < 0 || colour >= PictureColumns || frame < 0 || frame >= SheetRows) return -1;
    return frame * PictureColumns + colour;
}

void FieldPainter::DrawCell(QImage& buffer, const QRect& clip, int32_t colour, int32_t frame, int x, int y) const {
    const int32_t picture = PictureOf(colour, frame);
    if (picture < 0 || clip.isEmpty()) return;
    const int left = std::max(x, clip.left());
    const int top = std::max(y, clip.top());
    // Compare in 64 bits: x and y may come from a hand-written saved game.
    const int right = static_cast<int>(std::min<int64_t>(int64_t{x} + cellWidth_, int64_t{clip.right()} + 1));
    const int bottom = static_cast<int>(std::min<int64_t>(int64_t{y} + cellHeight_, int64_t{clip.bottom()} + 1));
    if (left >= right || top >= bottom) return;

    const uint32_t* cell = cells_.data() + static_cast<size_t>(picture) * cellWidth_ * cellHeight_;
    uchar* dst = buffer.bits();
    const auto stride = buffer.bytesPerLine();
    const size_t bytes = sizeof(uint32_t) * static_cast<size_t>(right - left);
    for (int row = top; row < bottom; ++row) {
        const uint32_t* src = cell + static_cast<size_t>(row - y) * cellWidth_ + (left - x);
        std::memcpy(dst + row * stride + static_cast<qsizetype>(left) * 4, src, bytes);
    }
}

// Only the top-left part of the buffer that the paint area shows is composed;
// the buffers are no larger than that part.
//
// The buffer is a function of the backdrop (fixed), the column's three cells
// and the board's cells; a pixel can change only inside the old or the new
// place of a cell that changed. So the paint first works out the bounding box
// of those places, then restores the backdrop and draws the cells only there:
// a falling column's step recomposes a strip a cell wide, not the well.
QRect FieldPainter::PaintField(const GameState& state, std::optional<QPoint> cursorCell) {
    const QSize clip = Clip(fieldArea_, fieldBuffer_);
    const QRect seen(QPoint(0, 0), clip);
    QRect changed;

    const bool columnShown = state.Piece[0] != EmptyCell && (!state.MagicPending || state.TickPhase / 2 == 0);
    const int columnX = ToPixel(static_cast<double>(state.PieceX) * cellSize_);
    DrawnCell column[3];
    for (int k = 0; k < 3; ++k) {
        DrawnCell& now = column[k];
        if (columnShown)
            now = {PictureOf(state.Piece[k], 0), columnX, ToPixel(RoundHalfEven((state.FallOffset + k) * cellSize_))};
        DrawnCell& before = drawnColumn_[k];
        if (now.picture != before.picture || (now.picture >= 0 && (now.x != before.x || now.y != before.y))) {
            if (before.picture >= 0) changed |= CellRect(before.x, before.y);
            if (now.picture >= 0) changed |= CellRect(now.x, now.y);
        }
        before = now;
    }

    // The guide: the empty cells of the well where the column would rest.
    DrawnCell guide[3];
    if (guideOn_ && state.Piece[0] != EmptyCell) {
        const int32_t landing = LandingRow(state);
        for (int k = 0; k < 3; ++k) {
            const int32_t y = landing + k;
            if (InWell(state.PieceX, y) && state.Board[state.PieceX][y] == EmptyCell &&
                PictureOf(state.Piece[k], 0) >= 0)
                guide[k] = {state.Piece[k], state.PieceX * cellSize_, y * cellSize_};
        }
    }
    for (int k = 0; k < 3; ++k) {
        DrawnCell& before = drawnGuide_[k];
        const DrawnCell& now = guide[k];
        if (now.picture != before.picture || (now.picture >= 0 && (now.x != before.x || now.y != before.y))) {
            if (before.picture >= 0) changed |= CellRect(before.x, before.y);
            if (now.picture >= 0) changed |= CellRect(now.x, now.y);
        }
        before = now;
    }

    const int columns = SeenCells(clip.width(), cellSize_);
    const int rows = SeenCells(clip.height(), cellSize_);
    if (drawnBoard_.empty()) drawnBoard_.assign(static_cast<size_t>(GridSize) * GridSize, -1);
    for (int x = 0; x < columns; ++x) {
        const auto& board = state.Board[x];
        const auto& frames = state.Frames[x];
        int32_t* drawn = drawnBoard_.data() + static_cast<size_t>(x) * GridSize;
        for (int y = 0; y < rows; ++y) {
            const int32_t picture = board[y] == EmptyCell ? -1 : PictureOf(board[y], frames[y]);
            if (picture != drawn[y]) {
                changed |= CellRect(x * cellSize_, y * cellSize_);
                drawn[y] = picture;
            }
        }
    }

    const QString plate = PlateFor(state);
    if (plate != drawnPlate_) {
        changed |= PauseOverlayRect(clip, zoom_);
        drawnPlate_ = plate;
    }
    // The gamepad's cursor goes over everything; only a cell of the well has one.
    std::optional<QPoint> cursor;
    if (cursorCell && cursorCell->x() >= 0 && cursorCell->x() < ColCount && cursorCell->y() >= 0 &&
        cursorCell->y() < RowCount)
        cursor = QPoint(cursorCell->x() * cellSize_, cursorCell->y() * cellSize_);
    const QSize square(cellSize_, cellSize_);
    if (cursor != drawnCursor_) {
        if (drawnCursor_) changed |= QRect(*drawnCursor_, square);
        if (cursor) changed |= QRect(*cursor, square);
        drawnCursor_ = cursor;
    }
    if (!drawnOnce_) {
        drawnOnce_ = true;
        changed = seen;
    }
    changed &= seen;
    if (changed.isEmpty()) return changed;

    // Recompose the changed box: backdrop, then the guide, then the column, then the board
    // balls over it (they cover the column where they overlap). A ball at
    // least a cell in size covers its whole square, so no backdrop goes there.
    const bool ballsCoverSquares = cellWidth_ >= cellSize_ && cellHeight_ >= cellSize_;
    if (!ballsCoverSquares) {
        DrawBackdrop(fieldBuffer_, changed);
    } else {
        for (int x = changed.left() / cellSize_; x <= changed.right() / cellSize_; ++x) {
            const int32_t* drawn = drawnBoard_.data() + static_cast<size_t>(x) * GridSize;
            for (int y = changed.top() / cellSize_; y <= changed.bottom() / cellSize_; ++y)
                if (x >= columns || y >= rows || drawn[y] < 0)
                    DrawBackdrop(fieldBuffer_, changed & QRect(x * cellSize_, y * cellSize_, cellSize_, cellSize_));
        }
    }
    for (const DrawnCell& cell : guide)
        if (cell.picture >= 0) DrawGuide(fieldBuffer_, changed, cell.picture, cell.x, cell.y);
    for (const DrawnCell& cell : column)
        if (cell.picture >= 0)
            DrawCell(fieldBuffer_, changed, cell.picture % PictureColumns, cell.picture / PictureColumns, cell.x, cell.y);
    const int firstX = FirstCellReaching(changed.left(), cellWidth_, cellSize_);
    const int lastX = std::min(columns - 1, changed.right() / cellSize_);
    const int firstY = FirstCellReaching(changed.top(), cellHeight_, cellSize_);
    const int lastY = std::min(rows - 1, changed.bottom() / cellSize_);
    for (int x = firstX; x <= lastX; ++x) {
        const int32_t* drawn = drawnBoard_.data() + static_cast<size_t>(x) * GridSize;
        for (int y = firstY; y <= lastY; ++y)
            if (drawn[y] >= 0)
                DrawCell(fieldBuffer_, changed, drawn[y] % PictureColumns, drawn[y] / PictureColumns, x * cellSize_,
                         y * cellSize_);
    }
    // The cursor ring, then the pause plate, lie over everything, wherever the
    // recomposed part reaches them (both are opaque: drawing them whole again
    // leaves the rest of them as it was).
    if (cursor && changed.intersects(QRect(*cursor, square))) DrawCursor(fieldBuffer_, clip, cursor->x(), cursor->y());
    if (!plate.isEmpty() && changed.intersects(PauseOverlayRect(clip, zoom_)))
        DrawPauseOverlay(fieldBuffer_, clip, pauseFace_, pauseInk_, zoom_, plate);
    return changed;
}

QRect FieldPainter::PauseOverlayRect(QSize seen, int zoomPercent) {
    const QSize plate(std::min(ZoomedLength(200, zoomPercent), seen.width()),
                      std::min(ZoomedLength(64, zoomPercent), seen.height()));
    return QRect(QPoint((seen.width() - plate.width()) / 2, (seen.height() - plate.height()) / 2), plate);
}

void FieldPainter::SetPauseColours(const QColor& face, const QColor& ink) {
    if (face == pauseFace_ && ink == pauseInk_) return;
    pauseFace_ = face;
    pauseInk_ = ink;
    drawnPlate_.clear();  // a plate on show is drawn again
}

void FieldPainter::SetPlateText(const QString& text) { plateText_ = text; }

QString FieldPainter::PlateFor(const GameState& state) const {
    if (!plateText_.isEmpty()) return plateText_;
    return state.Paused ? QCoreApplication::translate("FieldPainter", "Пауза") : QString();
}

void FieldPainter::DrawPauseOverlay(QImage& buffer, QSize seen, const QColor& face, const QColor& ink,
                                    int zoomPercent, const QString& text) {
    const QRect plate = PauseOverlayRect(seen, zoomPercent);
    if (plate.isEmpty()) return;
    QPainter painter(&buffer);
    painter.setClipRect(plate);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(plate, face);
    // the rim one design pixel wide
    const int rim = std::max(1, ZoomedLength(1, zoomPercent));
    for (const QRect& side : {QRect(plate.left(), plate.top(), plate.width(), rim),
                              QRect(plate.left(), plate.bottom() - rim + 1, plate.width(), rim),
                              QRect(plate.left(), plate.top(), rim, plate.height()),
                              QRect(plate.right() - rim + 1, plate.top(), rim, plate.height())})
        painter.fillRect(side, ink);
    painter.setPen(ink);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(ZoomedLength(32, zoomPercent));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString words = text.isEmpty() ? QCoreApplication::translate("FieldPainter", "Пауза") : text;
    // Longer words than "Пауза" stand smaller, inside the rim.
    const int room = plate.width() - 4 * ZoomedLength(4, zoomPercent);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(words) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(plate, Qt::AlignCenter, words);
}

QRect FieldPainter::PaintPreview(const GameState& state) {
    const QSize clip = Clip(previewArea_, previewBuffer_);
    const QRect seen(QPoint(0, 0), clip);
    DrawBackdrop(previewBuffer_, seen);
    for (int k = 0; k < 3; ++k) DrawCell(previewBuffer_, seen, state.NextPiece[k], 0, 0, k * cellSize_);
    return seen;
}

}  // namespace pelm
