// The program icon for the desktop: PNGs with transparency at every size the
// icon theme asks for, and an SVG for the scalable folder. The drawing is the
// 64 x 64 icon's: a rounded dark-green tile with three balls on it.
#include <QBuffer>
#include <QPainter>
#include <QRadialGradient>

#include <stdexcept>
#include <string>

#include "assets/generator/draw_kit.h"
#include "assets/generator/makers.h"

namespace pelm::gen {
namespace {

const QColor kRim(170, 190, 168);

struct IconBall {
    double x, y;
    int colour;
};
constexpr double kBallRadius = 13.5;
constexpr IconBall kBalls[] = {{20.5, 42.5, 0}, {44, 42.5, 3}, {32, 21.5, 1}};

}  // namespace

QByteArray EncodeAppIconPng(int size) {
    const double scale = size / 64.0;
    // The rim's colour under the tile's edge, so the edge pixels that the
    // alpha keeps carry no colour from outside the tile.
    QImage image = Filled(size, size, kRim);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        QRadialGradient tile(QPointF(24, 20), 50);
        tile.setColorAt(0, QColor(0, 110, 20));
        tile.setColorAt(1, QColor(0, 36, 0));
        p.setPen(QPen(kRim, 3));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 11, 11);
    }
    // Glyphs blur into grey below 32 pixels: the small icons show plain balls.
    for (const IconBall& ball : kBalls)
        PaintBall(image, QPointF(ball.x * scale, ball.y * scale), kBallRadius * scale, ball.colour, size >= 32);

    QImage alpha(size, size, QImage::Format_Alpha8);
    alpha.fill(Qt::transparent);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(1, 1, 62, 62), 12.5, 12.5);  // the rim's outer edge
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setAlphaChannel(alpha);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", 9))
        throw std::runtime_error("cannot encode the " + std::to_string(size) + " px icon");
    return bytes;
}

QByteArray MakeAppIconSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <defs>\n"
        "    <radialGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" cx=\"24\" cy=\"20\" r=\"50\">\n"
        "      <stop offset=\"0\" stop-color=\"#006e14\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#002400\"/>\n"
        "    </radialGradient>\n");
    // Lit from the upper left, as the drawn balls are.
    for (const IconBall& ball : kBalls) {
        const QColor base = BallBase(ball.colour);
        svg += QStringLiteral(
                   "    <radialGradient id=\"ball%1\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" fx=\"0.32\" fy=\"0.28\">\n"
                   "      <stop offset=\"0\" stop-color=\"#ffffff\"/>\n"
                   "      <stop offset=\"0.25\" stop-color=\"%2\"/>\n"
                   "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                   "    </radialGradient>\n")
                   .arg(ball.colour)
                   .arg(base.name(), base.darker(330).name());
    }
    svg += QStringLiteral(
        "  </defs>\n"
        "  <rect x=\"2.5\" y=\"2.5\" width=\"59\" height=\"59\" rx=\"11\" ry=\"11\" fill=\"url(#tile)\" "
        "stroke=\"#aabea8\" stroke-width=\"3\"/>\n");
    for (const IconBall& ball : kBalls) {
        svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#ball%4)\"/>\n")
                   .arg(ball.x)
                   .arg(ball.y)
                   .arg(kBallRadius)
                   .arg(ball.colour);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace pelm::gen
