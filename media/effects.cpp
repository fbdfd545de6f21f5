#include "media/effects.h"

#include "media/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>

namespace pelm {

namespace {

std::size_t Slot(Effect effect) { return static_cast<std::size_t>(effect); }

}  // namespace

void EffectPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

EffectPlayer::EffectPlayer() = default;

// SDL_mixer keeps its channel count after Mix_CloseAudio but frees the
// channels: every channel call first asks whether the mixer is open.
EffectPlayer::~EffectPlayer() {
    if (MixerIsOpen()) Mix_HaltChannel(kChannel);
    // chunks_ free themselves after the channel has let go of them.
}

bool EffectPlayer::Register(Effect effect, std::span<const std::byte> wave) {
    if (Slot(effect) >= chunks_.size() || wave.empty() || wave.size() > INT_MAX) return false;
    SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr) return false;
    // freesrc = 1: the mixer closes the source whatever happens.
    ChunkPtr chunk(Mix_LoadWAV_RW(source, 1));
    if (!chunk) return false;
    // Keep the effect channel out of the mixer's pick of free channels (the
    // mixer is open by now: the chunk decoded).
    Mix_ReserveChannels(kChannel + 1);
    if (lastStarted_ == effect && MixerIsOpen()) Mix_HaltChannel(kChannel);
    chunks_[Slot(effect)] = std::move(chunk);
    return true;
}

void EffectPlayer::Play(Effect effect) {
    if (!enabled_ || Slot(effect) >= chunks_.size()) return;
    Mix_Chunk* chunk = chunks_[Slot(effect)].get();
    if (chunk == nullptr || !MixerIsOpen()) return;
    WakeAudio();
    // The channel's volume is set with each play: the output may have been
    // opened after the volume was chosen.
    Mix_Volume(kChannel, volume_);
    // Playing on a busy channel stops what it was playing first.
    if (Mix_PlayChannel(kChannel, chunk, 0) == kChannel) lastStarted_ = effect;
}

void EffectPlayer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_ && MixerIsOpen()) Mix_HaltChannel(kChannel);
}

void EffectPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (MixerIsOpen()) Mix_Volume(kChannel, volume_);
}

std::optional<Effect> EffectPlayer::Playing() const {
    if (!lastStarted_ || !MixerIsOpen() || Mix_Playing(kChannel) == 0) return std::nullopt;
    return lastStarted_;
}

}  // namespace pelm
