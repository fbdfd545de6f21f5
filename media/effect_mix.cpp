#include "media/effect_mix.h"

#include <algorithm>
#include <cstring>

namespace pelm {

void EffectMix::Start(std::span<const std::uint8_t> pcm) { left_ = pcm; }

bool EffectMix::Stop() {
    const bool was = Sounding();
    left_ = {};
    return was;
}

void EffectMix::SetVolume(int volume) { volume_ = std::clamp(volume, 0, kFullVolume); }

bool EffectMix::Fill(std::span<std::uint8_t> out) {
    // Silence is zero in signed 16 bits.
    std::memset(out.data(), 0, out.size());
    if (left_.empty()) return false;
    // Whole samples only: an odd last byte is dropped.
    const std::size_t now = std::min(out.size(), left_.size()) / 2 * 2;
    // Scaled as the mixer scales a channel: sample * volume / 128, rounded
    // towards zero; whole at 128.
    for (std::size_t at = 0; at < now; at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, left_.data() + at, 2);
        sample = static_cast<std::int16_t>(sample * volume_ / kFullVolume);
        std::memcpy(out.data() + at, &sample, 2);
    }
    left_ = left_.subspan(std::min(out.size(), left_.size()));
    return left_.empty();
}

}  // namespace pelm
