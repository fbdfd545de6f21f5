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

QImage TitleMetal(int w, int h, std::uint32_t seed) {
  QImage image = Filled(w, h, kWindowGreen);
  FillMetalRows(image, image.rect(), 0, kTitle, seed);
  return image;
}

QImage BottomMetal(int w, int h) {
  QImage image = Filled(w, h, kWindowGreen);
  FillMetalRows(image, image.rect(), 0, kBottom, 40);  // one seed: the bar pieces line up
  return image;
}

// A piece of the side panel, `height` tall, that starts `panelY` rows down the panel.
QImage PanelPiece(int height, int panelY, bool horizontalLines = true) {
  QImage image(kPanel, height, QImage::Format_RGB32);
  FillPanelGround(image, panelY, horizontalLines);
  return image;
}

void Antialias(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A dark plate with a green rim that sets captions off the panel's grid.
void DrawPlate(QPainter& p, QRectF plate, double radius, const QColor& fill) {
  p.setPen(QPen(QColor(60, 140, 60), 1));
  p.setBrush(fill);
  p.drawRoundedRect(plate, radius, radius);
}

// Left end of the title bar: a small green ball as the game's badge.
QImage TitleBadge() {
  QImage image = TitleMetal(31, kTitle, 22);
  PaintBall(image, QPointF(15.5, 11), 7.5, 0, false);
  return image;
}

// The caption plate with the game's name.
QImage TitleCaption() {
  QImage image = TitleMetal(54, kTitle, 22);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(20, 50, 20), 1));
  QLinearGradient face(0, 3, 0, 19);
  face.setColorAt(0, QColor(0, 40, 0));
  face.setColorAt(1, QColor(0, 84, 10));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(1.5, 2.5, 51, 17), 4, 4);
  const QString name = QStringLiteral("Шарики");
  p.setFont(UiFont(FitFontSize(name, 46, 12, true), true));
  DrawEngraved(p, QRectF(1, 2, 52, 18), name, QColor(150, 255, 130), QColor(0, 20, 0));
  return image;
}

// A metal block with a groove, before the two buttons.
QImage TitleEnd() {
  QImage image = TitleMetal(10, 23, 22);
  QPainter p(&image);
  p.setPen(QColor(40, 64, 40));
  p.drawLine(4, 2, 4, 19);
  p.setPen(QColor(236, 244, 234));
  p.drawLine(5, 2, 5, 19);
  return image;
}

// Minimise and close: small sunken buttons with a light glyph.
QImage TitleButton(bool close) {
  QImage image = TitleMetal(17, 23, 22);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient face(0, 3, 0, 19);
  face.setColorAt(0, close ? QColor(200, 70, 60) : QColor(60, 150, 60));
  face.setColorAt(1, close ? QColor(110, 20, 20) : QColor(10, 70, 10));
  p.setPen(QPen(QColor(20, 36, 20), 1));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(1.5, 3.5, 14, 14), 3, 3);
  p.setPen(QPen(QColor(245, 250, 240), 2, Qt::SolidLine, Qt::RoundCap));
  if (close) {
    p.drawLine(QPointF(5.5, 7.5), QPointF(11.5, 13.5));
    p.drawLine(QPointF(11.5, 7.5), QPointF(5.5, 13.5));
  } else {
    p.drawLine(QPointF(5, 13.5), QPointF(12, 13.5));
  }
  return image;
}

// The left border strip, stretched to the playfield's height.
QImage LeftBorder() {
  QImage image = Filled(18, 20, kWindowGreen);
  FillMetalColumns(image, image.rect(), 17);
  return image;
}

// Counters: four captions on the green grid, each beside the black slot that
// its number is written into by the window.
QImage CounterPlates() {
  QImage image = PanelPiece(164, 0);
  FillMetalRows(image, QRect(0, 0, kPanel, 4), 14, 22, 8);
  QPainter p(&image);
  Antialias(p);
  struct Counter {
    const char* caption;
    QRect slot;
  };
  const Counter counters[] = {{"Рекорд", QRect(88, 12, 45, 21)},
                              {"Уровень", QRect(88, 52, 49, 21)},
                              {"Бомбы", QRect(88, 92, 49, 21)},
                              {"Очки", QRect(88, 132, 49, 21)}};
  double size = 13;
  for (const Counter& c : counters) size = std::min(size, FitFontSize(QString::fromUtf8(c.caption), 74, 13, true));
  p.setFont(UiFont(size, true));
  for (const Counter& c : counters) {
    // a plate behind each pair
    DrawPlate(p, QRectF(7.5, c.slot.top() - 6.5, 139, c.slot.height() + 13), 5, QColor(0, 30, 0, 200));
    DrawEngraved(p, QRectF(9, c.slot.top(), 76, c.slot.height()), QString::fromUtf8(c.caption),
                 QColor(200, 240, 190), QColor(0, 0, 0));
    DrawSunkenFrame(p, c.slot);
  }
  return image;
}

// A strip with the eight balls: also a key to the colours and their marks.
QImage BallKey() {
  QImage image = PanelPiece(42, 164);
  {
    QPainter p(&image);
    Antialias(p);
    DrawPlate(p, QRectF(7.5, 4.5, 139, 33), 6, QColor(0, 24, 0));
  }
  for (int colour = 0; colour < 8; ++colour) {
    PaintBall(image, QPointF(17 + colour * 17.1, 21), 8, colour, true);
  }
  return image;
}

// A thin filler, stretched a pixel taller: vertical grid lines only.
QImage PanelFiller() { return PanelPiece(5, 206, false); }

// A riveted metal rail across the panel.
QImage PanelRail() {
  QImage image = PanelPiece(25, 212);
  FillMetalRows(image, QRect(0, 6, kPanel, 13), 0, 13, 15);
  QPainter p(&image);
  Antialias(p);
  p.setPen(QColor(30, 50, 30));
  p.drawLine(12, 12, 141, 12);
  p.setPen(QColor(230, 240, 228));
  p.drawLine(12, 13, 141, 13);
  DrawRivet(p, 6.5, 12.5, 3.5);
  DrawRivet(p, 147.5, 12.5, 3.5);
  return image;
}

// The caption "Следующая фигура" over the black well of the preview.
QImage NextFigure() {
  QImage image = PanelPiece(222, 237);
  QPainter p(&image);
  Antialias(p);
  const QRect well(60, 83, 33, 109);  // where the preview sits, in this picture
  DrawPlate(p, QRectF(7.5, 10.5, 139, 202), 8, QColor(0, 30, 0, 200));
  const QString first = QStringLiteral("Следующая"), second = QStringLiteral("фигура");
  p.setFont(UiFont(std::min(FitFontSize(first, 128, 14, true), 14.0), true));
  DrawEngraved(p, QRectF(8, 20, 138, 20), first, QColor(200, 240, 190), QColor(0, 0, 0));
  DrawEngraved(p, QRectF(8, 40, 138, 20), second, QColor(200, 240, 190), QColor(0, 0, 0));
  // little arrows pointing down at the well
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 220, 90));
  for (double x : {44.0, 110.0}) {
    p.drawPath(ClosedPath({{x - 6, 118}, {x + 6, 118}, {x, 130}}));
    p.drawRect(QRectF(x - 2, 104, 4, 14));
  }
  DrawSunkenFrame(p, well);
  return image;
}

// The foot of the side panel.
QImage PanelFoot() {
  QImage image = PanelPiece(36, 459);
  FillMetalRows(image, QRect(0, 22, kPanel, 14), 0, 14, 10);
  QPainter p(&image);
  Antialias(p);
  DrawRivet(p, 10.5, 29, 3.5);
  DrawRivet(p, 143.5, 29, 3.5);
  return image;
}

QImage BottomLeftEnd() {
  QImage image = BottomMetal(19, kBottom);
  QPainter p(&image);
  Antialias(p);
  DrawRivet(p, 9.5, 20, 4);
  return image;
}

QImage BottomFiller() { return BottomMetal(4, kBottom); }

QImage BottomNameplate() {
  QImage image = BottomMetal(kPanel, kBottom);
  QPainter p(&image);
  Antialias(p);
  p.setPen(QPen(QColor(40, 64, 40), 1));
  p.setBrush(QColor(0, 48, 0));
  p.drawRoundedRect(QRectF(14.5, 8.5, 118, 21), 5, 5);
  const QString name = QStringLiteral("Pelm Balls");
  p.setFont(UiFont(FitFontSize(name, 110, 14, true), true));
  DrawEngraved(p, QRectF(14, 8, 119, 22), name, QColor(150, 255, 130), QColor(0, 16, 0));
  DrawRivet(p, 143.5, 19.5, 4);
  return image;
}

// A button of the bottom bar: its label above, its sign below.
QImage BarButton(int width, const QString& label, const std::function<void(QPainter&, QPointF)>& sign) {
  QImage image = BottomMetal(width, 36);
  QPainter p(&image);
  Antialias(p);
  p.setFont(UiFont(FitFontSize(label, width - 2, 10, true), true));
  DrawEngraved(p, QRectF(0, 0, width, 13), label, QColor(10, 40, 10), QColor(236, 246, 234), QPointF(0, 1));
  sign(p, QPointF(width / 2.0, 24.5));
  return image;
}

QImage Lamp(int width, bool green) {
  return BarButton(width, QStringLiteral("Игра"), [green](QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(30, 46, 30), 1));
    p.setBrush(QColor(70, 90, 70));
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

void RoundKey(QPainter& p, QPointF c) {
  QLinearGradient face(c.x(), c.y() - 9, c.x(), c.y() + 9);
  face.setColorAt(0, QColor(80, 170, 80));
  face.setColorAt(1, QColor(0, 60, 0));
  p.setPen(QPen(QColor(20, 40, 20), 1));
  p.setBrush(face);
  p.drawEllipse(c, 9, 9);
}

QImage PauseButton() {
  return BarButton(36, QStringLiteral("Пауза"), [](QPainter& p, QPointF c) {
    RoundKey(p, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 250, 236));
    p.drawRect(QRectF(c.x() - 4, c.y() - 4.5, 3, 9));
    p.drawRect(QRectF(c.x() + 1, c.y() - 4.5, 3, 9));
  });
}

QImage OptionsButton() {
  return BarButton(37, QStringLiteral("Опции"), [](QPainter& p, QPointF c) {
    RoundKey(p, c);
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
    p.setBrush(QColor(240, 250, 236));
    p.drawPath(gear);
  });
}

QImage HelpButton() {
  return BarButton(46, QStringLiteral("Помощь"), [](QPainter& p, QPointF c) {
    RoundKey(p, c);
    p.setFont(UiFont(14, true));
    p.setPen(QColor(240, 250, 236));
    p.drawText(QRectF(c.x() - 9, c.y() - 9, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
  });
}

}  // namespace

QImage DrawWindowPiece(ChromePicture picture) {
  switch (picture) {
    case ChromePicture::TitleBadge: return TitleBadge();
    case ChromePicture::TitleFiller: return TitleMetal(100, kTitle, 22);
    case ChromePicture::TitleCaption: return TitleCaption();
    case ChromePicture::TitleEnd: return TitleEnd();
    case ChromePicture::MinimiseButton: return TitleButton(false);
    case ChromePicture::CloseButton: return TitleButton(true);
    case ChromePicture::LeftBorder: return LeftBorder();
    case ChromePicture::CounterPlates: return CounterPlates();
    case ChromePicture::BallKey: return BallKey();
    case ChromePicture::PanelFiller: return PanelFiller();
    case ChromePicture::PanelRail: return PanelRail();
    case ChromePicture::NextFigure: return NextFigure();
    case ChromePicture::PanelFoot: return PanelFoot();
    case ChromePicture::BottomLeftEnd: return BottomLeftEnd();
    case ChromePicture::BottomFiller: return BottomFiller();
    case ChromePicture::BottomNameplate: return BottomNameplate();
    // the button shows the green lamp until the game is paused
    case ChromePicture::GameButton:
    case ChromePicture::LampGreen: return Lamp(35, true);
    case ChromePicture::LampRed: return Lamp(35, false);
    case ChromePicture::PauseButton: return PauseButton();
    case ChromePicture::OptionsButton: return OptionsButton();
    case ChromePicture::HelpButton: return HelpButton();
    default: break;
  }
  throw std::logic_error("no window piece is drawn for \"" + std::string(Entry(picture).role) + "\"");
}

}  // namespace pelm::gen
