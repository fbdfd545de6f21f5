// The mixing of the effects' own output: one effect at a time, at its
// loudness, with silence after its end.
#pragma once

#include <cstdint>
#include <span>

namespace pelm {

// Fills one buffer of the output after another with the effect sounding.
// The samples are 16-bit in the machine's byte order, as the output and the
// decoded effects have them. Not thread-safe: the effect output calls it with
// its device locked.
class EffectMix {
public:
    // Starts `pcm` from its first sample, cutting off the effect sounding.
    // The bytes must stay alive until the effect ends or is stopped.
    void Start(std::span<const std::uint8_t> pcm);
    // Silences the effect sounding; true when one was sounding.
    bool Stop();
    // 0 (silent) to 128 (full); outside values are brought to the nearest
    // end. Applies from the next buffer on, to the effect sounding too.
    void SetVolume(int volume);
    int Volume() const { return volume_; }
    bool Sounding() const { return !left_.empty(); }

    // Writes the next `out.size()` bytes: the effect's next samples at the
    // volume, then silence. True when the effect's last sample went into this
    // buffer (once per effect; a stopped effect never ends this way).
    bool Fill(std::span<std::uint8_t> out);

    static constexpr int kFullVolume = 128;

private:
    std::span<const std::uint8_t> left_;
    int volume_ = 128;
};

}  // namespace pelm
