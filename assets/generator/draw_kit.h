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

#include <cstdint>
#include <initializer_list>
#include <random>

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

// The window's own green and the metal that frames it.
inline const QColor kWindowGreen(0, 48, 0);
inline const QColor kMenuGreen(0, 128, 0);

// A w x h picture of one colour, to draw on.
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
void FillMetalRows(QImage& image, QRect area, int y0, int total, std::uint32_t seed);
// The same metal for a bar that runs top to bottom (columns instead of rows).
void FillMetalColumns(QImage& image, QRect area, std::uint32_t seed);
// The side panel's green ground with its grid; `panelY` is where the picture
// sits inside the panel so the grid runs on across pictures.
void FillPanelGround(QImage& image, int panelY, bool horizontalLines = true);
// Sunken frame just outside `hole`, leaving the hole itself untouched.
void DrawSunkenFrame(QPainter& p, QRect hole);
// A screw head centred at (x, y).
void DrawRivet(QPainter& p, double x, double y, double radius);

// DejaVu Sans, loaded from its file so every run renders the same glyphs.
QFont UiFont(double pixelSize, bool bold);
// Text with a one-pixel shadow, centred in `box`.
void DrawEngraved(QPainter& p, QRectF box, const QString& text, const QColor& ink, const QColor& shadow,
                  QPointF shadowOffset = {1, 1});
// The largest pixel size (not above `maxSize`) at which `text` fits `width`.
double FitFontSize(const QString& text, double width, double maxSize, bool bold);

}  // namespace pelm::gen
