/*
 * Draws one line of text twice, first in the shadow colour at an offset and then in the text
 * colour on top. The setters store a value and ask for a repaint; those for text, width limit and
 * offset run fitToText first, which resizes the label only in auto-size mode. Painting takes its
 * font from shownFont and its string from shownText, and both reckon with the width the shadow
 * takes up.
 */
#include "ui/render/shadow_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace pelm {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    fitToText();
    update();
}

QString ShadowLabel::shownText() const {
    if (shrinkToFit_) return QFontMetrics(shownFont()).elidedText(text_, Qt::ElideRight, width() - std::abs(dx_));
    if (maxTextWidth_ <= 0) return text_;
    return QFontMetrics(font()).elidedText(text_, Qt::ElideRight, maxTextWidth_);
}

QFont ShadowLabel::shownFont() const {
    QFont shown = font();
    if (!shrinkToFit_) return shown;
    const int room = width() - std::abs(dx_);
    // QFontInfo reports the size in pixels even for a font set in points, whose own pixelSize() is
    // -1.
    int size = QFontInfo(shown).pixelSize();
    while (size > SmallestPixelSize && QFontMetrics(shown).horizontalAdvance(text_) > room) {
        shown.setPixelSize(--size);
    }
    return shown;
}

void ShadowLabel::setShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    update();
}

void ShadowLabel::setMaxTextWidth(int pixels) {
    maxTextWidth_ = pixels;
    fitToText();
    update();
}

void ShadowLabel::setColours(const QColor& text, const QColor& shadow) {
    textColour_ = text;
    shadowColour_ = shadow;
    update();
}

void ShadowLabel::setShadowOffset(int dx, int dy) {
    dx_ = dx;
    dy_ = dy;
    fitToText();
    update();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void ShadowLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

void ShadowLabel::fitToText() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    // A text 40 wide and 15 high with offsets of 1 and -2 gives a label of 41 x 17.
    resize(metrics.horizontalAdvance(shownText()) + std::abs(dx_), metrics.height() + std::abs(dy_));
}

void ShadowLabel::changeEvent(QEvent* event) {
    // New metrics change the text's extent, so an auto-sized label would otherwise keep the old
    // font's size.
    if (event->type() == QEvent::FontChange) fitToText();
    QWidget::changeEvent(event);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(shownFont());
    // The text's box leaves room for the shadow on the side it falls to.
    const QRect box = rect().adjusted(std::max(0, -dx_), std::max(0, -dy_), -std::max(0, dx_), -std::max(0, dy_));
    const QString shown = shownText();
    painter.setPen(shadowColour_);
    painter.drawText(box.translated(dx_, dy_), static_cast<int>(alignment_), shown);
    painter.setPen(textColour_);
    painter.drawText(box, static_cast<int>(alignment_), shown);
}

}  // namespace pelm
