/*
 * Draws the menus' icons and the program icon from fixed shapes in code. DrawMenuIcon takes the
 * skin's palette and picks a drawing function, which Icon runs on a fresh picture of the menu
 * column's colour; NewGame prepares its own picture, because PaintBall takes the image and not a
 * painter. The skin changes only that ground, as the colours of the signs are fixed here.
 * Coordinates are picture pixels, with no call to ScalePainter, so the shapes fit a draw scale of
 * 1.
 */
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "assets/generator/draw_kit.h"
#include "assets/generator/makers.h"

namespace pelm::gen {
namespace {

constexpr double kPi = std::numbers::pi;
const QColor kInk(245, 250, 240);
const QColor kDark(10, 40, 10);

// A 16 x 16 icon on the menus' green icon column.
QImage Icon(const Palette& palette, const std::function<void(QPainter&)>& draw) {
    QImage image = Filled(16, 16, palette.menuColumn);
    // Each icon gets a new painter, so a pen or brush left set by one drawing function can't leak
    // into the next icon.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    return image;
}

QImage NewGame(const Palette& palette) {
    QImage image = Filled(16, 16, palette.menuColumn);
    // The ball goes on before a painter is opened on the same image, and the sparkle then lies
    // over it.
    PaintBall(image, QPointF(7, 9), 6, 4, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // a sparkle: something fresh
    p.setPen(QPen(QColor(255, 255, 210), 1.2));
    // The arms cross at (13, 3.5). Their nearest ends are about 6.3 and 6.5 pixels from the ball's
    // centre, just beyond its radius of 6, so the sparkle barely grazes it.
    p.drawLine(QPointF(13, 0.5), QPointF(13, 6.5));
    p.drawLine(QPointF(10, 3.5), QPointF(16, 3.5));
    return image;
}

void Folder(QPainter& p) {
    // Outlines in these icons mostly run on half pixels: a 1 pixel pen centred on 1.5 fills the
    // pixel from 1 to 2, where one centred on 2 would smear over two pixels.
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPath(ClosedPath({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));  // back
    p.setBrush(QColor(255, 228, 140));
    p.drawPath(ClosedPath({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));  // front
}

void Disk(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(50, 90, 200));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(QColor(235, 240, 245));
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(30, 40, 60));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    // The notch has no outline and repeats the body's blue, so it looks like a hole through the
    // light plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 200));
    p.drawRect(QRectF(9, 2.5, 1.5, 3));
}

void SaveAs(QPainter& p) {
    // Disk leaves the painter without a pen, so the outline has to be set again before the pencil
    // is drawn.
    Disk(p);
    // a pencil across the corner
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(250, 210, 60));
    p.drawPath(ClosedPath({{15.5, 6}, {8.5, 13}, {7, 15.5}, {9.5, 14.5}, {16.5, 7.5}}));
}

void Exit(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(150, 95, 45));
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
    // The round cap adds half the pen's width, so the arrow's tip at x = 15 ends at 16, right on
    // the picture's edge.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9.5, 8), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
}

void Speaker(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(kInk);
    p.drawPath(ClosedPath({{1.5, 5.5}, {4.5, 5.5}, {8.5, 1.5}, {8.5, 14.5}, {4.5, 10.5}, {1.5, 10.5}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // starts at -50 and spans 100 degrees, so it bulges to the right, away from the speaker.
    p.drawArc(QRectF(6, 4, 6, 8), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5, 1.5, 10, 13), -55 * 16, 110 * 16);
}

void Note(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(4, 12.5), 2.8, 2.2);
    p.drawEllipse(QPointF(12, 11), 2.8, 2.2);
    p.setPen(QPen(kInk, 1.4));
    // Each stem stands just inside the right edge of its head (6.5 against 4 + 2.8 = 6.8), so the
    // two join without a gap.
    p.drawLine(QPointF(6.5, 12.5), QPointF(6.5, 2.5));
    p.drawLine(QPointF(14.5, 11), QPointF(14.5, 1));
    p.setPen(QPen(kInk, 2.4));
    p.drawLine(QPointF(6.5, 3), QPointF(14.5, 1.5));
}

void Cup(QPainter& p) {
    const QColor gold(245, 200, 50);
    p.setPen(QPen(kDark, 1));
    p.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(3.5, 1.5);
    bowl.lineTo(12.5, 1.5);
    bowl.cubicTo(12.5, 7, 10.5, 9.5, 8, 9.5);
    // The second curve ends where the path began, which closes the bowl's outline without a
    // closing call.
    bowl.cubicTo(5.5, 9.5, 3.5, 7, 3.5, 1.5);
    p.drawPath(bowl);
    p.drawRect(QRectF(7, 9.5, 2, 3));
    p.drawRect(QRectF(4.5, 12.5, 7, 2.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.3));
    // The handles are the outer halves of two ellipses, mirrored about x = 8: the left one runs
    // from 90 to 270 degrees, the right one from -90 to 90.
    p.drawArc(QRectF(0.8, 2.5, 4, 4.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(11.2, 2.5, 4, 4.5), -90 * 16, 180 * 16);
}

void Book(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(200, 60, 50));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(QRectF(4.5, 1.5, 9, 11));
    p.setFont(UiFont(10, true));
    p.setPen(QColor(30, 60, 160));
    p.drawText(QRectF(4.5, 1.5, 9, 11), Qt::AlignCenter, QStringLiteral("?"));
}

void About(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(60, 110, 220));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
    p.drawRect(QRectF(7, 6.8, 2, 5.7));
}

void Globe(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    QRadialGradient sea(QPointF(6, 6), 9);
    sea.setColorAt(0, QColor(140, 200, 255));
    sea.setColorAt(1, QColor(30, 80, 190));
    p.setBrush(sea);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255), 0.8));
    // The narrow ellipse has the globe's own height of 6.8, so this meridian meets the outline at
    // both poles.
    p.drawEllipse(QPointF(8, 8), 3, 6.8);
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(8, 1.2), QPointF(8, 14.8));
}

}  // namespace

// The program icon: three balls of the game on a framed green tile.
QImage MakeAppIcon() {
    // The window colour stays visible outside the tile's rounded corners.
    QImage image = Filled(64, 64, PaletteOf(Skin::Main).window);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        QRadialGradient tile(QPointF(24, 20), 50);
        tile.setColorAt(0, QColor(0, 110, 20));
        tile.setColorAt(1, QColor(0, 36, 0));
        p.setPen(QPen(QColor(170, 190, 168), 3));
        p.setBrush(tile);
        // The 3 pixel pen reaches 1.5 beyond the rectangle, so the frame spans 1 to 63 and leaves
        // a pixel free on each side.
        p.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 11, 11);
    }
    // The painter's block has ended by now, so PaintBall has the image to itself. The centres are
    // about 24 pixels apart, less than two radii (27), so each later ball covers a little of the
    // earlier ones and their order shows.
    PaintBall(image, QPointF(20.5, 42.5), 13.5, 0, true);
    PaintBall(image, QPointF(44, 42.5), 13.5, 3, true);
    PaintBall(image, QPointF(32, 21.5), 13.5, 1, true);
    return image;
}

QImage DrawMenuIcon(ChromePicture picture, Skin skin) {
    const Palette& palette = PaletteOf(skin);
    switch (picture) {
        case ChromePicture::MenuNewGame: return NewGame(palette);
        case ChromePicture::MenuOpen: return Icon(palette, Folder);
        case ChromePicture::MenuSave: return Icon(palette, Disk);
        case ChromePicture::MenuSaveAs: return Icon(palette, SaveAs);
        case ChromePicture::MenuExit: return Icon(palette, Exit);
        case ChromePicture::MenuSound: return Icon(palette, Speaker);
        case ChromePicture::MenuMusic: return Icon(palette, Note);
        case ChromePicture::MenuRecords: return Icon(palette, Cup);
        case ChromePicture::MenuContents: return Icon(palette, Book);
        case ChromePicture::MenuAbout: return Icon(palette, About);
        case ChromePicture::MenuWebsite: return Icon(palette, Globe);
        // With a default the compiler doesn't warn of a new menu entry that has no case here; it
        // shows up when the generator runs, as the exception below.
        default: break;
    }
    throw std::logic_error("no menu icon is drawn for \"" + std::string(Entry(picture).role) + "\"");
}

}  // namespace pelm::gen
