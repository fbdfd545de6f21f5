// The one way out of the rules: the window implements Host, tests replace it
// with a recording fake. Nothing in game/ talks to a screen, a speaker, a
// clock or a file by any other road.
#pragma once

#include <cstdint>
#include <optional>

#include "game/effect.h"

namespace pelm {

class Host {
public:
    virtual ~Host() = default;

    // Draw the playfield / the preview now, synchronously.
    virtual void PaintField() = 0;
    virtual void PaintPreview() = 0;

    // Start an effect; a new one cuts off the one still playing.
    virtual void PlayEffect(Effect effect) = 0;

    // The tick timer. The rules tell it whether to run (GameState::TickRuns)
    // whenever that may have changed, so also with the value it already
    // has, which must do nothing; they never ask it. Interval in ms, 16-bit;
    // setting 0 makes it 1000; setting the value it already has does
    // nothing; a change restarts the wait.
    virtual void SetTimerEnabled(bool enabled) = 0;
    virtual uint16_t TimerInterval() const = 0;
    virtual void SetTimerInterval(uint16_t ms) = 0;

    // Call Game::Step() once, delayMs from now (0: as soon as the event loop
    // runs). Used to drive a resolution step by step.
    virtual void ScheduleStep(int delayMs) = 0;

    // A landed column came to rest above the well: stop and show the records.
    virtual void GameOver() = 0;

    // 0 the arrow, 1 the ball cursor.
    virtual void SetCursorSlot(int slot) = 0;

    // The stored best score (scores.ini, [scores] "0"; 0 for no file, no key
    // or a text that is no counter); nullopt when a file is there but could
    // not be read, which keeps the best score shown.
    virtual std::optional<int64_t> ReadBestScore() = 0;

    // UTC time of day in milliseconds since midnight; seeds the colours.
    virtual uint32_t TimeOfDayMs() = 0;
};

}  // namespace pelm
