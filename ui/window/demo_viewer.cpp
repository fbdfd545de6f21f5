#include "ui/window/demo_viewer.h"

#include <algorithm>
#include <utility>

namespace pelm {

DemoViewer::DemoViewer(const DemoSetup& setup, uint32_t seed, Host& window, std::function<void()> changed,
                       QObject* parent)
    : QObject(parent), setup_(setup), seed_(seed), relay_(window), changed_(std::move(changed)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (autoplay_->Over()) {
            ++seed_;
            StartGame();
        } else {
            Advance();
        }
        Schedule();
    });
    StartGame();
    Schedule();
}

DemoViewer::~DemoViewer() = default;

void DemoViewer::StartGame() {
    // The ended game stays shown while the new one is set up (its paints
    // come before it is the one shown), then the new one shows whole.
    auto next = std::make_unique<Autoplay>(
        Autoplay::Setup{setup_.strength, seed_, setup_.startLevel, setup_.columnLimit}, relay_);
    autoplay_ = std::move(next);
    ++gamesStarted_;
    relay_.PaintField();
    relay_.PaintPreview();
    if (changed_) changed_();
}

void DemoViewer::Advance() {
    autoplay_->Advance();
    if (changed_) changed_();
}

void DemoViewer::Schedule() {
    if (autoplay_->Over()) {
        timer_.start(setup_.pauseBetweenGamesMs);
        return;
    }
    // At least a millisecond: a quicker game still leaves the window its own events.
    timer_.start(std::max(autoplay_->NextDelayMs() / std::max(setup_.speed, 1), 1));
}

}  // namespace pelm
