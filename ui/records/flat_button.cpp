#include "ui/records/flat_button.h"

#include <QFontMetrics>
#include <QPainter>

namespace pelm {

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void FlatButton::setColours(const QColor& face, const QColor& border, const QColor& shadow) {
    face_ = face;
    border_ = border;
    shadow_ = shadow;
    update();
}

QSize FlatButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 4};
}

QFont FlatButton::CaptionFont() const {
    // A caption wider than the face would lose its ends on both sides: the
    // font steps down a pixel at a time until it fits inside the border.
    constexpr int Padding = 4;
    constexpr int SmallestPixels = 6;
    QFont fitted = font();
    if (fitted.pixelSize() <= 0) return fitted;
    while (fitted.pixelSize() > SmallestPixels &&
           QFontMetricsF(fitted).horizontalAdvance(text()) > width() - 2 * Padding)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, face_);
    // The light line lies inside the border, along the top and left edges
    // while up and along the bottom and right while pressed.
    const QRect inner = box.adjusted(1, 1, -2, -2);
    painter.setPen(shadow_);
    if (isDown()) {
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    } else {
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
    }
    painter.setPen(border_);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(CaptionFont());
    const QRect textBox = isDown() ? box.translated(1, 1) : box;
    painter.drawText(textBox, Qt::AlignCenter, text());
}

}  // namespace pelm
