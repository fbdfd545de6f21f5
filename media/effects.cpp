#include "media/effects.h"

#include "media/audio_device.h"
#include "media/effect_output.h"
#include "media/mixer_library.h"
#include "media/sdl_library.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

namespace pelm {

namespace {

std::size_t Slot(Effect effect) { return static_cast<std::size_t>(effect); }

// The decoded samples of a chunk, in the output's format.
std::span<const std::uint8_t> Samples(const Mix_Chunk& chunk) { return {chunk.abuf, chunk.alen}; }

// Silences the effect sounding, on whichever output it plays.
void Halt(const MixerLibrary& mixer) {
    if (EffectOutputOpen())
        StopEffectOutput();
    else
        mixer.HaltChannel(EffectPlayer::kChannel);
}

}  // namespace

// A chunk exists only once the library has loaded.
void EffectPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const { LoadedMixer()->FreeChunk(chunk); }

EffectPlayer::EffectPlayer() = default;

// SDL_mixer keeps its channel count after Mix_CloseAudio but frees the
// channels: every channel call first asks whether the mixer is open.
EffectPlayer::~EffectPlayer() {
    if (const MixerLibrary* mixer = OpenMixer()) Halt(*mixer);
    // chunks_ free themselves after the channel has let go of them.
}

bool EffectPlayer::Register(Effect effect, std::span<const std::byte> wave) {
    // Before the output has loaded the mixer there is nothing to decode with.
    const MixerLibrary* mixer = LoadedMixer();
    if (mixer == nullptr || Slot(effect) >= chunks_.size() || wave.empty() || wave.size() > INT_MAX) return false;
    SDL_RWops* source = LoadedSdl()->RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr) return false;
    // freesrc = 1: the mixer closes the source whatever happens.
    ChunkPtr chunk(mixer->LoadWAV_RW(source, 1));
    if (!chunk) return false;
    // The mixer converts into a buffer sized for the conversion's widest
    // step (up to four times the samples it keeps, 1.6 MB for the five
    // effects against 0.45 MB of samples) and keeps it: cut it to the
    // samples. The chunk's buffer is SDL's own allocation, freed with
    // SDL_free by Mix_FreeChunk.
    if (chunk->allocated != 0 && chunk->alen > 0)
        if (void* fitted = LoadedSdl()->realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(fitted);
    // Keep the effect channel out of the mixer's pick of free channels (the
    // mixer is open by now: the chunk decoded).
    mixer->ReserveChannels(kChannel + 1);
    if (lastStarted_ == effect && MixerIsOpen()) Halt(*mixer);
    chunks_[Slot(effect)] = std::move(chunk);
    return true;
}

void EffectPlayer::Play(Effect effect) {
    if (!enabled_ || Slot(effect) >= chunks_.size()) return;
    Mix_Chunk* chunk = chunks_[Slot(effect)].get();
    const MixerLibrary* mixer = OpenMixer();
    if (chunk == nullptr || mixer == nullptr) return;
    if (EffectOutputOpen()) {
        // The effects' own output: the mixer's stays asleep without music.
        SetEffectOutputVolume(volume_);
        if (StartEffectOutput(Samples(*chunk))) lastStarted_ = effect;
        return;
    }
    WakeAudio();
    // The channel's volume is set with each play: the output may have been
    // opened after the volume was chosen.
    mixer->Volume(kChannel, volume_);
    // Playing on a busy channel stops what it was playing first (as
    // Mix_PlayChannel: no time limit).
    if (mixer->PlayChannelTimed(kChannel, chunk, 0, -1) == kChannel) lastStarted_ = effect;
}

void EffectPlayer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled_) return;
    if (const MixerLibrary* mixer = OpenMixer()) Halt(*mixer);
}

void EffectPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (const MixerLibrary* mixer = OpenMixer()) {
        if (EffectOutputOpen())
            SetEffectOutputVolume(volume_);
        else
            mixer->Volume(kChannel, volume_);
    }
}

std::optional<Effect> EffectPlayer::Playing() const {
    if (!lastStarted_) return std::nullopt;
    const MixerLibrary* mixer = OpenMixer();
    if (mixer == nullptr) return std::nullopt;
    if (EffectOutputOpen() ? !EffectOutputSounding() : mixer->Playing(kChannel) == 0) return std::nullopt;
    return lastStarted_;
}

}  // namespace pelm
