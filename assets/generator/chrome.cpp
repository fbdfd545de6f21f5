#include <QLinearGradient>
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

constexpr int kTitle = 22;   // title pictures (the bar itself is 23)
constexpr int kBottom = 40;  // bottom bar
constexpr int kPanel = 154;  // side panel width

// What one skin's chrome is drawn with: its colours. The words on its plates
// are painted by the window over them (ui/window/chrome_captions.h).
struct Kit {
    const Palette& pal;
};

QImage TitleMetal(const Kit& k, int w, int h, std::uint32_t seed) {
    QImage image = Filled(w, h, k.pal.window);
    FillMetalRows(image, QRect(0, 0, w, h), 0, kTitle, seed, k.pal);
    return image;
}

QImage BottomMetal(const Kit& k, int w, int h) {
    QImage image = Filled(w, h, k.pal.window);
    FillMetalRows(image, QRect(0, 0, w, h), 0, kBottom, 40, k.pal);  // one seed: the bar pieces line up
    return image;
}

// A piece of the side panel, `height` tall, that starts `panelY` rows down the panel.
QImage PanelPiece(const Kit& k, int height, int panelY, bool horizontalLines = true) {
    QImage image(Scaled(kPanel), Scaled(height), QImage::Format_RGB32);
    FillPanelGround(image, panelY, k.pal, horizontalLines);
    return image;
}

void Antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A dark plate with a green rim that sets captions off the panel's grid.
void DrawPlate(const Kit& k, QPainter& p, QRectF plate, double radius, const QColor& fill) {
    p.setPen(QPen(k.pal.plateRim, 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, radius, radius);
}

// Left end of the title bar: a small green ball as the game's badge.
QImage TitleBadge(const Kit& k) {
    QImage image = TitleMetal(k, 31, kTitle, 22);
    PaintBall(image, QPointF(15.5, 11), 7.5, 0, false);
    return image;
}

// The plate that carries the game's name.
QImage TitleCaption(const Kit& k) {
    QImage image = TitleMetal(k, 54, kTitle, 22);
    QPainter p(&image);
    ScalePainter(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(k.pal.titleEdge, 1));
    QLinearGradient face(0, 3, 0, 19);
    face.setColorAt(0, k.pal.titleTop);
    face.setColorAt(1, k.pal.titleBottom);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.5, 2.5, 51, 17), 4, 4);
    return image;
}

// A metal block with a groove, before the two buttons.
QImage TitleEnd(const Kit& k) {
    QImage image = TitleMetal(k, 10, 23, 22);
    QPainter p(&image);
    ScalePainter(p);
    p.fillRect(QRect(4, 2, 1, 18), k.pal.grooveDark);
    p.fillRect(QRect(5, 2, 1, 18), k.pal.grooveLight);
    return image;
}

// Minimise and close: small sunken buttons with a light glyph.
QImage TitleButton(const Kit& k, bool close) {
    QImage image = TitleMetal(k, 17, 23, 22);
    QPainter p(&image);
    ScalePainter(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient face(0, 3, 0, 19);
    face.setColorAt(0, close ? k.pal.closeTop : k.pal.minimiseTop);
    face.setColorAt(1, close ? k.pal.closeBottom : k.pal.minimiseBottom);
    p.setPen(QPen(k.pal.buttonEdge, 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.5, 3.5, 14, 14), 3, 3);
    p.setPen(QPen(k.pal.buttonSign, 2, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        p.drawLine(QPointF(5.5, 7.5), QPointF(11.5, 13.5));
        p.drawLine(QPointF(11.5, 7.5), QPointF(5.5, 13.5));
    } else {
        p.drawLine(QPointF(5, 13.5), QPointF(12, 13.5));
    }
    return image;
}

// The left border strip, stretched to the playfield's height.
QImage LeftBorder(const Kit& k) {
    QImage image = Filled(18, 20, k.pal.window);
    FillMetalColumns(image, QRect(0, 0, 18, 20), 17, k.pal);
    return image;
}

// Counters: four plates on the green grid, each with room for its caption
// beside the black slot that its number is written into by the window.
QImage CounterPlates(const Kit& k) {
    QImage image = PanelPiece(k, 164, 0);
    FillMetalRows(image, QRect(0, 0, kPanel, 4), 14, 22, 8, k.pal);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    const QRect holes[] = {QRect(88, 12, 45, 21), QRect(88, 52, 49, 21), QRect(88, 92, 49, 21),
                           QRect(88, 132, 49, 21)};
    for (const QRect& slot : holes) {
        // a plate behind each pair
        DrawPlate(k, p, QRectF(7.5, slot.top() - 6.5, 139, slot.height() + 13), 5, k.pal.plateFill);
        DrawSunkenFrame(p, slot, k.pal);
    }
    return image;
}

// A strip with the eight balls: also a key to the colours and their marks.
QImage BallKey(const Kit& k, BallLook look) {
    QImage image = PanelPiece(k, 42, 164);
    {
        QPainter p(&image);
        ScalePainter(p);
        Antialias(p);
        DrawPlate(k, p, QRectF(7.5, 4.5, 139, 33), 6, k.pal.keyPlateFill);
    }
    for (int colour = 0; colour < 8; ++colour) {
        PaintLookBall(image, QPointF(17 + colour * 17.1, 21), 8, colour, look);
    }
    return image;
}

// A thin filler, stretched a pixel taller: vertical grid lines only.
QImage PanelFiller(const Kit& k) { return PanelPiece(k, 5, 206, false); }

// A riveted metal rail across the panel.
QImage PanelRail(const Kit& k) {
    QImage image = PanelPiece(k, 25, 212);
    FillMetalRows(image, QRect(0, 6, kPanel, 13), 0, 13, 15, k.pal);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    p.setPen(k.pal.railDark);
    p.drawLine(12, 12, 141, 12);
    p.setPen(k.pal.railLight);
    p.drawLine(12, 13, 141, 13);
    DrawRivet(p, 6.5, 12.5, 3.5, k.pal);
    DrawRivet(p, 147.5, 12.5, 3.5, k.pal);
    return image;
}

// The plate over the black well of the preview, with room at its top for the
// caption "Следующая фигура".
QImage NextFigure(const Kit& k) {
    QImage image = PanelPiece(k, 222, 237);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    const QRect well(60, 83, 33, 109);  // where the preview sits, in this picture
    DrawPlate(k, p, QRectF(7.5, 10.5, 139, 202), 8, k.pal.plateFill);
    // little arrows pointing down at the well
    p.setPen(Qt::NoPen);
    p.setBrush(k.pal.arrow);
    for (double x : {44.0, 110.0}) {
        p.drawPath(ClosedPath({{x - 6, 118}, {x + 6, 118}, {x, 130}}));
        p.drawRect(QRectF(x - 2, 104, 4, 14));
    }
    DrawSunkenFrame(p, well, k.pal);
    return image;
}

// The foot of the side panel.
QImage PanelFoot(const Kit& k) {
    QImage image = PanelPiece(k, 36, 459);
    FillMetalRows(image, QRect(0, 22, kPanel, 14), 0, 14, 10, k.pal);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    DrawRivet(p, 10.5, 29, 3.5, k.pal);
    DrawRivet(p, 143.5, 29, 3.5, k.pal);
    return image;
}

QImage BottomLeftEnd(const Kit& k) {
    QImage image = BottomMetal(k, 19, kBottom);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    DrawRivet(p, 9.5, 20, 4, k.pal);
    return image;
}

QImage BottomFiller(const Kit& k) { return BottomMetal(k, 4, kBottom); }

QImage BottomNameplate(const Kit& k) {
    QImage image = BottomMetal(k, kPanel, kBottom);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    p.setPen(QPen(k.pal.nameplateEdge, 1));
    p.setBrush(k.pal.nameplateFill);
    p.drawRoundedRect(QRectF(14.5, 8.5, 118, 21), 5, 5);
    DrawRivet(p, 143.5, 19.5, 4, k.pal);
    return image;
}

// A button of the bottom bar: bare metal above for its label, its sign below.
QImage BarButton(const Kit& k, int width, const std::function<void(QPainter&, QPointF)>& sign) {
    QImage image = BottomMetal(k, width, 36);
    QPainter p(&image);
    ScalePainter(p);
    Antialias(p);
    sign(p, QPointF(width / 2.0, 24.5));
    return image;
}

QImage Lamp(const Kit& k, int width, bool green) {
    return BarButton(k, width, [&k, green](QPainter& p, QPointF c) {
        p.setPen(QPen(k.pal.lampRim, 1));
        p.setBrush(k.pal.lampHousing);
        p.drawEllipse(c, 9, 9);
        QRadialGradient glass(c - QPointF(2.5, 2.5), 9);
        glass.setColorAt(0, green ? QColor(210, 255, 200) : QColor(255, 210, 200));
        glass.setColorAt(0.4, green ? QColor(40, 230, 40) : QColor(235, 40, 30));
        glass.setColorAt(1, green ? QColor(0, 90, 0) : QColor(100, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawEllipse(c, 7.5, 7.5);
    });
}

void RoundKey(const Kit& k, QPainter& p, QPointF c) {
    QLinearGradient face(c.x(), c.y() - 9, c.x(), c.y() + 9);
    face.setColorAt(0, k.pal.keyTop);
    face.setColorAt(1, k.pal.keyBottom);
    p.setPen(QPen(k.pal.keyEdge, 1));
    p.setBrush(face);
    p.drawEllipse(c, 9, 9);
}

QImage PauseButton(const Kit& k) {
    return BarButton(k, Entry(ChromePicture::PauseButton).width, [&k](QPainter& p, QPointF c) {
        RoundKey(k, p, c);
        p.setPen(Qt::NoPen);
        p.setBrush(k.pal.keySign);
        p.drawRect(QRectF(c.x() - 4, c.y() - 4.5, 3, 9));
        p.drawRect(QRectF(c.x() + 1, c.y() - 4.5, 3, 9));
    });
}

QImage OptionsButton(const Kit& k) {
    return BarButton(k, Entry(ChromePicture::OptionsButton).width, [&k](QPainter& p, QPointF c) {
        RoundKey(k, p, c);
        QPainterPath gear;
        constexpr int kTeeth = 8;
        for (int i = 0; i < kTeeth * 4; ++i) {
            const double a = i * 2 * std::numbers::pi / (kTeeth * 4);
            const double r = (i % 4 == 0 || i % 4 == 1) ? 6.5 : 4.8;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
        }
        gear.closeSubpath();
        gear.addEllipse(c, 2, 2);
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        p.setBrush(k.pal.keySign);
        p.drawPath(gear);
    });
}

QImage HelpButton(const Kit& k) {
    return BarButton(k, Entry(ChromePicture::HelpButton).width, [&k](QPainter& p, QPointF c) {
        RoundKey(k, p, c);
        p.setFont(UiFont(14, true));
        p.setPen(k.pal.keySign);
        p.drawText(QRectF(c.x() - 9, c.y() - 9, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    });
}

}  // namespace

QImage DrawWindowPiece(ChromePicture picture, Skin skin) {
    const Kit k{PaletteOf(skin)};
    switch (picture) {
        case ChromePicture::TitleBadge: return TitleBadge(k);
        case ChromePicture::TitleFiller: return TitleMetal(k, 100, kTitle, 22);
        case ChromePicture::TitleCaption: return TitleCaption(k);
        case ChromePicture::TitleEnd: return TitleEnd(k);
        case ChromePicture::MinimiseButton: return TitleButton(k, false);
        case ChromePicture::CloseButton: return TitleButton(k, true);
        case ChromePicture::LeftBorder: return LeftBorder(k);
        case ChromePicture::CounterPlates: return CounterPlates(k);
        case ChromePicture::BallKey: return BallKey(k, BallLook::First);
        case ChromePicture::PanelFiller: return PanelFiller(k);
        case ChromePicture::PanelRail: return PanelRail(k);
        case ChromePicture::NextFigure: return NextFigure(k);
        case ChromePicture::PanelFoot: return PanelFoot(k);
        case ChromePicture::BottomLeftEnd: return BottomLeftEnd(k);
        case ChromePicture::BottomFiller: return BottomFiller(k);
        case ChromePicture::BottomNameplate: return BottomNameplate(k);
        // the button shows the green lamp until the game is paused
        case ChromePicture::GameButton:
        case ChromePicture::LampGreen: return Lamp(k, Entry(ChromePicture::GameButton).width, true);
        case ChromePicture::LampRed: return Lamp(k, Entry(ChromePicture::GameButton).width, false);
        case ChromePicture::PauseButton: return PauseButton(k);
        case ChromePicture::OptionsButton: return OptionsButton(k);
        case ChromePicture::HelpButton: return HelpButton(k);
        default: break;
    }
    throw std::logic_error("no window piece is drawn for \"" + std::string(Entry(picture).role) + "\"");
}

QImage MakeBallKey(BallLook look, Skin skin) {
    return BallKey(Kit{PaletteOf(skin)}, look);
}

}  // namespace pelm::gen
