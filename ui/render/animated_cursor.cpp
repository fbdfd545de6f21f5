/*
 * Plays cursor pictures on one widget with a single-shot timer that each step starts again for the
 * next frame's own duration. ShowOn starts it; an event filter on the widget stops it on Leave or
 * Hide and resumes on Enter, from the frame reached. CursorSlots chooses between this cursor and
 * the arrow.
 */
#include "ui/render/animated_cursor.h"

#include <QEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace pelm {

namespace {

constexpr double MsPerJiffy = 1000.0 / 60.0;

}  // namespace

AnimatedCursor::AnimatedCursor(const AniCursor& cursor, QObject* parent) : QObject(parent) {
    for (size_t i = 0; i < cursor.frames.size(); ++i) {
        const QImage& frame = cursor.frames[i];
        if (frame.isNull()) continue;
        // A missing duration, or one below 1, counts as one jiffy.
        const int jiffies = i < cursor.jiffies.size() ? std::max(cursor.jiffies[i], 1) : 1;
        cursors_.emplace_back(QPixmap::fromImage(frame), cursor.hotspot.x(), cursor.hotspot.y());
        // One jiffy, 16.67 ms, becomes 17; six become 100. Pushed together with the picture, so
        // both vectors share an index.
        durationsMs_.push_back(std::max(1, static_cast<int>(std::lround(jiffies * MsPerJiffy))));
    }
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Advance(); });
}

int AnimatedCursor::FrameDurationMs(int i) const {
    if (i < 0 || i >= FrameCount()) return 0;
    return durationsMs_[static_cast<size_t>(i)];
}

void AnimatedCursor::ShowOn(QWidget* widget) {
    if (IsEmpty() || widget == nullptr) return;
    if (widget_ == widget && timer_.isActive()) return;  // already running there: keep the rhythm
    if (widget_ != widget) {
        if (widget_ != nullptr) widget_->removeEventFilter(this);
        widget->installEventFilter(this);
    }
    widget_ = widget;
    widget->setCursor(cursors_[static_cast<size_t>(frame_)]);
    StartSwitching();
}

// frame_ is kept, so a later ShowOn goes on from the same picture.
void AnimatedCursor::Stop() {
    timer_.stop();
    if (widget_ != nullptr) widget_->removeEventFilter(this);
    widget_ = nullptr;
}

void AnimatedCursor::StartSwitching() {
    // A single frame needs no switching.
    if (FrameCount() > 1 && !timer_.isActive()) timer_.start(FrameDurationMs(frame_));
}

bool AnimatedCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_) {
        switch (event->type()) {
            // The pointer left the window, or the window went away: nothing shows the cursor.
            case QEvent::Leave:
            case QEvent::Hide: timer_.stop(); break;
            case QEvent::Enter: StartSwitching(); break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AnimatedCursor::Advance() {
    // widget_ is a QPointer and turns null when the widget is destroyed; returning without a new
    // start ends the switching.
    if (widget_ == nullptr || IsEmpty()) return;
    frame_ = (frame_ + 1) % FrameCount();
    widget_->setCursor(cursors_[static_cast<size_t>(frame_)]);
    timer_.start(FrameDurationMs(frame_));
}

// The old cursor goes with its timer; the new one appears at the next SetSlot(window, 1).
void CursorSlots::SetBallCursor(const AniCursor& cursor) { ball_ = std::make_unique<AnimatedCursor>(cursor); }

void CursorSlots::SetSlot(QWidget* window, int slot) {
    if (window == nullptr) return;
    slot_ = slot;
    if (slot == 1 && HasBallCursor()) {
        ball_->ShowOn(window);
        return;
    }
    // Stopped first, or the next timeout would put a ball frame over the arrow.
    if (ball_) ball_->Stop();
    window->setCursor(Qt::ArrowCursor);
}

}  // namespace pelm
