/*
 * Turns floating-point samples, nominally -1 to 1, into the bytes of a complete WAVE file in
 * memory. Each encoder scales, dithers, clamps and rounds every sample, then passes the packed
 * data to Wrap, which adds the headers.
 */
#include "assets/generator/wave_writer.h"

#include <algorithm>
#include <cmath>

#include "assets/generator/draw_kit.h"
#include "assets/riff_bytes.h"

namespace pelm::gen {
namespace {

// PCM, one channel: a "fmt " chunk and a "data" chunk in a RIFF "WAVE".
QByteArray Wrap(int rate, int bits, const QByteArray& data) {
    const auto bytesPerSample = static_cast<quint16>(bits / 8);
    QByteArray format;
    PutU16(format, 1);  // PCM
    PutU16(format, 1);  // mono
    PutU32(format, static_cast<quint32>(rate));
    // Bytes per second: 22050 Hz at 16 bits gives 44100.
    PutU32(format, static_cast<quint32>(rate) * bytesPerSample);
    PutU16(format, bytesPerSample);
    PutU16(format, static_cast<quint16>(bits));
    QByteArray body("WAVE");
    PutChunk(body, "fmt ", format);
    PutChunk(body, "data", data);
    QByteArray out;
    // The RIFF chunk encloses the others, so `body` must be complete first.
    PutChunk(out, "RIFF", body);
    return out;
}

}  // namespace

QByteArray EncodeWave8(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed) {
    Rng rng(ditherSeed);
    QByteArray data;
    data.reserve(static_cast<qsizetype>(samples.size()));
    for (double s : samples) {
        const double dither = rng.Uniform() - rng.Uniform();  // triangular, one step wide
        // Silence sits at 128. A sample of 1.0 reaches 255 before dither and is cut to 254.
        const double v = std::clamp(128.0 + s * 127.0 + dither, 1.0, 254.0);
        data.append(static_cast<char>(static_cast<unsigned char>(std::lround(v))));
    }
    return Wrap(rate, 8, data);
}

QByteArray EncodeWave16(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed) {
    Rng rng(ditherSeed);
    QByteArray data;
    data.reserve(static_cast<qsizetype>(samples.size()) * 2);
    for (double s : samples) {
        const double dither = rng.Uniform() - rng.Uniform();
        // Without the clamp, a full-scale sample plus dither could round to 32768 and wrap to a
        // negative value.
        const double v = std::clamp(s * 32767.0 + dither, -32767.0, 32767.0);
        PutU16(data, static_cast<quint16>(static_cast<qint16>(std::lround(v))));
    }
    return Wrap(rate, 16, data);
}

}  // namespace pelm::gen
