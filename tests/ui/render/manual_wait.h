// A wait on a clock the test moves by hand: nothing ends until the test
// says how much time passes, and then each wait that falls due ends at its
// own time, in order, so the times a tick sees are exact.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/render/one_shot_wait.h"

namespace pelm::test {

class ManualWait : public OneShotWait {
public:
    void SetOnTimeout(std::function<void()> onTimeout) override { onTimeout_ = std::move(onTimeout); }
    void Start(int ms) override { due_ = now_ + ms; }
    void Stop() override { due_.reset(); }
    bool Active() const override { return due_.has_value(); }

    int64_t Now() const { return now_; }

    // Lets `ms` pass. Called from inside a tick it stands for a handler that
    // takes that long or that runs the event loop meanwhile (a message box):
    // any wait that falls due on the way ends then. A wait of no time that
    // keeps starting itself would never let the time pass: that fails the test.
    void Advance(int64_t ms) {
        const int64_t until = now_ + ms;
        for (int ended = 0; due_ && *due_ <= until; ++ended) {
            if (ended == MaxWaitsInOneAdvance) {
                ADD_FAILURE() << "waits keep ending at " << now_ << " ms";
                due_.reset();
                break;
            }
            now_ = *due_;
            due_.reset();
            if (onTimeout_) onTimeout_();
        }
        if (now_ < until) now_ = until;
    }

private:
    static constexpr int MaxWaitsInOneAdvance = 100'000;
    std::function<void()> onTimeout_;
    int64_t now_ = 0;
    std::optional<int64_t> due_;
};

}  // namespace pelm::test
