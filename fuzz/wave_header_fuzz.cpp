// Any bytes as a music file bound for the wave decoder: the header check
// reads only inside the file (every read is checked against its size here,
// and ASan watches the copy), ends, and when it lets a file through, the
// format it reports is one the mixer can decode without dividing by zero.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "media/wave_header_check.h"

namespace {

bool Among(std::uint16_t v, std::initializer_list<std::uint16_t> allowed) {
    for (std::uint16_t a : allowed)
        if (v == a) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::byte> file(reinterpret_cast<const std::byte*>(data), size);
    const pelm::ByteReader read = [file](std::uint64_t offset, std::span<std::byte> into) -> std::size_t {
        // The check asks only for bytes it knows are there.
        if (offset > file.size() || into.size() > file.size() - offset) std::abort();
        std::memcpy(into.data(), file.data() + offset, into.size());
        return into.size();
    };
    const pelm::WaveHeaderCheck check = pelm::CheckWaveHeader(read, size);
    // The plain-bytes form agrees with the reader form.
    const pelm::WaveHeaderCheck again = pelm::CheckWaveHeader(file);
    if (check.Passed() != again.Passed() || check.problem != again.problem) std::abort();
    if (!check.Passed()) {
        if (check.problem.empty()) std::abort();
        return 0;
    }
    const pelm::WaveHeader& h = *check.header;
    if (h.channels == 0 || h.channels > pelm::kMaxWaveChannels) std::abort();
    if (h.sampleRate == 0 || h.sampleRate > pelm::kMaxWaveRate) std::abort();
    if (h.dataSize == 0 || h.dataOffset < 12 || h.dataOffset > size || h.dataSize > size - h.dataOffset) std::abort();
    const std::uint16_t frame = static_cast<std::uint16_t>(h.channels * (h.bitsPerSample / 8));
    if (h.aiff) {
        if (!Among(h.bitsPerSample, {8, 16, 24, 32, 64}) || h.blockAlign != frame) std::abort();
    } else {
        switch (h.formatTag) {
            case 1:
                if (!Among(h.bitsPerSample, {8, 16, 24, 32})) std::abort();
                break;
            case 3:
                if (!Among(h.bitsPerSample, {32, 64})) std::abort();
                break;
            case 6:
            case 7:
                if (h.bitsPerSample != 8) std::abort();
                break;
            default:
                if (h.blockAlign == 0) std::abort();
                return 0;
        }
        if (h.blockAlign != frame) std::abort();
    }
    // Only a file that begins like a wave or an AIFF is let through.
    if (size < 12 || (std::memcmp(data, "RIFF", 4) != 0 && std::memcmp(data, "FORM", 4) != 0)) std::abort();
    if (!pelm::GoesToWaveDecoder("track", file.first(12))) std::abort();
    return 0;
}
