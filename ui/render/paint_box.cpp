#include "ui/render/paint_box.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace pelm {

namespace {

// Positions can be fractional at a device pixel ratio above 1; the pixel that
// holds the pointer is the one whose square contains it.
int PixelOf(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // The buffer covers the whole box on every paint: no background fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::SetImage(const QImage* image) { image_ = image; }

void PaintBox::SetComposer(std::function<void()> composer) {
    composer_ = std::move(composer);
    partialComposer_ = nullptr;
}

void PaintBox::SetPartialComposer(std::function<QRect()> composer) {
    partialComposer_ = std::move(composer);
    composer_ = nullptr;
}

void PaintBox::SetOnPress(std::function<void(int, int)> onPress) { onPress_ = std::move(onPress); }

void PaintBox::SetOnMove(std::function<void(int, int)> onMove) { onMove_ = std::move(onMove); }

QRect PaintBox::Compose() {
    if (partialComposer_) return partialComposer_();
    if (composer_) composer_();
    return rect();
}

void PaintBox::ShowNow() {
    // Hidden, the buffer still follows the state; showing paints all of it.
    const QRect changed = Compose();
    if (!isVisible() || changed.isEmpty()) return;
    composed_ = true;
    repaint(changed);
    composed_ = false;
}

void PaintBox::paintEvent(QPaintEvent* event) {
    if (!composed_ && partialComposer_) {
        // A paint the window system asked for: compose, and if that changed
        // pixels outside the asked area, show those too (that paint will find
        // nothing more changed, so this ends). A grab or render paints
        // elsewhere, so all it changed is still owed to the screen.
        const QRegion changed(partialComposer_());
        const QRegion rest = PaintsToScreen() ? changed - event->region() : changed;
        if (!rest.isEmpty()) update(rest);
    } else if (!composed_ && composer_) {
        composer_();
    }
    composed_ = false;
    QPainter painter(this);
    // Pixel for pixel: at a device pixel ratio of 2 each image pixel becomes a
    // sharp 2 x 2 square instead of a blurred one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    if (image_ == nullptr || image_->isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    const QRect shown = area & image_->rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), *image_, shown);
    // A box larger than its buffer shows black beyond it.
    const QRegion rest = QRegion(area) - QRegion(image_->rect());
    for (const QRect& r : rest) painter.fillRect(r, Qt::black);
}

bool PaintBox::PaintsToScreen() const {
    // While the window is drawn, a widget's paint goes into the window's
    // backing store; grab() and render() send it to another device.
    QBackingStore* store = window()->backingStore();
    return store != nullptr && redirected(nullptr) == store->paintDevice();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (onPress_) onPress_(PixelOf(event->position().x()), PixelOf(event->position().y()));
    event->accept();
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMove_) onMove_(PixelOf(event->position().x()), PixelOf(event->position().y()));
    event->accept();
}

}  // namespace pelm
