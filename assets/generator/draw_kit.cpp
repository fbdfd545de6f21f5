/*
 * Drawing primitives for generated pictures: metal bars, the side panel's grid, sunken frames,
 * rivets, colour mixing and the font. Callers give sizes in design pixels, and one global scale
 * set by DrawScaleScope turns them into picture pixels. The fills write pixels directly and
 * convert positions themselves, while the QPainter helpers rely on the caller having passed the
 * painter through ScalePainter. Image creation, fills and painter scaling must therefore all
 * happen under the same scale.
 */
#include "assets/generator/draw_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pelm::gen {

namespace {
// Must stay above zero, because the fills divide by it to get back to design pixels.
double gDrawScale = 1.0;
}  // namespace

double DrawScale() { return gDrawScale; }

// The old scale is saved before the body overwrites it, so nested scopes unwind correctly when
// destroyed in reverse order.
DrawScaleScope::DrawScaleScope(double scale) : previous_(gDrawScale) { gDrawScale = scale; }

DrawScaleScope::~DrawScaleScope() { gDrawScale = previous_; }

// Rounds up so a fractional last pixel still gets room: 10 at 1.25 becomes 13. The small
// subtraction absorbs floating-point noise, so 100 at 1.1 gives 110 and not 111.
int Scaled(int length) { return static_cast<int>(std::ceil(length * gDrawScale - 1e-6)); }

// Call once per painter: the factor multiplies the current transform, so a second call at scale 2
// would draw at 4.
void ScalePainter(QPainter& p) {
    if (gDrawScale != 1.0) p.scale(gDrawScale, gDrawScale);
}

QImage Filled(int w, int h, const QColor& colour) {
    QImage image(Scaled(w), Scaled(h), QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QPainterPath ClosedPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    for (const QPointF& corner : corners) {
        path.elementCount() == 0 ? path.moveTo(corner) : path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

// t is clamped, so callers may overshoot either end. Alpha is not carried over; the result is
// opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = Clamp01(t);
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The edges must differ, since their distance is the divisor. Smooth(0, 10, 2.5) has t = 0.25 and
// returns about 0.156.
double Smooth(double edge0, double edge1, double v) {
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

namespace {

// Light-to-dark profile of the bars across their thickness, t in [0, 1].
QColor MetalAt(double t, const Palette& palette) {
    // Each stop pairs with the palette.metal entry of the same index, so the two must keep
    // matching lengths. For t = 0.5 the loop stops at 0.55 and mixes entries 2 and 3 half and
    // half.
    static const double stops[] = {0.00, 0.10, 0.45, 0.55, 0.90, 1.00};
    for (std::size_t i = 1; i < std::size(stops); ++i) {
        if (t <= stops[i])
            return Mix(palette.metal[i - 1], palette.metal[i], (t - stops[i - 1]) / (stops[i] - stops[i - 1]));
    }
    // Reached when t passes 1, as in a 23-row picture filled with a total of 22: its last row has
    // t = 22.5 / 22.
    return palette.metal.back();
}

QColor Brushed(QColor c, double streak) {
    const int d = static_cast<int>(std::lround(streak));
    return QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255), std::clamp(c.blue() + d, 0, 255));
}

}  // namespace

namespace {

// The picture's pixels [from, to) that the design's pixels [first, last] cover
// at the draw scale.
std::pair<int, int> Covered(int first, int last, int extent) {
    // Start rounds down and end rounds up, so neighbours leave no gap but may overlap. At 1.5,
    // design pixel 0 covers [0, 2) and pixel 1 covers [1, 3); the later one wins the shared pixel.
    return {std::max(0, static_cast<int>(std::floor(first * gDrawScale + 1e-6))), std::min(extent, Scaled(last + 1))};
}

}  // namespace

// y0 and total place the area within a thicker bar, so a piece can show just a slice of the
// profile: y0 14 of 22 starts at about t = 0.66.
void FillMetalRows(QImage& image, QRect area, int y0, int total, std::uint32_t seed, const Palette& palette) {
    Rng rng(seed);
    const double s = gDrawScale;
    const auto [left, right] = Covered(area.left(), area.right(), image.width());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // One draw per design row, outside the pixel loop, keeps the streak sequence the same at
        // every scale. Pieces with equal seeds and tops therefore match row by row.
        const double streak = rng.Range(-5, 5);
        const auto [top, bottom] = Covered(y, y, image.height());
        for (int py = top; py < bottom; ++py) {
            const double t = (y0 + ((py + 0.5) / s - area.top())) / total;
            const QColor c = Brushed(MetalAt(t, palette), streak);
            for (int x = left; x < right; ++x) image.setPixelColor(x, py, c);
        }
    }
}

void FillMetalColumns(QImage& image, QRect area, std::uint32_t seed, const Palette& palette) {
    Rng rng(seed);
    const double s = gDrawScale;
    const auto [top, bottom] = Covered(area.top(), area.bottom(), image.height());
    for (int x = area.left(); x <= area.right(); ++x) {
        const double streak = rng.Range(-5, 5);
        const auto [left, right] = Covered(x, x, image.width());
        for (int px = left; px < right; ++px) {
            // Unlike the rows version, the full profile always spans the area's own width.
            const double t = ((px + 0.5) / s - area.left()) / area.width();
            const QColor c = Brushed(MetalAt(t, palette), streak);
            for (int y = top; y < bottom; ++y) image.setPixelColor(px, y, c);
        }
    }
}

void FillPanelGround(QImage& image, int panelY, const Palette& palette, bool horizontalLines) {
    constexpr int kRail = 4;  // metal rails down both sides of the panel
    const double s = gDrawScale;
    const int w = image.width();
    const double designWidth = w / s;
    for (int y = 0; y < image.height(); ++y) {
        const int py = panelY + static_cast<int>(std::floor((y + 0.5) / s));
        for (int x = 0; x < w; ++x) {
            const int designX = static_cast<int>(std::floor((x + 0.5) / s));
            QColor c = palette.ground;
            const bool line = (designX - kRail) % 10 == 0 || (horizontalLines && py % 10 == 0);
            if (line) c = palette.gridLine;
            // a soft light from the middle of the panel
            const double glow = 1.0 - std::abs(((x + 0.5) / s - 0.5 - designWidth / 2.0) / (designWidth / 2.0));
            // The glow falls linearly from 1 at the middle to about 0 at the sides, so at most a
            // quarter of groundGlow is mixed in, over lines and ground alike.
            c = Mix(c, palette.groundGlow, 0.25 * glow);
            image.setPixelColor(x, y, c);
        }
    }
    const int h = image.height();
    // The rails go on last, covering the grid beneath them. The right one is written from its
    // outer edge inwards, hence 1 - t, so both run towards higher profile values from left to
    // right.
    for (int x = 0; x < Scaled(kRail); ++x) {
        const double t = (x + 0.5) / s / kRail;
        for (int y = 0; y < h; ++y) {
            image.setPixelColor(x, y, MetalAt(0.15 + 0.8 * t, palette));
            image.setPixelColor(w - 1 - x, y, MetalAt(0.15 + 0.8 * (1 - t) * 0.6 + 0.3, palette));
        }
    }
}

// The frame lies outside the hole, so leave two design pixels free on every side. Saving the
// painter keeps the caller's antialiasing setting.
void DrawSunkenFrame(QPainter& p, QRect hole, const Palette& palette) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // shadowed upper-left edges, lit lower-right edges, one pixel each, two deep
    // (each edge a one-pixel rectangle, so that a scaled painter fills whole pixels)
    const auto ring = [&p](QRect r, const QColor& shadow, const QColor& light) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), shadow);
        // Light is filled after shadow and so takes the two corners they share, lower left and
        // upper right.
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
    };
    ring(hole.adjusted(-2, -2, 2, 2), palette.frameShadow, palette.frameLight);
    ring(hole.adjusted(-1, -1, 1, 1), QColor(0, 0, 0), palette.frameInnerLight);
    p.fillRect(hole, Qt::black);
    p.restore();
}

void DrawRivet(QPainter& p, double x, double y, double radius, const Palette& palette) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gradient's centre sits up and to the left, matching light from that side.
    QRadialGradient g(QPointF(x - radius * 0.35, y - radius * 0.35), radius * 1.4);
    g.setColorAt(0, palette.rivetLight);
    g.setColorAt(0.5, palette.rivetBody);
    g.setColorAt(1, palette.rivetRim);
    p.setPen(QPen(palette.rivetOutline, 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(x, y), radius, radius);
    p.setPen(QPen(palette.rivetSlot, 0.9));
    p.drawLine(QPointF(x - radius * 0.6, y + radius * 0.6), QPointF(x + radius * 0.6, y - radius * 0.6));
    p.restore();
}

QFont UiFont(double pixelSize, bool bold) {
    // The fonts load on the first call only. If loading throws, the static stays uninitialised and
    // the next call tries again.
    static const QString family = [] {
        const char* files[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        QString name;
        for (const char* file : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
            if (id < 0) throw std::runtime_error(std::string("cannot load the font ") + file + " (fonts-dejavu-core)");
            name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        // The name left is the last file's; both files belong to one family, and setBold below
        // picks between them.
        return name;
    }();
    QFont font(family);
    // The size is in design pixels; a scaled painter enlarges the text.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace pelm::gen
