/*
 * Paints the chrome's words over their plates at a zoom. CaptionedPicture builds the plate's name,
 * asks the captions painted ahead for it when the default words are wanted, and otherwise loads
 * the plate and hands it to PaintCaptions, which walks kCaptionPlaces and draws the rows of that
 * picture. Sizes come from CaptionFont, measured at the picture's own size; the painter's scale
 * alone brings the words to the zoom.
 */
#include "ui/window/chrome_captions.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "ui/window/captions_ahead.h"

namespace pelm {
namespace {

// The face of every caption: bold DejaVu Sans, hinted in full (as the
// generator drew the words before they were painted here).
QFont BoldFace(double pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The largest whole pixel size, from `maxSize` down to 6, at which `text` fits `width`.
double FitSize(const QString& text, double width, double maxSize) {
    // Size 6 is returned unmeasured, so a very long text may still stand wider than `width`. From
    // a `maxSize` of 10 the loop tries 10, 9, 8 and 7.
    for (double size = maxSize; size > 6; size -= 1)
        if (QFontMetricsF(BoldFace(size)).horizontalAdvance(text) <= width) return size;
    return 6;
}

QColor Colour(Rgb8 c) { return QColor(c.r, c.g, c.b); }

struct Ink {
    QColor ink, shadow;
    QPointF shadowOffset;
};

Ink InkOf(CaptionInk ink, Skin skin) {
    const SkinColours c = ColoursOf(skin);
    switch (ink) {
        case CaptionInk::Title: return {Colour(c.titleInk), Colour(c.titleShadow), {1, 1}};
        case CaptionInk::Panel: return {Colour(c.captionInk), Colour(c.captionShadow), {1, 1}};
        case CaptionInk::Nameplate: return {Colour(c.nameplateInk), Colour(c.nameplateShadow), {1, 1}};
        // the labels stand on bright metal: their shadow falls straight down
        case CaptionInk::Label: return {Colour(c.labelInk), Colour(c.labelShadow), {0, 1}};
    }
    return {};
}

}  // namespace

QString CaptionText(const CaptionPlace& place) { return QCoreApplication::translate(kCaptionsContext, place.text); }

QFont CaptionFont(CaptionGroup group, const CaptionWords& words) {
    // Starts above every maxSize in the table (10 to 14), so the first row of the group lowers it.
    // Rows count whichever picture they are on: if one bar label fits only at 8, the others stand
    // at 8 too.
    double size = 1000;
    for (const CaptionPlace& place : kCaptionPlaces)
        if (place.group == group) size = std::min(size, FitSize(words(place), place.fitWidth, place.maxSize));
    return BoldFace(size);
}

bool HasCaptions(ChromePicture picture) {
    return std::any_of(kCaptionPlaces.begin(), kCaptionPlaces.end(),
                       [picture](const CaptionPlace& place) { return place.picture == picture; });
}

void PaintCaptions(QPaintDevice& canvas, ChromePicture picture, Skin skin, double z, const CaptionWords& words) {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Boxes, font and shadow offset are all in the picture's own pixels: at `z` 1.5 a box at x 8
    // lands at 12.
    painter.scale(z, z);
    for (const CaptionPlace& place : kCaptionPlaces) {
        if (place.picture != picture) continue;
        const QString text = words(place);
        const Ink ink = InkOf(place.ink, skin);
        painter.setFont(CaptionFont(place.group, words));
        // engraved: a one-pixel shadow under the ink
        painter.setPen(ink.shadow);
        painter.drawText(place.box.translated(ink.shadowOffset), Qt::AlignCenter, text);
        painter.setPen(ink.ink);
        painter.drawText(place.box, Qt::AlignCenter, text);
    }
}

std::string CaptionedPictureName(ChromePicture picture, Skin skin, int zoomPercent) {
    return ZoomedPictureName(ChromePictureName(picture, skin), zoomPercent);
}

QImage CaptionedPicture(ChromePicture picture, Skin skin, int zoomPercent) {
    CaptionsAhead* ahead = HasCaptions(picture) ? CurrentCaptionsAhead() : nullptr;
    if (ahead != nullptr)
        if (std::optional<QImage> image =
                ahead->Find(QString::fromStdString(CaptionedPictureName(picture, skin, zoomPercent))))
            return *std::move(image);
    // Passing the words picks the four-argument overload; without them this function would call
    // itself.
    return CaptionedPicture(picture, skin, zoomPercent, CaptionText);
}

// Never takes a picture from the captions painted ahead: the name they are looked up by holds
// picture, skin and zoom, not the words.
QImage CaptionedPicture(ChromePicture picture, Skin skin, int zoomPercent, const CaptionWords& words) {
    QImage image = LoadPicture(QString::fromStdString(CaptionedPictureName(picture, skin, zoomPercent)));
    if (HasCaptions(picture)) PaintCaptions(image, picture, skin, zoomPercent / 100.0, words);
    return image;
}

}  // namespace pelm
