// A paint area that shows the top-left part of an off-screen buffer, as the
// playfield and the preview do, and reports mouse presses and moves.
//
// Usage:
//   auto* paintBox1 = new pelm::PaintBox(this);
//   paintBox1->setGeometry(20, 23, 363, 495);
//   paintBox1->SetImage(&painter.FieldBuffer());        // not owned; must outlive the box
//   paintBox1->SetPartialComposer([&] { return painter.PaintField(game.State()); });
//   paintBox1->SetOnPress([&](int x, int y) { game.OnPlayfieldPress(x, y); });
//   paintBox1->SetOnMove([&](int x, int y) { game.OnPlayfieldHover(x, y); });
//   ...  Host::PaintField() { paintBox1->ShowNow(); }   // composes and draws at once
// Every paint (ShowNow or one the window system asks for) first runs the
// composer, so an uncovered window shows the current state. A partial composer
// returns the part of the image it changed, and ShowNow then sends only that
// part to the screen (a falling column touches a few cells, not the well).
// The image is drawn pixel for pixel, without smoothing, so it stays sharp at
// any device pixel ratio; positions are in image pixels (logical pixels).
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace pelm {

class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    void SetImage(const QImage* image);
    void SetComposer(std::function<void()> composer);
    // Instead of SetComposer: the composer returns the changed part of the image.
    void SetPartialComposer(std::function<QRect()> composer);
    // Any mouse button; the position inside the box in pixels.
    void SetOnPress(std::function<void(int x, int y)> onPress);
    // Every move over the box (tracking is on), and outside it while a button is held.
    void SetOnMove(std::function<void(int x, int y)> onMove);

    // Compose and draw now, synchronously (repaint, not update).
    void ShowNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage* image_ = nullptr;
    // Runs whichever composer is set; returns the changed part of the image.
    QRect Compose();
    // Inside paintEvent: the paint goes to the window on the screen.
    bool PaintsToScreen() const;

    std::function<void()> composer_;
    std::function<QRect()> partialComposer_;
    bool composed_ = false;  // ShowNow has composed for the paint that follows
    std::function<void(int, int)> onPress_;
    std::function<void(int, int)> onMove_;
};

}  // namespace pelm
