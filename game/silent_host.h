// A host that shows and sounds nothing: the rules played with no window, as a
// replay is checked (--verify-replay, a saved game's replay, the fuzzer). Its
// tick interval reads as level 1's; the clock of a replay is its events, not
// the host's timers, so the timers are not kept.
#pragma once

#include "game/host.h"

namespace pelm {

class SilentHost : public Host {
public:
    void PaintField() override {}
    void PaintPreview() override {}
    void PlayEffect(Effect) override {}
    void SetTimerEnabled(bool) override {}
    uint16_t TimerInterval() const override { return 200; }
    void SetTimerInterval(uint16_t) override {}
    void ScheduleStep(int) override {}
    void GameOver() override {}
    void SetCursorSlot(int) override {}
    std::optional<int64_t> ReadBestScore() override { return std::nullopt; }
    uint32_t TimeOfDayMs() override { return 0; }
};

}  // namespace pelm
