// RIFF/WAVE writing for the generator: PCM, one channel.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace pelm::gen {

// 8-bit unsigned samples; a little seeded dither keeps the quiet tails smooth.
QByteArray EncodeWave8(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed);
// 16-bit signed samples.
QByteArray EncodeWave16(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed);

}  // namespace pelm::gen
