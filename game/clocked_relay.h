// The host of a game that its owner plays on the rules' clock with no window
// of its own (a replay played back, the computer's game by itself): what the
// game shows and sounds goes on to `out`; the tick's interval and the delay of
// the step last asked for stay here for the owner to pace the clock by. The
// time of day, which seeds the colours, is the owner's to give.
#pragma once

#include "game/host.h"
#include "game/state.h"

namespace pelm {

class ClockedRelay : public Host {
public:
    explicit ClockedRelay(Host& out) : out_(out) {}

    void PaintField() override { out_.PaintField(); }
    void PaintPreview() override { out_.PaintPreview(); }
    void PlayEffect(Effect effect) override { out_.PlayEffect(effect); }
    void SetTimerEnabled(bool) override {}
    uint16_t TimerInterval() const override { return interval_; }
    void SetTimerInterval(uint16_t ms) override { interval_ = ms == 0 ? 1000 : ms; }
    void ScheduleStep(int delayMs) override { stepDelay_ = delayMs; }
    void GameOver() override {}
    void SetCursorSlot(int) override {}
    std::optional<int64_t> ReadBestScore() override { return std::nullopt; }

    // The delay of the step last asked for (a resolution's next frame).
    int StepDelay() const { return stepDelay_; }

private:
    Host& out_;
    uint16_t interval_ = 200;
    int stepDelay_ = ClearDelay;
};

}  // namespace pelm
