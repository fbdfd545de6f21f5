// Looks at the header of a wave (RIFF/WAVE) or AIFF music file before the
// mixer gets it. SDL_mixer divides by the channel count it reads there and
// walks sampler chunks without bounds, so a file with 0 channels or a lying
// loop count takes the whole game down. Plain C++, bounds-checked on every
// read: sizes in the file may lie, and the file may end anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelm {

// Copies bytes from `offset` into `into`; returns how many it could (fewer
// at the end of the file, 0 past it).
using ByteReader = std::function<std::size_t(std::uint64_t offset, std::span<std::byte> into)>;

// The format the mixer will decode, as the header states it.
struct WaveHeader {
    bool aiff = false;
    std::uint16_t formatTag = 0;  // WAVE_FORMAT_* (the sub-format of an extensible one); 1 for AIFF
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0;  // bytes per frame
    std::uint64_t dataOffset = 0;  // where the samples start in the file
    std::uint64_t dataSize = 0;    // the sample bytes actually present
};

struct WaveHeaderCheck {
    std::optional<WaveHeader> header;  // set when the file may go to the mixer
    std::string problem;               // why not, otherwise
    bool Passed() const { return header.has_value(); }
};

// The most channels the sound system converts from.
inline constexpr std::uint16_t kMaxWaveChannels = 8;
// No music is recorded faster than this; a larger rate is a damaged field.
inline constexpr std::uint32_t kMaxWaveRate = 768000;

// A file of `size` bytes that begins with "RIFF", "WAVE" or "FORM".
WaveHeaderCheck CheckWaveHeader(const ByteReader& read, std::uint64_t size);
WaveHeaderCheck CheckWaveHeader(std::span<const std::byte> file);

// The mixer hands a file to its wave decoder when the name ends in ".wav",
// or, when the extension names no other decoder, when the file begins like
// a wave or an AIFF. `head` is the file's first bytes (12 are enough).
bool GoesToWaveDecoder(std::string_view fileName, std::span<const std::byte> head);

}  // namespace pelm
