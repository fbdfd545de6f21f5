// The effects' own sound output, beside the mixer's: a short buffer, so an
// effect starts within a frame, while the music plays on the mixer's output
// with a long one and wakes its thread a few times a second.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace pelm {

// UI thread, with SDL's audio open. Opens a second device in the mixer's
// format with a buffer of `bufferFrames`; it starts asleep. False when the
// driver gives no second device (the silent and the file drivers, a sound
// card taken by one program at a time): the effects then play on the mixer.
// `onEnd` runs on the audio thread when an effect ends or is stopped.
bool OpenEffectOutput(int frequency, int channels, int bufferFrames, std::function<void()> onEnd);
// Closes it (it wakes first, so its thread can end). Nothing when closed.
void CloseEffectOutput();
// For the program's exit: the output stays asleep and open, its thread left
// to the end of the process. Counts as closed from here on.
void AbandonEffectOutput();
bool EffectOutputOpen();
// SDL's number of the device, 0 when closed.
std::uint32_t EffectOutputDevice();

// UI thread, the output open. The output reads `pcm` (16-bit samples in its
// format) while it sounds: keep it alive until Stop or the end.
void StartEffectOutput(std::span<const std::uint8_t> pcm);
void StopEffectOutput();
// 0..128, applied to the sounding effect too.
void SetEffectOutputVolume(int volume);
bool EffectOutputSounding();

// Sleeping holds the device's lock, as the mixer's output does: its thread
// then blocks with no wake-ups at all. Wake before starting an effect.
void WakeEffectOutput();
void SleepEffectOutputIfSilent();
bool EffectOutputAsleep();

#if PELM_TEST_HOOKS
// Sees every buffer as it leaves the output (on the audio thread); nullptr
// removes it. For the effect latency bench and the tests.
using EffectOutputTap = void (*)(void* self, const std::uint8_t* stream, int len);
void SetEffectOutputTap(EffectOutputTap tap, void* self);
#endif

}  // namespace pelm
