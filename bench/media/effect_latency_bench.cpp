// The time from EffectPlayer::Play to the first buffer holding the effect's
// sound as it leaves the output's callback (after that the sound server's own
// buffer adds its latency, the same for both ways of playing).
//
//   AfterQuiet: nothing has sounded for a quarter of a second (longer than
//              the longest buffer): the mixer's output sleeps, the effects'
//              own one is still open.
//   FromRest:  nothing has sounded for two seconds: the effects' own output
//              has closed and opens again for the effect.
//   Awake:     an effect of silence sounds and keeps the output running; the
//              effect is played at a varying point of its buffer.
//
// The effects go through the game's EffectPlayer on whatever outputs the
// AudioDevice opens: their own (two outputs) or the mixer's channel.
#include "media/audio_device.h"
#include "media/effects.h"
#if __has_include("media/effect_output.h")
#include "media/effect_output.h"
#define PELM_HAS_EFFECT_OUTPUT 1
#endif

#include "tests/media/media_test_support.h"

#include <benchmark/benchmark.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using pelm::Effect;

// Watches every buffer leaving either output for the first sound once armed.
struct Tap {
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heardAt{0};

    void See(const std::uint8_t* stream, int len) {
        if (!armed.load()) return;
        for (int i = 0; i + 1 < len; i += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, stream + i, 2);
            if (sample != 0) {
                heardAt = Clock::now().time_since_epoch().count();
                armed = false;
                return;
            }
        }
    }
    static void MixerHook(void* self, Uint8* stream, int len) { static_cast<Tap*>(self)->See(stream, len); }
    static void OutputHook(void* self, const std::uint8_t* stream, int len) {
        static_cast<Tap*>(self)->See(stream, len);
    }
};

struct Rig {
    pelm::test::UiQueue queue;
    pelm::AudioDevice device{queue.Poster()};
    pelm::EffectPlayer effects;
    Tap tap;

    Rig() {
        const auto tone = pelm::test::ToneWave(200);
        const auto silence = pelm::test::ToneWave(3000, 22050, 0.0);
        effects.Register(Effect::ClearThree, {tone.data(), tone.size()});
        effects.Register(Effect::SettleFirst, {silence.data(), silence.size()});
        Mix_SetPostMix(&Tap::MixerHook, &tap);
#if PELM_HAS_EFFECT_OUTPUT
        pelm::SetEffectOutputTap(&Tap::OutputHook, &tap);
#endif
        // A sound server's idle sink may take a while to start a new stream
        // (PulseAudio's null sink runs in 2 s blocks until a stream asks for
        // less): one effect played to its end first, untimed.
        effects.Play(Effect::ClearThree);
        const auto end = Clock::now() + 5s;
        while (effects.Playing() && Clock::now() < end) Pump(1ms);
    }
    ~Rig() {
        Mix_SetPostMix(nullptr, nullptr);
#if PELM_HAS_EFFECT_OUTPUT
        pelm::SetEffectOutputTap(nullptr, nullptr);
#endif
    }

    void Pump(std::chrono::microseconds forAtLeast) {
        const auto end = Clock::now() + forAtLeast;
        do queue.RunPending();
        while (Clock::now() < end && (std::this_thread::sleep_for(200us), true));
    }
    void UntilQuiet() {
        const auto end = Clock::now() + 3s;
        while (effects.Playing() && Clock::now() < end) Pump(1ms);
    }
    // Plays the tone and waits for it: seconds from Play to the sound.
    double Measure() {
        tap.heardAt = 0;
        tap.armed = true;
        const auto start = Clock::now();
        effects.Play(Effect::ClearThree);
        const auto end = start + 2s;
        while (tap.heardAt.load() == 0 && Clock::now() < end) std::this_thread::sleep_for(50us);
        tap.armed = false;
        const Clock::time_point heard{Clock::duration{tap.heardAt.load()}};
        return std::chrono::duration<double>(heard - start).count();
    }
    void Silence() {
        effects.SetEnabled(false);
        effects.SetEnabled(true);
    }
};

void Report(benchmark::State& state, std::vector<double> seconds, const pelm::AudioDevice& device) {
    if (std::getenv("PELM_LATENCY_EACH") != nullptr)
        for (const double s : seconds) std::fprintf(stderr, "%.3f ", s * 1e3);
    std::sort(seconds.begin(), seconds.end());
    if (seconds.empty()) return;
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["p95_ms"] = seconds[seconds.size() * 95 / 100] * 1e3;
    state.counters["max_ms"] = seconds.back() * 1e3;
    state.counters["two_outputs"] =
#if PELM_HAS_EFFECT_OUTPUT
        device.TwoOutputs() ? 1 : 0;
#else
        (static_cast<void>(device), 0);
#endif
}

void EffectLatencyAfter(benchmark::State& state, std::chrono::microseconds quiet) {
    Rig rig;
    std::vector<double> seconds;
    int step = 0;
    for (auto _ : state) {
        rig.Silence();
        rig.UntilQuiet();
        rig.Pump(quiet + std::chrono::microseconds(1700 * (step++ % 17)));
        const double s = rig.Measure();
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    Report(state, seconds, rig.device);
}

void BM_EffectLatencyAwake(benchmark::State& state) {
    Rig rig;
    std::vector<double> seconds;
    int step = 0;
    for (auto _ : state) {
        rig.effects.Play(Effect::SettleFirst);
        // Lands at a different point of the output's buffer each time.
        rig.Pump(std::chrono::microseconds(30000 + 1700 * (step++ % 17)));
        const double s = rig.Measure();
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    Report(state, seconds, rig.device);
}

void BM_EffectLatencyAfterQuiet(benchmark::State& state) { EffectLatencyAfter(state, 250ms); }
void BM_EffectLatencyFromRest(benchmark::State& state) { EffectLatencyAfter(state, 2000ms); }

BENCHMARK(BM_EffectLatencyAfterQuiet)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectLatencyFromRest)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectLatencyAwake)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
