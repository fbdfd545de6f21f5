// The effects' own sound output, beside the mixer's: a short buffer, so an
// effect starts within a frame, while the music plays on the mixer's output
// with a long one and wakes its thread a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace pelm {

// UI thread, with SDL's audio open. Opens a second device in the mixer's
// format with a buffer of `bufferFrames`. False when the driver gives no
// second device (the silent and the file drivers, a sound card taken by one
// program at a time): the effects then play on the mixer.
// `onEnd` runs on the audio thread when an effect ends, or on the UI thread
// when one is stopped.
//
// The output rests once no effect has sounded for `rest`: its device closes
// (on a thread of its own, as the close waits for the device's thread), and
// the next effect opens it again, in about a millisecond. A sound server
// runs its sink at the shortest latency of the streams connected to it, so
// an open output with a short buffer, even silent, would make the music's
// long buffer wake as often as the short one; and an open device's thread
// wakes for every buffer.
bool OpenEffectOutput(int frequency, int channels, int bufferFrames, std::chrono::milliseconds rest,
                      std::function<void()> onEnd);
// Closes it. Nothing when closed.
void CloseEffectOutput();
// For the program's exit: the effect stops and the device is left to the end
// of the process. Counts as closed from here on.
void AbandonEffectOutput();
// The output exists (open, or resting).
bool EffectOutputOpen();
// SDL's number of its device now; 0 when resting or closed.
std::uint32_t EffectOutputDevice();
// It rests: no device, no thread.
bool EffectOutputResting();

// UI thread, the output open. Starts `pcm` (16-bit samples in the output's
// format), cutting off the effect sounding, and opens the device when it
// rests. The output reads `pcm` while it sounds: keep it alive until Stop or
// the end. False when the device would not open again (nothing sounds).
bool StartEffectOutput(std::span<const std::uint8_t> pcm);
void StopEffectOutput();
// 0..128, applied to the sounding effect too.
void SetEffectOutputVolume(int volume);
bool EffectOutputSounding();

#if PELM_TEST_HOOKS
// Sees every buffer as it leaves the output (on the audio thread); nullptr
// removes it. For the effect latency bench and the tests.
using EffectOutputTap = void (*)(void* self, const std::uint8_t* stream, int len);
void SetEffectOutputTap(EffectOutputTap tap, void* self);
#endif

}  // namespace pelm
