// The five short effects of the game, played one at a time.
#pragma once

#include "game/host.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

struct Mix_Chunk;

namespace pelm {

// Plays the effects one at a time, so a new effect cuts off the one still
// sounding and two effects never sound together: on the effects' own output
// when the AudioDevice has two, else on one mixer channel of their own, with
// the music beside them on the mixer's music stream. Needs an open
// AudioDevice for its whole life.
class EffectPlayer {
public:
    EffectPlayer();
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    // Decodes a whole RIFF/WAVE file for one effect, once, at start-up; the
    // bytes may go away afterwards. False when the mixer cannot take them
    // (not open, or not a wave it reads); that effect then stays silent.
    bool Register(Effect effect, std::span<const std::byte> wave);

    // Starts the effect and returns at once; cuts off the effect still
    // playing. Silent while the sound switch is off or the effect is missing.
    void Play(Effect effect);

    // The sound switch. Turning it off also silences the effect now playing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // The effects' loudness, 0 (silent) to 128 (full, the mixer's
    // MIX_MAX_VOLUME); outside values are brought to the nearest end.
    void SetVolume(int volume);
    int Volume() const { return volume_; }

    // The effect sounding now, if any.
    std::optional<Effect> Playing() const;

    // The mixer channel kept for the effects on one output.
    static constexpr int kChannel = 0;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    std::array<ChunkPtr, 5> chunks_;
    std::optional<Effect> lastStarted_;
    bool enabled_ = true;
    int volume_ = 128;
};

}  // namespace pelm
