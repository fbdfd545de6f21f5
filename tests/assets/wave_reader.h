// A small RIFF/WAVE reader for the tests, written apart from the generator's
// writer so the two check each other.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace pelm::test {

// Takes a WAVE file apart into its format fields and samples, and answers nullopt when the
// structure does not hold together. ReadWave checks the outer header, then walks the chunks once,
// filling one Wave as it goes. The format chunk must come before the data, since the bit depth
// decides how samples are read; chunks of other kinds are stepped over.
struct Wave {
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    int fmtSize = 0;
    int dataChunks = 0;
    std::vector<int> samples;  // as stored: 0..255 for 8 bits, signed for 16 bits
};

inline std::optional<Wave> ReadWave(const QByteArray& bytes) {
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    if (u32(4) != static_cast<quint32>(bytes.size() - 8)) return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray tag = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        // The loop condition keeps body within the file, so the right side is never negative, and
        // the reads below stay inside the chunk.
        if (size > bytes.size() - body) return std::nullopt;
        if (tag == "fmt ") {
            if (size < 16) return std::nullopt;
            wave.fmtSize = static_cast<int>(size);
            wave.format = u16(body);
            wave.channels = u16(body + 2);
            wave.rate = static_cast<int>(u32(body + 4));
            wave.byteRate = static_cast<int>(u32(body + 8));
            wave.blockAlign = u16(body + 12);
            wave.bits = u16(body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat || (wave.bits != 8 && wave.bits != 16)) return std::nullopt;
            ++wave.dataChunks;
            if (wave.bits == 8) {
                for (qsizetype i = 0; i < size; ++i)
                    wave.samples.push_back(static_cast<unsigned char>(bytes[body + i]));
            } else {
                // A last odd byte is dropped: a size of 5 gives two samples.
                for (qsizetype i = 0; i + 1 < size; i += 2) wave.samples.push_back(static_cast<qint16>(u16(body + i)));
            }
        }
        // A chunk at 36 with 5 bytes has its body at 44 and the next chunk at 50, past the pad
        // byte.
        at = body + size + (size & 1);
    }
    if (!haveFormat || wave.dataChunks == 0) return std::nullopt;
    return wave;
}

}  // namespace pelm::test
