#include "media/effect_output.h"

#include "media/effect_mix.h"
#include "media/sdl_library.h"

#include <SDL.h>

#include <utility>

namespace pelm {

namespace {

// The mix is shared with the audio thread and used under the device's lock
// only; the rest is the UI thread's.
struct Output {
    SDL_AudioDeviceID device = 0;
    bool asleep = false;
    EffectMix mix;
    std::function<void()> onEnd;
#if PELM_TEST_HOOKS
    EffectOutputTap tap = nullptr;
    void* tapSelf = nullptr;
#endif
};
Output output;

// Audio thread, the device locked.
void Mix(void*, Uint8* stream, int len) {
    const bool ended = output.mix.Fill({stream, static_cast<std::size_t>(len)});
#if PELM_TEST_HOOKS
    if (output.tap != nullptr) output.tap(output.tapSelf, stream, len);
#endif
    if (ended && output.onEnd) output.onEnd();
}

// The device's lock, on the UI thread; recursive, so it nests with sleep.
struct Locked {
    Locked() { LoadedSdl()->LockAudioDevice(output.device); }
    ~Locked() { LoadedSdl()->UnlockAudioDevice(output.device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

}  // namespace

bool OpenEffectOutput(int frequency, int channels, int bufferFrames, std::function<void()> onEnd) {
    if (output.device != 0) return true;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &Mix;
    // No change allowed: the effects are decoded in this format, and SDL
    // converts for a device that wants another.
    const SDL_AudioDeviceID device = LoadedSdl()->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) return false;
    output.device = device;
    output.mix = EffectMix{};
    output.onEnd = std::move(onEnd);
    // Asleep before it runs: its thread blocks on the lock at its first buffer.
    LoadedSdl()->LockAudioDevice(device);
    output.asleep = true;
    LoadedSdl()->PauseAudioDevice(device, 0);
    return true;
}

void CloseEffectOutput() {
    if (output.device == 0) return;
    const SDL_AudioDeviceID device = output.device;
    {
        Locked lock;
        output.mix.Stop();
        output.onEnd = nullptr;
    }
    WakeEffectOutput();
    LoadedSdl()->CloseAudioDevice(device);
    output = Output{};
}

void AbandonEffectOutput() {
    if (output.device == 0) return;
    {
        Locked lock;
        output.mix.Stop();
        output.onEnd = nullptr;
    }
    SleepEffectOutputIfSilent();
    // The lock stays held by this thread; the device is forgotten.
    output.device = 0;
    output.asleep = false;
}

bool EffectOutputOpen() { return output.device != 0; }

std::uint32_t EffectOutputDevice() { return output.device; }

void StartEffectOutput(std::span<const std::uint8_t> pcm) {
    if (output.device == 0) return;
    Locked lock;
    output.mix.Start(pcm);
}

void StopEffectOutput() {
    if (output.device == 0) return;
    bool stopped = false;
    {
        Locked lock;
        stopped = output.mix.Stop();
    }
    // A stop is an end too, as the mixer reports a halted channel.
    if (stopped && output.onEnd) output.onEnd();
}

void SetEffectOutputVolume(int volume) {
    if (output.device == 0) return;
    Locked lock;
    output.mix.SetVolume(volume);
}

bool EffectOutputSounding() {
    if (output.device == 0) return false;
    Locked lock;
    return output.mix.Sounding();
}

void WakeEffectOutput() {
    if (output.device == 0 || !output.asleep) return;
    output.asleep = false;
    LoadedSdl()->UnlockAudioDevice(output.device);
}

void SleepEffectOutputIfSilent() {
    if (output.device == 0 || output.asleep) return;
    LoadedSdl()->LockAudioDevice(output.device);
    if (output.mix.Sounding()) {
        LoadedSdl()->UnlockAudioDevice(output.device);
        return;
    }
    output.asleep = true;
}

bool EffectOutputAsleep() { return output.device != 0 && output.asleep; }

#if PELM_TEST_HOOKS
void SetEffectOutputTap(EffectOutputTap tap, void* self) {
    if (output.device == 0) {
        output.tap = tap;
        output.tapSelf = self;
        return;
    }
    Locked lock;
    output.tap = tap;
    output.tapSelf = self;
}
#endif

}  // namespace pelm
