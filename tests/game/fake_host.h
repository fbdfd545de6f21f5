// A recording stand-in for the window: it keeps a log of everything the
// rules ask of it, in order, and behaves like the real tick timer (0 means
// 1000, setting the value it has does nothing). Header-only, so that the
// benchmarks can drive the rules the same way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace pelm::test {

class FakeHost : public Host {
public:
    // The state to look at when the playfield is painted (the frame shown).
    const GameState* watched = nullptr;
    bool logging = true;

    std::vector<std::string> log;      // "field 0" (highest frame shown), "preview", "WAVE3",
                                       // "step 20", "timer on", "timer off", "interval 154",
                                       // "game over", "cursor 1"
    std::vector<int32_t> fieldFrames;  // highest Frames value in the well at each PaintField
    std::vector<Effect> effects;
    int32_t paints = 0;
    int32_t previews = 0;
    int32_t gameOvers = 0;
    int32_t stepsAsked = 0;  // ScheduleStep calls not yet answered by a Step()
    std::vector<int> stepDelays;
    std::vector<int> cursorSlots;

    bool enabled = true;  // what the rules last told of the tick (the window's design starts it)
    uint16_t interval = 200;
    uint32_t clockMs = 12345678;
    std::optional<int64_t> bestScore = 100;

    void PaintField() override {
        ++paints;
        int32_t frame = 0;
        if (watched != nullptr) {
            for (int32_t x = 0; x < ColCount; ++x)
                for (int32_t y = 0; y < RowCount; ++y) frame = std::max(frame, watched->Frames[x][y]);
        }
        fieldFrames.push_back(frame);
        Note("field " + std::to_string(frame));
    }
    void PaintPreview() override {
        ++previews;
        Note("preview");
    }
    void PlayEffect(Effect effect) override {
        effects.push_back(effect);
        Note(std::string(EffectName(effect)));
    }
    void SetTimerEnabled(bool on) override {
        if (on == enabled) return;
        enabled = on;
        Note(on ? "timer on" : "timer off");
    }
    uint16_t TimerInterval() const override { return interval; }
    void SetTimerInterval(uint16_t ms) override {
        const uint16_t value = ms == 0 ? 1000 : ms;
        if (value == interval) return;
        interval = value;
        Note("interval " + std::to_string(value));
    }
    void ScheduleStep(int delayMs) override {
        ++stepsAsked;
        stepDelays.push_back(delayMs);
        Note("step " + std::to_string(delayMs));
    }
    void GameOver() override {
        ++gameOvers;
        Note("game over");
    }
    void SetCursorSlot(int slot) override {
        cursorSlots.push_back(slot);
        Note("cursor " + std::to_string(slot));
    }
    std::optional<int64_t> ReadBestScore() override { return bestScore; }
    uint32_t TimeOfDayMs() override { return clockMs; }

    // The clear and settling sounds only as names, e.g. {"WAVE4", "WAVE3"}.
    std::vector<std::string> ClearSounds() const {
        std::vector<std::string> names;
        for (Effect e : effects)
            if (e == Effect::ClearThree || e == Effect::ClearFour || e == Effect::ClearFive)
                names.emplace_back(EffectName(e));
        return names;
    }

    void Forget() {
        log.clear();
        fieldFrames.clear();
        effects.clear();
        stepDelays.clear();
        cursorSlots.clear();
        paints = previews = gameOvers = 0;
    }

private:
    void Note(std::string entry) {
        if (logging) log.push_back(std::move(entry));
    }
};

// Plays the window's part in a resolution: answers every requested step
// until the game is no longer resolving. Returns the number of steps, or -1
// when a step was needed that had not been asked for, or the limit ran out.
inline int32_t RunResolution(Game& game, FakeHost& host, int32_t limit = 10000) {
    int32_t steps = 0;
    while (game.Resolving()) {
        if (host.stepsAsked <= 0 || steps >= limit) return -1;
        --host.stepsAsked;
        ++steps;
        game.Step();
    }
    return steps;
}

}  // namespace pelm::test
