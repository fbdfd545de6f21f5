// The two painters of the game: the playfield and the preview of the next
// column, each composed into an off-screen buffer the size of what is seen of
// it (smaller where the backdrop is smaller).
//
// Usage (the window, once at start-up, then on every paint):
//   pelm::FieldPainter painter(pelm::LoadPicture("balls"), pelm::LoadPicture("backdrop"));
//   cell = painter.CellSize();                       // 33 for the 264-pixel sheet: pixels to cells
//   paintBox1->SetImage(&painter.FieldBuffer());     // shown area: painter.FieldArea()
//   paintBox1->SetPartialComposer([&] { return painter.PaintField(game.State()); });
//   paintBox2->SetImage(&painter.PreviewBuffer());   // shown area: painter.PreviewArea()
//   paintBox2->SetPartialComposer([&] { return painter.PaintPreview(game.State()); });
// The buffers are made once here and never recreated, so a pointer to them
// stays valid for the painter's life. Hold them by pointer or reference: a
// QImage copy shares the pixels and would make the next paint copy them all.
// The painters only read the state.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/state.h"

namespace pelm {

class FieldPainter {
public:
    static constexpr int SheetColourCount = 8;
    // The pictures the painter cuts: the sheet's eight colours, then junk
    // (JunkBall), a grey stone made from them.
    static constexpr int PictureColumns = SheetColourCount + 1;

    // The sheet is a grid of 8 colours (columns) by 6 frames (rows); the
    // backdrop is one picture that covers the playfield. Both are copied.
    // `zoomPercent`: the window's zoom (the sheet is drawn for it), which
    // scales the preview's height, the pause plate, the guide and the cursor.
    FieldPainter(const QImage& ballSheet, const QImage& backdrop, int zoomPercent = 100);

    // Sheet width / 8 taken to the nearest integer, ties to even (33).
    int CellSize() const { return cellSize_; }

    // The parts of the buffers that the screen shows: CellSize x ColCount by
    // CellSize x RowCount (363 x 495) and CellSize x 109 (33 x 109).
    QSize FieldArea() const { return fieldArea_; }
    QSize PreviewArea() const { return previewArea_; }
    static constexpr int PreviewHeight = 109;

    // The seen top-left part of the backdrop (made anew from its colour when
    // the painter keeps only that, see backdropFill_).
    QImage Backdrop() const;
    const QImage& FieldBuffer() const { return fieldBuffer_; }
    const QImage& PreviewBuffer() const { return previewBuffer_; }

    // Backdrop, then the landing guide (while on), then the falling column
    // (blinking while magic), then every
    // board ball with its frame over it, and last the gamepad's cell cursor
    // (a black-white-black ring on the cell's edge, when a cell is given).
    // Only the seen part is composed.
    // Returns the part of the seen area whose pixels may differ from the
    // previous PaintField (all of it the first time; empty if nothing moved),
    // so that only that part needs to reach the screen.
    // `cursorCell`: the gamepad's bomb cursor, a ring drawn around that cell
    // of the well over the balls (none outside the well).
    QRect PaintField(const GameState& state, std::optional<QPoint> cursorCell = std::nullopt);
    // The cursor ring's width in pixels: one black, two white, one black.
    static constexpr int CursorRing = 4;
    // While the pause toggle holds the game (State.Paused) the well
    // shows "Пауза" ("Pause" in English) on a plate over the board, drawn last. The plate and its
    // text are opaque (no blending), so drawing them again over themselves
    // changes nothing. PauseOverlayRect: the plate's place in a seen area.
    // The plate's face and its rim and text are the skin's (SetPauseColours);
    // the main skin's by default.
    static QRect PauseOverlayRect(QSize seen, int zoomPercent = 100);
    static inline const QColor MainPauseFace{0, 48, 0};
    static inline const QColor MainPauseInk{0, 255, 0};
    static void DrawPauseOverlay(QImage& buffer, QSize seen, const QColor& face = MainPauseFace,
                                 const QColor& ink = MainPauseInk, int zoomPercent = 100, const QString& text = {});
    // The next PaintField draws the plate (while paused) in these colours.
    void SetPauseColours(const QColor& face, const QColor& ink);
    // Words on the plate whatever the state: a match's "Пауза", "Победа" or
    // "Поражение" over a well; empty: the plate shows only while State.Paused.
    void SetPlateText(const QString& text);
    const QString& PlateText() const { return plateText_; }

    // Junk ("грязь", JunkBall) as the painter draws it: every frame of the
    // look's balls made grey and darker, one cell (colour, frame) of the sheet
    // at a time averaged over the eight colours, so no colour's mark shows.
    // One sheet cell in size; `frame` 0 .. 5 as the sheet's rows.
    static QImage JunkPicture(const QImage& ballSheet, int frame = 0);

    // The landing guide: while on, the cells where the falling column would
    // come to rest (LandingRow) show a faint ring in each ball's colour,
    // under every ball (the column's and the board's cover it). The next
    // PaintField draws or removes it.
    void SetLandingGuide(bool on) { guideOn_ = on; }
    bool LandingGuide() const { return guideOn_; }
    // The ring: GuideInset pixels inside the cell's edge, GuideWidth wide,
    // the ball's colour at GuideAlpha / 256 over the backdrop.
    static constexpr int GuideInset = 3;
    static constexpr int GuideWidth = 1;
    static constexpr int GuideAlpha = 144;
    // The ball's colour: the average of its whole picture (frame 0) between
    // these distances from the middle, in cell sizes.
    static constexpr double GuideBodyFrom = 0.25;
    static constexpr double GuideBodyTo = 0.42;

    // Backdrop, then NextPiece[0..2] from the top. Returns the seen area.
    QRect PaintPreview(const GameState& state);

private:
    // Copies sheet cell (colour, frame) to the buffer at (x, y), clipped to
    // `clip` (inside the seen part); a value without a picture draws nothing.
    void DrawCell(QImage& buffer, const QRect& clip, int32_t colour, int32_t frame, int x, int y) const;
    // Copies the backdrop's pixels inside `area` to the same place in the buffer.
    void DrawBackdrop(QImage& buffer, const QRect& area) const;
    // The guide's ring in `colour` (0 .. 7) around the cell square at (x, y),
    // inside `clip`.
    void DrawGuide(QImage& buffer, const QRect& clip, int32_t colour, int x, int y) const;
    // The cursor ring around the cell square at (x, y), clipped to `clip`.
    void DrawCursor(QImage& buffer, QSize clip, int x, int y) const;
    // The words of the plate for `state`; empty: no plate.
    QString PlateFor(const GameState& state) const;
    // The picture a value draws, as colour + PictureColumns * frame; -1 for none.
    static int32_t PictureOf(int32_t colour, int32_t frame);
    QRect CellRect(int x, int y) const { return {x, y, cellWidth_, cellHeight_}; }

    // What the previous PaintField drew, to tell which part changed.
    struct DrawnCell {
        int32_t picture = -1;
        int x = 0;
        int y = 0;
    };
    bool drawnOnce_ = false;
    QString drawnPlate_;  // the plate's words as drawn last; empty: none
    QString plateText_;
    QColor pauseFace_ = MainPauseFace;
    QColor pauseInk_ = MainPauseInk;
    DrawnCell drawnColumn_[3];
    std::vector<int32_t> drawnBoard_;    // picture per seen cell, [x * GridSize + y]
    std::optional<QPoint> drawnCursor_;  // its top-left pixel
    bool guideOn_ = false;
    DrawnCell drawnGuide_[3];                       // picture: the ring's colour, -1 for none
    uint32_t guideColours_[PictureColumns] = {};  // each ball's colour, the middle of its whole picture

    int zoom_ = 100;
    int cellSize_ = 0;
    int cellWidth_ = 0;  // a sheet cell as cut: width / 8 by height / 6
    int cellHeight_ = 0;
    std::vector<uint32_t> cells_;  // 54 cells, cell (c, r) at (r * PictureColumns + c) * cellWidth_ * cellHeight_
    // The seen part of the backdrop; when all of it is one colour (the game's
    // black well), only that colour and the size are kept, and backdrop_ is null.
    QImage backdrop_;
    std::optional<uint32_t> backdropFill_;
    QSize backdropSize_;
    QImage fieldBuffer_;
    QImage previewBuffer_;
    QSize fieldArea_;
    QSize previewArea_;
};

}  // namespace pelm
