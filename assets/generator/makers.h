// Every asset maker of the generator. Each returns the finished thing; main.cpp
// encodes and writes it.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

#include <vector>

#include "assets/ani_file.h"
#include "assets/chrome_pictures.h"
#include "assets/looks.h"

namespace pelm::gen {

// How a ball's surface is coloured, beside its base colour.
enum class BallPattern { Plain, Marble, Swirl };

// Paints one shaded ball of game colour `colour` (0 to 7) centred at `centre`
// onto `image`, blending its antialiased edge over what is there. `glyph`
// adds the colour's own mark; `turn` rotates the surface (radians).
void PaintBall(QImage& image, QPointF centre, double radius, int colour, bool glyph, double turn = 0);

// A whole ball of colour `colour` with its mark, as `look` draws it.
void PaintLookBall(QImage& image, QPointF centre, double radius, int colour, BallLook look);

// A ball of four coloured segments with a dark outline, for the cursor;
// the edge blends into transparency when `image` has alpha.
void PaintBeachBall(QImage& image, QPointF centre, double radius, double turn);

// 264 x 198: eight colours across, the whole ball and five vanish steps down,
// as `look` draws them.
QImage MakeBallSheet(BallLook look);
// 600 x 600 plain black (at the draw scale).
QImage MakeBackdrop();

// A piece of the window's chrome (title bar, borders, side panel, bottom bar
// and buttons) in the colours of `skin`, without words: the window paints
// the captions over its plates in the language it speaks. Every
// kChromePictures entry of ChromeKind::WindowPiece (the ball key with the
// first look's balls). Throws std::logic_error for a menu icon.
QImage DrawWindowPiece(ChromePicture picture, Skin skin);
// The side panel's key of ball colours with the balls of `look`.
QImage MakeBallKey(BallLook look, Skin skin);
// A 16 x 16 menu icon on the skin's icon column: every entry of
// ChromeKind::MenuIcon. Throws std::logic_error for a window piece.
QImage DrawMenuIcon(ChromePicture picture, Skin skin);
// The 64 x 64 program icon.
QImage MakeAppIcon();
// The program icon for the desktop at `size` x `size` pixels: the same
// drawing on a transparent ground outside its rounded tile, as PNG bytes.
QByteArray EncodeAppIconPng(int size);
// The same icon drawn as SVG (shaded balls as gradients, no glyphs).
QByteArray MakeAppIconSvg();
// The base colour of game colour `colour` (0 to 7).
QColor BallBase(int colour);

// Eight frames of a spinning ball.
AniCursor MakeCursor();

struct Sound {
    int rate;
    std::vector<double> samples;  // -1 .. 1
};
// WAVE1 .. WAVE5, in that order.
std::vector<Sound> MakeEffects();
// The looping background tune.
Sound MakeTune();

}  // namespace pelm::gen
