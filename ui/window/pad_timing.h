// When the gamepad is looked at, and how a held direction repeats. Plain
// functions of the time, so that both can be checked without a pad or a clock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelm {

// How often the gamepad's events are read, in milliseconds; none: not at all.
// With a pad connected, often enough that a press is felt at once (also while
// paused, to see Start). With none, only to notice one being plugged in: once
// a second while the game runs, never faster than its tick; while the game
// stands still (paused, minimised, over), never, so an idle game sleeps.
inline constexpr int PadPollWhileConnectedMs = 16;
inline constexpr int PadLookForPadMs = 1000;
std::optional<int> PadPollInterval(bool padConnected, bool gameRunning, int tickMs);

// A held direction repeats as a held key does: the first step at the press,
// the next after a delay, then at the keyboard's repeat rate.
struct RepeatTiming {
    int64_t delayMs = 500;
    int64_t periodMs = 33;  // 1000 / the keyboard's repeats per second
};

// Held-or-not channels, each repeating on its own.
template <size_t N>
class PadRepeat {
public:
    explicit PadRepeat(RepeatTiming timing) : timing_(timing) {}

    // The channel is now held or not; true when it has just gone down (one step now).
    bool Set(size_t channel, bool held, int64_t nowMs) {
        Channel& c = channels_.at(channel);
        const bool pressed = held && !c.held;
        c.held = held;
        if (pressed) c.nextMs = nowMs + timing_.delayMs;
        return pressed;
    }
    bool Held(size_t channel) const { return channels_.at(channel).held; }
    // The channels whose repeats fell due by now, one entry per repeat step
    // (several when the caller was late, as a key's repeats would have come).
    std::vector<size_t> Due(int64_t nowMs) {
        std::vector<size_t> due;
        for (size_t i = 0; i < N; ++i) {
            Channel& c = channels_[i];
            // A long stall (a modal box) gives a few steps, not a flood.
            int catchUp = 0;
            while (c.held && nowMs >= c.nextMs && catchUp++ < MaxCatchUp) {
                due.push_back(i);
                c.nextMs += timing_.periodMs;
            }
            if (c.held && nowMs >= c.nextMs) c.nextMs = nowMs + timing_.periodMs;
        }
        return due;
    }
    void ReleaseAll() {
        for (Channel& c : channels_) c.held = false;
    }

private:
    static constexpr int MaxCatchUp = 3;
    struct Channel {
        bool held = false;
        int64_t nextMs = 0;
    };
    RepeatTiming timing_;
    std::array<Channel, N> channels_{};
};

}  // namespace pelm
