#include "media/effect_output.h"

#include "media/effect_mix.h"
#include "media/sdl_library.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace pelm {

namespace {

using Clock = std::chrono::steady_clock;

struct Output {
    // The device and the rest: taken by the UI thread and the rest thread.
    std::mutex deviceMutex;
    std::condition_variable quietChanged;
    SDL_AudioSpec wanted{};  // the format, the buffer and the callback asked for
    SDL_AudioDeviceID device = 0;
    bool exists = false;
    bool ending = false;  // the rest thread is to end
    std::chrono::milliseconds rest{0};
    // Set by the audio thread too, which must never wait for deviceMutex: the
    // rest thread holds it while a close waits for the audio thread.
    std::atomic<Clock::rep> lastSound{0};
    std::thread rester;

    // The mix: taken by the audio thread for each buffer and by the UI
    // thread; never while waiting for anything.
    std::mutex mixMutex;
    EffectMix mix;
    std::function<void()> onEnd;
#if PELM_TEST_HOOKS
    EffectOutputTap tap = nullptr;
    void* tapSelf = nullptr;
#endif
};
Output output;

// Audio thread.
void Mix(void*, Uint8* stream, int len) {
    bool ended = false;
    {
        std::lock_guard lock(output.mixMutex);
        ended = output.mix.Fill({stream, static_cast<std::size_t>(len)});
#if PELM_TEST_HOOKS
        if (output.tap != nullptr) output.tap(output.tapSelf, stream, len);
#endif
        if (ended && output.onEnd) output.onEnd();
    }
    // The rest thread waits until a time after the last sound and looks
    // again then: a notice it misses here only delays the rest.
    if (ended) output.lastSound = Clock::now().time_since_epoch().count();
}

bool Sounding() {
    std::lock_guard lock(output.mixMutex);
    return output.mix.Sounding();
}

// deviceMutex held.
bool OpenDeviceLocked() {
    if (output.device != 0) return true;
    SDL_AudioSpec want = output.wanted;
    const SDL_AudioDeviceID device = LoadedSdl()->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) return false;
    output.device = device;
    LoadedSdl()->PauseAudioDevice(device, 0);
    return true;
}

void CloseDeviceLocked() {
    if (output.device == 0) return;
    LoadedSdl()->CloseAudioDevice(output.device);
    output.device = 0;
}

// The rest thread: sleeps until the output has been quiet for the rest, then
// closes the device; with the device closed it waits, with no timer, for the
// next open.
void Rest() {
    std::unique_lock lock(output.deviceMutex);
    while (!output.ending) {
        if (output.device == 0) {
            output.quietChanged.wait(lock);
            continue;
        }
        const Clock::time_point due = Clock::time_point(Clock::duration(output.lastSound.load())) + output.rest;
        if (Clock::now() < due) {
            output.quietChanged.wait_until(lock, due);
            continue;
        }
        if (Sounding()) {
            // An effect longer than the rest: look again once it has ended.
            output.lastSound = Clock::now().time_since_epoch().count();
            continue;
        }
        CloseDeviceLocked();
    }
}

void EndRest() {
    if (!output.rester.joinable()) return;
    {
        std::lock_guard lock(output.deviceMutex);
        output.ending = true;
    }
    output.quietChanged.notify_all();
    output.rester.join();
}

}  // namespace

bool OpenEffectOutput(int frequency, int channels, int bufferFrames, std::chrono::milliseconds rest,
                      std::function<void()> onEnd) {
    if (output.exists) return true;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &Mix;
    {
        std::lock_guard lock(output.deviceMutex);
        // No change allowed: the effects are decoded in this format, and SDL
        // converts for a device that wants another.
        output.wanted = want;
        if (!OpenDeviceLocked()) return false;
        output.exists = true;
        output.ending = false;
        output.rest = rest;
        output.lastSound = Clock::now().time_since_epoch().count();
    }
    {
        std::lock_guard lock(output.mixMutex);
        output.mix = EffectMix{};
        output.onEnd = std::move(onEnd);
    }
    output.rester = std::thread(&Rest);
    return true;
}

namespace {

// The end of the output, but for its device: the rest thread ends and the
// effect sounding stops without reporting its end.
void EndOutput() {
    EndRest();
    std::lock_guard lock(output.mixMutex);
    output.mix.Stop();
    output.onEnd = nullptr;
}

}  // namespace

void CloseEffectOutput() {
    if (!output.exists) return;
    EndOutput();
    std::lock_guard lock(output.deviceMutex);
    CloseDeviceLocked();
    output.exists = false;
}

void AbandonEffectOutput() {
    if (!output.exists) return;
    EndOutput();
    // The device, if open, mixes silence until the process ends.
    std::lock_guard lock(output.deviceMutex);
    output.device = 0;
    output.exists = false;
}

bool EffectOutputOpen() { return output.exists; }

std::uint32_t EffectOutputDevice() {
    std::lock_guard lock(output.deviceMutex);
    return output.device;
}

bool EffectOutputResting() {
    std::lock_guard lock(output.deviceMutex);
    return output.exists && output.device == 0;
}

bool StartEffectOutput(std::span<const std::uint8_t> pcm) {
    if (!output.exists) return false;
    {
        std::lock_guard lock(output.deviceMutex);
        output.lastSound = Clock::now().time_since_epoch().count();
        if (!OpenDeviceLocked()) return false;
        std::lock_guard mixLock(output.mixMutex);
        output.mix.Start(pcm);
    }
    output.quietChanged.notify_all();
    return true;
}

void StopEffectOutput() {
    if (!output.exists) return;
    std::function<void()> onEnd;
    {
        std::lock_guard lock(output.mixMutex);
        if (!output.mix.Stop()) return;
        onEnd = output.onEnd;
    }
    // A stop is an end too, as the mixer reports a halted channel.
    if (onEnd) onEnd();
}

void SetEffectOutputVolume(int volume) {
    std::lock_guard lock(output.mixMutex);
    output.mix.SetVolume(volume);
}

bool EffectOutputSounding() { return output.exists && Sounding(); }

#if PELM_TEST_HOOKS
void SetEffectOutputTap(EffectOutputTap tap, void* self) {
    std::lock_guard lock(output.mixMutex);
    output.tap = tap;
    output.tapSelf = self;
}
#endif

}  // namespace pelm
