/*
 * Plays a recording as a chain of single-shot waits: each timeout plays one event through Advance,
 * then Schedule sets the next wait from the player's delay and the speed. A pause or the end of
 * the recording breaks the chain, and SetPaused(false) resumes it if anything is left to play.
 */
#include "ui/window/replay_viewer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>


namespace pelm {

namespace {
constexpr std::array<double, 5> kSpeeds{0.5, 1.0, 2.0, 4.0, 8.0};
}


ReplayViewer::ReplayViewer(Replay replay, Host& window, std::function<void()> changed, QObject* parent)
    : QObject(parent),
      relay_(window),
      player_(std::make_unique<ReplayPlayer>(std::move(replay), relay_)),
      changed_(std::move(changed)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        Advance();
        Schedule();
    });
    Schedule();
}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::Advance() {
    player_->Advance();
    if (changed_) changed_();
}

void ReplayViewer::Schedule() {
    if (paused_ || player_->Over()) return;
    // A delay of 100 ms at x4 waits 25 ms. Faster and Slower leave a running timer alone, so a new
    // speed counts from the next wait.
    timer_.start(static_cast<int>(std::lround(player_->NextDelayMs() / Speed())));
}

void ReplayViewer::SetPaused(bool paused) {
    paused_ = paused;
    timer_.stop();
    Schedule();
    if (changed_) changed_();
}

void ReplayViewer::Step() {
    paused_ = true;
    timer_.stop();
    Advance();
}

void ReplayViewer::Faster() {
    speed_ = std::min(speed_ + 1, static_cast<int>(kSpeeds.size()) - 1);
    if (changed_) changed_();
}

void ReplayViewer::Slower() {
    speed_ = std::max(speed_ - 1, 0);
    if (changed_) changed_();
}

double ReplayViewer::Speed() const { return kSpeeds[static_cast<size_t>(speed_)]; }

double ReplayViewer::Progress() const {
    const uint32_t total = player_->Recorded().end.clock;
    // A recording that ends at clock 0 counts as fully played, which avoids a division by zero.
    return total == 0 ? 1.0 : static_cast<double>(player_->Clock()) / total;
}

}  // namespace pelm
