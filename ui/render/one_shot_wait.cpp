#include "ui/render/one_shot_wait.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace pelm {

namespace {

long long MonotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

long long NextLeadNs(long long lead, long long late, int ms) {
    constexpr long long kMs = 1'000'000;
    // One stall of the machine moves it by a quarter millisecond at most.
    const long long step = std::clamp(late, -kMs, kMs) / 4;
    return std::clamp(lead + step, 0LL, std::min(static_cast<long long>(ms) * kMs / 4, kMs));
}

TimerWait::TimerWait() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimeout_) onTimeout_();
    });
    fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnDescriptorReady(); });
}

TimerWait::~TimerWait() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void TimerWait::SetOnTimeout(std::function<void()> onTimeout) { onTimeout_ = std::move(onTimeout); }

void TimerWait::Start(int ms) {
    if (fd_ < 0) {
        timer_.start(ms);
        return;
    }
    Arm(ms < 0 ? 0 : ms);
}

void TimerWait::Stop() {
    if (fd_ < 0) {
        timer_.stop();
        return;
    }
    // Setting the time also drops an expiry not read yet.
    const itimerspec off{};
    ::timerfd_settime(fd_, 0, &off, nullptr);
    armed_ = false;
}

bool TimerWait::Active() const { return fd_ < 0 ? timer_.isActive() : armed_; }

void TimerWait::Arm(int ms) {
    itimerspec when{};
    ms_ = ms;
    due_ = MonotonicNs() + static_cast<long long>(ms) * 1'000'000;
    // A zero time would disarm the descriptor: the shortest wait is 1 ns.
    const long long ns = std::max(static_cast<long long>(ms) * 1'000'000 - lead_, 1LL);
    when.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    // Setting the time also drops an expiry of the wait before, not read yet.
    ::timerfd_settime(fd_, 0, &when, nullptr);
    armed_ = true;
}

void TimerWait::OnDescriptorReady() {
    std::uint64_t expiries = 0;
    // Nothing to read: the wait was stopped or started again after it ended.
    if (::read(fd_, &expiries, sizeof expiries) != sizeof expiries || !armed_) return;
    armed_ = false;
    lead_ = NextLeadNs(lead_, MonotonicNs() - due_, ms_);
    if (onTimeout_) onTimeout_();
}

}  // namespace pelm
