// Small drawing and number helpers shared by the asset makers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>

#include "assets/looks.h"

namespace pelm::gen {

// A seeded source of numbers that gives the same sequence on every machine
// (the standard distributions are not portable, so they are not used).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double Uniform() { return static_cast<double>(engine_() >> 8) / 16777216.0; }  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::mt19937 engine_;
};

// The colours of one skin's chrome: every picture of the window and every
// menu icon is drawn by the same code from one of these.
struct Palette {
    QColor window;      // the window's own ground
    QColor menuColumn;  // the menus' icon column, under every icon
    // The metal bars, light edge to dark edge across their thickness.
    std::array<QColor, 6> metal;
    // The side panel: its ground, grid lines and the soft light down its middle.
    QColor ground, gridLine, groundGlow;
    // Sunken frames round the black holes: outer shadow and light, inner light.
    QColor frameShadow, frameLight, frameInnerLight;
    // Screw heads: highlight, body and rim of the gradient, outline, slot.
    QColor rivetLight, rivetBody, rivetRim, rivetOutline, rivetSlot;
    // Plates behind the panel's captions (the key's is solid).
    QColor plateRim, plateFill, keyPlateFill;
    // The title's name plate: face from top to bottom, edge.
    QColor titleTop, titleBottom, titleEdge;
    // The bottom bar's name plate.
    QColor nameplateFill, nameplateEdge;
    // The title block's groove and the rail's line, each dark then light.
    QColor grooveDark, grooveLight, railDark, railLight;
    // Minimise and close: their faces (top, bottom), edge and sign.
    QColor minimiseTop, minimiseBottom, closeTop, closeBottom, buttonEdge, buttonSign;
    // The bottom bar's buttons: the round key below their label and its sign.
    QColor keyTop, keyBottom, keyEdge, keySign;
    // The lamp's housing and its rim; the arrows over the preview's well.
    QColor lampHousing, lampRim, arrow;
};

const Palette& PaletteOf(Skin skin);

// The scale the window pictures are drawn at (1 for the design's own size, 2
// for the 200 % zoom): every maker works in the design's pixels, and the
// pictures, the painters and the pixel fills below follow this scale. Set by
// DrawScale's scope around the pictures of one zoom.
double DrawScale();
class DrawScaleScope {
public:
    explicit DrawScaleScope(double scale);
    ~DrawScaleScope();
    DrawScaleScope(const DrawScaleScope&) = delete;
    DrawScaleScope& operator=(const DrawScaleScope&) = delete;

private:
    double previous_;
};
// A length of the design at the draw scale, a part pixel taken up: a picture
// covers at least the box the window gives it.
int Scaled(int length);
// A painter on a picture of the draw scale that takes the design's pixels.
void ScalePainter(QPainter& p);

// A w x h picture (the design's pixels) of one colour, to draw on.
QImage Filled(int w, int h, const QColor& colour);
// The polygon through `corners`, closed back to the first one.
QPainterPath ClosedPath(std::initializer_list<QPointF> corners);

QColor Mix(const QColor& a, const QColor& b, double t);
double Clamp01(double v);
double Smooth(double edge0, double edge1, double v);

// The face of a metal bar that runs left to right: light on top, dark below,
// with faint brushed streaks that are the same along each row (so the bar
// stretches sideways without a seam). `y0` and `total` place the rows of this
// picture in a taller bar.
void FillMetalRows(QImage& image, QRect area, int y0, int total, std::uint32_t seed, const Palette& palette);
// The same metal for a bar that runs top to bottom (columns instead of rows).
void FillMetalColumns(QImage& image, QRect area, std::uint32_t seed, const Palette& palette);
// The side panel's green ground with its grid; `panelY` is where the picture
// sits inside the panel so the grid runs on across pictures.
void FillPanelGround(QImage& image, int panelY, const Palette& palette, bool horizontalLines = true);
// Sunken frame just outside `hole`, leaving the hole itself untouched.
void DrawSunkenFrame(QPainter& p, QRect hole, const Palette& palette);
// A screw head centred at (x, y).
void DrawRivet(QPainter& p, double x, double y, double radius, const Palette& palette);

// DejaVu Sans, loaded from its file so every run renders the same glyphs.
QFont UiFont(double pixelSize, bool bold);

}  // namespace pelm::gen
