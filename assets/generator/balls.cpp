#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "assets/generator/draw_kit.h"
#include "assets/generator/makers.h"

namespace pelm::gen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kCell = 33;
constexpr int kSamples = 4;  // supersampling per pixel side

enum class Vanish { Star, Ring, Squares, Spiral };
enum class Glyph { Triangle, Circle, Square, Plus, Star, Cross, Diamond, Crescent };

struct Look {
    QColor base;
    BallPattern pattern;
    Glyph glyph;  // a mark of its own, so colours also differ by shape
    Vanish vanish;
    int points;  // star points or spiral arms
};

const std::array<Look, 8> kLooks = {{
    {QColor(40, 190, 60), BallPattern::Plain, Glyph::Triangle, Vanish::Star, 5},
    {QColor(250, 120, 180), BallPattern::Plain, Glyph::Circle, Vanish::Ring, 0},
    {QColor(150, 88, 40), BallPattern::Plain, Glyph::Square, Vanish::Squares, 0},
    {QColor(50, 100, 235), BallPattern::Plain, Glyph::Plus, Vanish::Spiral, 3},
    {QColor(240, 190, 40), BallPattern::Plain, Glyph::Star, Vanish::Star, 8},
    {QColor(150, 132, 172), BallPattern::Marble, Glyph::Cross, Vanish::Squares, 0},
    {QColor(175, 220, 40), BallPattern::Plain, Glyph::Diamond, Vanish::Ring, 0},
    {QColor(145, 60, 210), BallPattern::Swirl, Glyph::Crescent, Vanish::Spiral, 2},
}};

QPainterPath GlyphPath(Glyph glyph) {
    // drawn in a box of -1 .. 1
    QPainterPath path;
    switch (glyph) {
        case Glyph::Triangle:
            path.moveTo(0, -1);
            path.lineTo(0.95, 0.75);
            path.lineTo(-0.95, 0.75);
            path.closeSubpath();
            break;
        case Glyph::Circle:
            path.addEllipse(QPointF(0, 0), 0.95, 0.95);
            path.addEllipse(QPointF(0, 0), 0.5, 0.5);
            break;
        case Glyph::Square: path.addRect(-0.8, -0.8, 1.6, 1.6); break;
        case Glyph::Plus:
            path.addRect(-0.3, -1, 0.6, 2);
            path.addRect(-1, -0.3, 2, 0.6);
            path.setFillRule(Qt::WindingFill);
            break;
        case Glyph::Star:
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + i * kPi / 5;
                const double r = i % 2 == 0 ? 1.05 : 0.45;
                const QPointF pt(r * std::cos(a), r * std::sin(a) + 0.08);
                i == 0 ? path.moveTo(pt) : path.lineTo(pt);
            }
            path.closeSubpath();
            break;
        case Glyph::Cross: {
            QPainterPath bar;
            bar.addRect(-0.28, -1.1, 0.56, 2.2);
            path.addPath(QTransform().rotate(45).map(bar));
            path.addPath(QTransform().rotate(-45).map(bar));
            path.setFillRule(Qt::WindingFill);
            break;
        }
        case Glyph::Diamond:
            path.moveTo(0, -1.05);
            path.lineTo(0.8, 0);
            path.lineTo(0, 1.05);
            path.lineTo(-0.8, 0);
            path.closeSubpath();
            break;
        case Glyph::Crescent: {
            QPainterPath moon;
            moon.addEllipse(QPointF(0, 0), 0.95, 0.95);
            QPainterPath bite;
            bite.addEllipse(QPointF(0.45, -0.25), 0.8, 0.8);
            path = moon.subtracted(bite);
            break;
        }
    }
    return path;
}

// Cheap smooth value noise for the marble veins.
double Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xffffu) / 65535.0;
}
double Noise(double x, double y) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1), d = Hash(xi + 1, yi + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

struct Rgb {
    double r, g, b;
};
Rgb ToRgb(const QColor& c) { return {c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0}; }
Rgb Lerp(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The colour of the surface at unit-disc point (u, v) before lighting.
Rgb Albedo(int colour, double u, double v, bool glyph, double turn, const QPainterPath* glyphPath) {
    const Look& look = kLooks[static_cast<std::size_t>(colour)];
    // surface coordinates turn with the ball
    const double cs = std::cos(turn), sn = std::sin(turn);
    const double su = u * cs + v * sn, sv = -u * sn + v * cs;
    Rgb base = ToRgb(look.base);
    switch (look.pattern) {
        case BallPattern::Marble: {
            const double turb = Noise(su * 3 + 7, sv * 3 + 3) + 0.5 * Noise(su * 6 + 1, sv * 6 + 9);
            const double vein = std::sin(5.5 * (su + 0.6 * sv) + 5 * turb);
            if (vein > 0.55) base = Lerp(base, {0.90, 0.88, 0.95}, (vein - 0.55) * 1.6);
            if (vein < -0.6) base = Lerp(base, {0.30, 0.24, 0.40}, (-vein - 0.6) * 1.8);
            break;
        }
        case BallPattern::Swirl: {
            const double r = std::hypot(su, sv), a = std::atan2(sv, su);
            const double band = std::sin(3 * a + 7.5 * r);
            base = Lerp(base, band > 0 ? Rgb{0.86, 0.62, 0.98} : Rgb{0.30, 0.08, 0.50}, std::abs(band) * 0.65);
            break;
        }
        case BallPattern::Plain: break;
    }
    if (glyph && glyphPath != nullptr) {
        constexpr double kGlyphSize = 0.43;  // glyph box half-size on the unit disc
        if (glyphPath->contains(QPointF(su / kGlyphSize, sv / kGlyphSize))) {
            // judged on the plain colour, so a mark on a patterned ball is one even tone
            const Rgb plain = ToRgb(look.base);
            const double luma = 0.3 * plain.r + 0.59 * plain.g + 0.11 * plain.b;
            const double strength = look.pattern == BallPattern::Plain ? 0.75 : 0.9;
            base = luma > 0.5 ? Lerp(plain, {0.04, 0.04, 0.06}, strength) : Lerp(plain, {1, 1, 1}, strength);
        }
    }
    return base;
}

// Lit sphere colour at unit-disc point (u, v).
Rgb Shade(Rgb albedo, double u, double v) {
    const double rr = std::min(u * u + v * v, 0.999);
    const double z = std::sqrt(1 - rr);
    static const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double diff = std::max(0.0, (u * lx + v * ly + z * lz) / ln);
    // specular: reflect the light about the normal, look along +z
    const double nDotL = (u * lx + v * ly + z * lz) / ln;
    const double rz = 2 * nDotL * z - lz / ln;
    const double specular = std::pow(std::max(0.0, rz), 24) * 0.75;
    const double rim = 0.15 * std::pow(1 - z, 2);  // a touch of reflected light at the edge
    const double k = 0.18 + 0.92 * diff + rim;
    return {std::min(1.0, albedo.r * k + specular), std::min(1.0, albedo.g * k + specular),
            std::min(1.0, albedo.b * k + specular)};
}

// The third look: a cut gem. The disc is cut into facets (a round table in
// the middle, eight crown facets round it, sixteen at the girdle), each lit
// as one flat face, with a light rim and the colour's mark frosted into the table.
Rgb GemShade(int colour, double u, double v, const QPainterPath* glyphPath) {
    const Rgb base = ToRgb(kLooks[static_cast<std::size_t>(colour)].base);
    const double r = std::min(std::hypot(u, v), 0.999);
    const double a = std::atan2(v, u);
    double nx = 0, ny = 0, nz = 1;
    int facet = 0;
    if (r > 0.46) {
        const int sectors = r > 0.8 ? 16 : 8;
        const double tilt = r > 0.8 ? 1.05 : 0.55;
        const double step = 2 * kPi / sectors;
        facet = static_cast<int>(std::floor((a + kPi) / step));
        const double mid = -kPi + (facet + 0.5) * step;
        nx = std::sin(tilt) * std::cos(mid);
        ny = std::sin(tilt) * std::sin(mid);
        nz = std::cos(tilt);
    }
    static const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double nDotL = (nx * lx + ny * ly + nz * lz) / ln;
    const double diff = std::max(0.0, nDotL);
    const double rz = 2 * nDotL * nz - lz / ln;
    const double specular = std::pow(std::max(0.0, rz), 10) * 0.85;
    // neighbouring facets catch the light a little differently
    const double sparkle = facet % 2 == 0 ? 1.0 : 0.86;
    const double k = (0.30 + 0.85 * diff) * sparkle;
    Rgb c{base.r * k + specular, base.g * k + specular, base.b * k + specular};
    // light comes through the stone and gathers at the far side
    const double caustic = std::exp(-((u - 0.35) * (u - 0.35) + (v - 0.42) * (v - 0.42)) * 9) * 0.45;
    c = Lerp(c, Lerp(base, {1, 1, 1}, 0.5), caustic);
    if (glyphPath != nullptr) {
        constexpr double kGlyphSize = 0.4;  // about the table
        if (glyphPath->contains(QPointF(u / kGlyphSize, v / kGlyphSize))) {
            const double luma = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
            c = luma > 0.5 ? Lerp(base, {0.05, 0.05, 0.08}, 0.8) : Lerp(base, {1, 1, 1}, 0.8);
        }
    }
    if (r > 0.93) c = Lerp(c, {1, 1, 1}, 0.35);  // the polished girdle
    return {std::min(1.0, c.r), std::min(1.0, c.g), std::min(1.0, c.b)};
}

// The second look: flat colours that differ for eyes that mix up hues, each
// with a large bold mark, a white rim and a black ring inside it.
const std::array<QColor, 8> kFlatColours = {{
    QColor(0, 170, 110),
    QColor(255, 140, 205),
    QColor(215, 95, 0),
    QColor(20, 90, 230),
    QColor(250, 225, 40),
    QColor(205, 205, 205),
    QColor(90, 185, 240),
    QColor(150, 50, 205),
}};

Rgb FlatSurface(int colour, double u, double v, const QPainterPath* glyphPath) {
    const double r = std::hypot(u, v);
    if (r > 0.87) return {0.95, 0.95, 0.95};
    if (r > 0.78) return {0, 0, 0};
    const Rgb base = ToRgb(kFlatColours[static_cast<std::size_t>(colour)]);
    constexpr double kGlyphSize = 0.56;
    if (glyphPath != nullptr && glyphPath->contains(QPointF(u / kGlyphSize, v / kGlyphSize))) {
        const double luma = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
        return luma > 0.5 ? Rgb{0.02, 0.02, 0.02} : Rgb{1, 1, 1};
    }
    return base;
}

// The first look: shaded glossy balls (the grey-violet one marbled, the
// violet one swirled).
Rgb FirstSurface(int colour, double u, double v, const QPainterPath* glyphPath) {
    return Shade(Albedo(colour, u, v, glyphPath != nullptr, 0, glyphPath), u, v);
}

// How a look of assets/looks.h paints its sheet and its key of ball colours.
struct LookPainter {
    // The lit surface of a ball of colour `colour` (0 to 7) at unit-disc point
    // (u, v); the colour's mark only where `glyphPath` is given.
    Rgb (*surface)(int colour, double u, double v, const QPainterPath* glyphPath);
    // How its balls go in the sheet's five vanish steps: each colour its own
    // way (star, ring, tiles, spiral), or shrinking whole with the mark on it.
    bool shrinksAway;
};

// The painter of every ball look: a new look adds its case here.
LookPainter PainterOf(BallLook look) {
    switch (look) {
        case BallLook::First: return {FirstSurface, false};
        case BallLook::Flat: return {FlatSurface, true};
        case BallLook::Glass: return {GemShade, false};
    }
    throw std::logic_error("a ball look without a painter");
}

// The surface of a ball of `look` at unit-disc point (u, v), lit; the mark
// only where `glyphPath` is given.
Rgb Surface(BallLook look, int colour, double u, double v, const QPainterPath* glyphPath) {
    return PainterOf(look).surface(colour, u, v, glyphPath);
}

// Renders a cell-sized or any-sized area by supersampling. `sample` answers,
// for a point, whether it is covered and with which colour.
using Sampler = std::function<bool(double x, double y, Rgb* colour)>;

// The picture's whole area in the design's pixels.
QRect DesignRect(const QImage& image) {
    const double s = DrawScale();
    return QRect(0, 0, static_cast<int>(std::ceil(image.width() / s - 1e-6)),
                 static_cast<int>(std::ceil(image.height() / s - 1e-6)));
}

// `area` and the sampled points are in the design's pixels; the picture's
// pixels that cover `area` at the draw scale are rendered.
void Render(QImage& image, QRect area, const Sampler& sample) {
    const double s = DrawScale();
    const QRect pixels =
        (s == 1.0 ? area : QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s).toAlignedRect()) &
        image.rect();
    for (int py = pixels.top(); py <= pixels.bottom(); ++py) {
        for (int px = pixels.left(); px <= pixels.right(); ++px) {
            double r = 0, g = 0, b = 0;
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / s, y = (py + (sy + 0.5) / kSamples) / s;
                    Rgb c{};
                    if (sample(x, y, &c)) {
                        r += c.r, g += c.g, b += c.b;
                        ++hits;
                    }
                }
            }
            if (hits == 0) continue;
            constexpr double n = kSamples * kSamples;
            const double cover = hits / n;
            const QColor under = image.pixelColor(px, py);
            auto blend = [&](double sum, int old) {
                return static_cast<int>(std::lround(std::clamp(sum / n * 255 + old * (1 - cover), 0.0, 255.0)));
            };
            QColor out(blend(r, under.red()), blend(g, under.green()), blend(b, under.blue()));
            if (image.hasAlphaChannel()) {
                out.setAlpha(static_cast<int>(std::lround(255 * (cover + under.alphaF() * (1 - cover)))));
                // colour of a partly covered pixel over transparency: keep it unpremultiplied
                if (under.alpha() == 0) {
                    out = QColor(static_cast<int>(std::lround(r / hits * 255)),
                                 static_cast<int>(std::lround(g / hits * 255)),
                                 static_cast<int>(std::lround(b / hits * 255)), out.alpha());
                }
            }
            image.setPixelColor(px, py, out);
        }
    }
}

Rgb Glow(Rgb c, double t) { return Lerp(c, Lerp(c, {1, 1, 1}, 0.55), t); }

// The sample of vanish step `step` (1..5) of colour `colour`, in cell coordinates.
Sampler VanishSampler(BallLook ballLook, int colour, int step) {
    const Look& look = kLooks[static_cast<std::size_t>(colour)];
    const double cx = kCell / 2.0, cy = kCell / 2.0;
    const double glow = 0.12 * step;
    switch (look.vanish) {
        case Vanish::Star: {
            const double radius = 15.5 * (1 - 0.13 * step);
            const double inner = 0.72 - 0.08 * step;
            const double twist = 0.22 * step;
            const int points = look.points;
            return [=](double x, double y, Rgb* out) {
                const double u = (x - cx) / radius, v = (y - cy) / radius;
                const double r = std::hypot(u, v);
                const double a = std::atan2(v, u) + kPi / 2 + twist;
                double frac = a / (2 * kPi / points);
                frac -= std::floor(frac);
                const double tip = 1 - std::abs(frac - 0.5) * 2;  // 1 at a tip, 0 between tips
                const double edge = inner + (1 - inner) * std::pow(1 - tip, 1.6);
                if (r > edge) return false;
                *out = Glow(Surface(ballLook, colour, u, v, nullptr), glow);
                return true;
            };
        }
        case Vanish::Ring: {
            static const double outer[] = {15.0, 14.0, 12.5, 11.0, 9.0};
            static const double thick[] = {8.0, 6.0, 4.5, 3.0, 2.0};
            const double ro = outer[step - 1], ri = ro - thick[step - 1];
            return [=](double x, double y, Rgb* out) {
                const double r = std::hypot(x - cx, y - cy);
                if (r > ro || r < ri) return false;
                // shade the band as a tube: bright along its middle line
                const double across = (r - (ro + ri) / 2) / ((ro - ri) / 2);
                const double u = (x - cx) / ro * 0.7, v = (y - cy) / ro * 0.7;
                Rgb c = Surface(ballLook, colour, u, v, nullptr);
                const double tube = 0.65 + 0.45 * (1 - across * across);
                c = {std::min(1.0, c.r * tube), std::min(1.0, c.g * tube), std::min(1.0, c.b * tube)};
                *out = Glow(c, glow);
                return true;
            };
        }
        case Vanish::Spiral: {
            const double radius = 15.0 - 1.8 * step;
            const double width = 0.34 - 0.035 * step;  // share of the turn each arm covers
            const double spin = 0.7 * step;
            const int arms = look.points;
            return [=](double x, double y, Rgb* out) {
                const double dx = x - cx, dy = y - cy;
                const double r = std::hypot(dx, dy);
                if (r > radius) return false;
                const double phase = std::atan2(dy, dx) - r * 0.38 - spin;
                double frac = phase * arms / (2 * kPi);
                frac -= std::floor(frac);
                // arms thin out towards their tips
                const double w = width * (1.0 - 0.55 * r / radius);
                if (std::abs(frac - 0.5) > w && r > 2.2) return false;
                const double u = dx / 15.5, v = dy / 15.5;
                *out = Glow(Surface(ballLook, colour, u, v, nullptr), glow + 0.1);
                return true;
            };
        }
        case Vanish::Squares: {
            return [=](double x, double y, Rgb* out) {
                // the ball splits into 4 x 4 tiles that drift apart, shrink and go out
                constexpr double kTile = 4.0;
                const double size = kTile - 0.5 * step;
                const double pull = 1 - 0.12 * step;
                for (int ty = 0; ty < 8; ++ty) {
                    for (int tx = 0; tx < 8; ++tx) {
                        const double ox = cx - 16 + kTile * tx + 2, oy = cy - 16 + kTile * ty + 2;  // tile centre
                        if (std::hypot(ox - cx, oy - cy) > 14.5) continue;
                        const double keep = Hash(tx * 7 + colour, ty * 13 + 5);
                        if (keep < 0.14 * step) continue;
                        const double angle = Hash(tx + 40, ty + 17 * colour) * 2 * kPi;
                        const double drift = 0.8 * step;
                        const double px = cx + (ox - cx) * pull + drift * std::cos(angle);
                        const double py = cy + (oy - cy) * pull + drift * std::sin(angle);
                        if (std::abs(x - px) <= size / 2 && std::abs(y - py) <= size / 2) {
                            const double u = (ox - cx) / 15.5, v = (oy - cy) / 15.5;
                            *out = Glow(Surface(ballLook, colour, u, v, nullptr), glow);
                            return true;
                        }
                    }
                }
                return false;
            };
        }
    }
    return [](double, double, Rgb*) { return false; };
}

}  // namespace

QColor BallBase(int colour) { return kLooks.at(static_cast<std::size_t>(colour)).base; }

namespace {

// Renders the disc of `radius` around `centre`: `surface` gives the colour at
// (u, v), the point in units of the radius from the centre.
template <typename Surface>
void RenderDisc(QImage& image, QPointF centre, double radius, Surface surface) {
    const QRect area = QRectF(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2, 2 * radius + 2)
                           .toAlignedRect()
                           .intersected(DesignRect(image));
    Render(image, area, [&](double x, double y, Rgb* out) {
        const double u = (x - centre.x()) / radius, v = (y - centre.y()) / radius;
        if (u * u + v * v > 1) return false;
        *out = surface(u, v);
        return true;
    });
}

}  // namespace

void PaintBall(QImage& image, QPointF centre, double radius, int colour, bool glyph, double turn) {
    const QPainterPath path = GlyphPath(kLooks[static_cast<std::size_t>(colour)].glyph);
    RenderDisc(image, centre, radius,
               [&](double u, double v) { return Shade(Albedo(colour, u, v, glyph, turn, &path), u, v); });
}

void PaintLookBall(QImage& image, QPointF centre, double radius, int colour, BallLook look) {
    const QPainterPath path = GlyphPath(kLooks[static_cast<std::size_t>(colour)].glyph);
    RenderDisc(image, centre, radius, [&](double u, double v) { return Surface(look, colour, u, v, &path); });
}

void PaintBeachBall(QImage& image, QPointF centre, double radius, double turn) {
    const QRect area = QRectF(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2, 2 * radius + 2)
                           .toAlignedRect()
                           .intersected(DesignRect(image));
    Render(image, area, [&](double x, double y, Rgb* out) {
        const double u = (x - centre.x()) / radius, v = (y - centre.y()) / radius;
        const double rr = u * u + v * v;
        if (rr > 1.0) return false;
        Rgb c{};
        {
            // the coloured segments turn with the ball
            const double cs = std::cos(turn), sn = std::sin(turn);
            const double su = u * cs + v * sn, sv = -u * sn + v * cs;
            static const std::array<QColor, 4> segments = {kLooks[0].base, kLooks[1].base, kLooks[3].base,
                                                           kLooks[4].base};
            const double a = std::atan2(sv, su) + kPi;
            const auto index = static_cast<std::size_t>(std::floor(a / (kPi / 2))) % 4;
            c = ToRgb(segments[index]);
            if (std::hypot(su, sv) < 0.22) c = {0.95, 0.95, 0.95};
        }
        c = Shade(c, u, v);
        // a dark outline keeps the cursor visible on black and on green
        if (rr > 0.86) c = Lerp(c, {0, 0, 0}, 0.8);
        *out = c;
        return true;
    });
}

QImage MakeBallSheet(BallLook look) {
    QImage sheet(Scaled(kCell) * 8, Scaled(kCell) * 6, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int colour = 0; colour < 8; ++colour) {
        const QRect cell0(colour * kCell, 0, kCell, kCell);
        PaintLookBall(sheet, QPointF(cell0.x() + kCell / 2.0, kCell / 2.0), 15.5, colour, look);
        for (int step = 1; step <= 5; ++step) {
            const QRect cell(colour * kCell, step * kCell, kCell, kCell);
            if (PainterOf(look).shrinksAway) {
                // the ball shrinks away whole, its mark still on it
                PaintLookBall(sheet, QPointF(cell.x() + kCell / 2.0, cell.y() + kCell / 2.0), 15.5 * (1 - 0.14 * step),
                              colour, look);
                continue;
            }
            const Sampler local = VanishSampler(look, colour, step);
            Render(sheet, cell, [&](double x, double y, Rgb* out) { return local(x - cell.x(), y - cell.y(), out); });
        }
    }
    return sheet;
}

QImage MakeBackdrop() {
    QImage backdrop(Scaled(600), Scaled(600), QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    return backdrop;
}

}  // namespace pelm::gen
