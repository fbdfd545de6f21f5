// The ball cursor: an animated cursor whose frames switch at their own rates
// (1 jiffy = 1/60 s) while it is shown, and the cursor slots of the window.
// The frames switch only while the pointer is over the window: a cursor that
// nobody sees keeps no timer running (a paused game must sleep).
//
// Usage:
//   pelm::CursorSlots cursors;
//   if (auto ani = pelm::ParseAni(bytesOfCurAni)) cursors.SetBallCursor(std::move(*ani));
//   else ... "Cursor not loaded" ...               // slot 1 stays empty
//   void MainWindow::SetCursorSlot(int slot) { cursors.SetSlot(this, slot); }
// Slot 0 is the arrow, slot 1 the ball cursor (the arrow while it is empty);
// any other slot is the arrow. The cursor is set on the whole window.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "assets/ani_file.h"

namespace pelm {

class AnimatedCursor : public QObject {
public:
    // Frames without a picture are dropped; an empty cursor never shows.
    explicit AnimatedCursor(const AniCursor& cursor, QObject* parent = nullptr);

    bool IsEmpty() const { return cursors_.empty(); }
    int FrameCount() const { return static_cast<int>(cursors_.size()); }

    // Sets the current frame on the widget and keeps switching frames there
    // while the pointer is over it.
    void ShowOn(QWidget* widget);
    // Stops switching; the widget's cursor is left to the caller.
    void Stop();
    // Frames are switching: the cursor is set and the pointer is over its widget.
    bool Showing() const { return widget_ != nullptr && timer_.isActive(); }
    int CurrentFrame() const { return frame_; }
    // How long frame i stays, in ms.
    int FrameDurationMs(int i) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Advance();
    void StartSwitching();

    std::vector<QCursor> cursors_;
    std::vector<int> durationsMs_;
    int frame_ = 0;
    QPointer<QWidget> widget_;
    QTimer timer_;
};

class CursorSlots {
public:
    CursorSlots() = default;

    void SetBallCursor(const AniCursor& cursor);
    bool HasBallCursor() const { return ball_ != nullptr && !ball_->IsEmpty(); }
    const AnimatedCursor* BallCursor() const { return ball_.get(); }

    // 1: the ball cursor (the arrow while slot 1 is empty); anything else: the arrow.
    void SetSlot(QWidget* window, int slot);
    int Slot() const { return slot_; }

private:
    std::unique_ptr<AnimatedCursor> ball_;
    int slot_ = 0;
};

}  // namespace pelm
