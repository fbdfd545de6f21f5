#include "media/wave_header_check.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pelm {

namespace {

// Bounded reads through the reader: a field outside the file reads as absent.
class Bytes {
public:
    Bytes(const ByteReader& read, std::uint64_t size) : read_(read), size_(size) {}
    std::uint64_t Size() const { return size_; }

    // Exactly N bytes at `offset`, or nothing.
    template <std::size_t N>
    std::optional<std::array<std::byte, N>> At(std::uint64_t offset) const {
        std::array<std::byte, N> out{};
        if (offset > size_ || size_ - offset < N) return std::nullopt;
        if (read_(offset, out) != N) return std::nullopt;
        return out;
    }

private:
    const ByteReader& read_;
    std::uint64_t size_;
};

template <std::size_t N>
std::uint32_t LE(const std::array<std::byte, N>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
template <std::size_t N>
std::uint64_t BE(const std::array<std::byte, N>& b, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint64_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
template <std::size_t N>
bool Tag(const std::array<std::byte, N>& b, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;

WaveHeaderCheck Refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The fields every decoder divides or multiplies by.
std::string ChannelsAndRateProblem(std::uint32_t channels, std::uint32_t rate) {
    if (channels == 0) return "no channels";
    if (channels > kMaxWaveChannels) return "too many channels";
    if (rate == 0) return "sample rate 0";
    if (rate > kMaxWaveRate) return "sample rate out of range";
    return {};
}

// A "fmt " chunk of `length` bytes at `body`; an empty problem when sound.
std::string ReadFormat(const Bytes& file, std::uint64_t body, std::uint32_t length, WaveHeader& out) {
    if (length < 16) return "format chunk too short";
    const auto f = file.At<16>(body);
    if (!f) return "format chunk cut short";
    out.formatTag = static_cast<std::uint16_t>(LE(*f, 0, 2));
    out.channels = static_cast<std::uint16_t>(LE(*f, 2, 2));
    out.sampleRate = LE(*f, 4, 4);
    out.blockAlign = static_cast<std::uint16_t>(LE(*f, 12, 2));
    out.bitsPerSample = static_cast<std::uint16_t>(LE(*f, 14, 2));
    if (out.formatTag == kExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (length < 40) return "extensible format chunk too short";
        const auto sub = file.At<2>(body + 24);
        if (!sub) return "format chunk cut short";
        out.formatTag = static_cast<std::uint16_t>(LE(*sub, 0, 2));
    }
    if (std::string p = ChannelsAndRateProblem(out.channels, out.sampleRate); !p.empty()) return p;
    const std::uint16_t bits = out.bitsPerSample;
    switch (out.formatTag) {
        case kPcm:
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return "unsupported PCM sample size";
            break;
        case kFloat:
            if (bits != 32 && bits != 64) return "unsupported float sample size";
            break;
        case kALaw:
        case kMuLaw:
            if (bits != 8) return "unsupported companded sample size";
            break;
        default:
            // Compressed (ADPCM and the like): frames are blocks of their own size.
            if (out.blockAlign == 0) return "block align 0";
            return {};
    }
    if (out.blockAlign != out.channels * (bits / 8)) return "block align does not match channels and sample size";
    return {};
}

// A sampler chunk: the mixer reads as many loop records as it claims.
std::string ReadSampler(const Bytes& file, std::uint64_t body, std::uint32_t length) {
    if (length < 36) return "sampler chunk too short";
    const auto count = file.At<4>(body + 28);
    if (!count) return "sampler chunk cut short";
    if (36 + 24 * static_cast<std::uint64_t>(LE(*count, 0, 4)) > length) return "sampler loops outside their chunk";
    return {};
}

// A LIST chunk as the mixer reads it: "INFO" compared without a length
// check, then a byte-by-byte search for title, artist, album and copyright
// entries, each copied up to the first NUL however far that is.
std::string ReadList(const Bytes& file, std::uint64_t body, std::uint32_t length) {
    if (length < 4) return "list chunk too short";
    const auto kind = file.At<4>(body);
    if (!kind) return "list chunk cut short";
    if (!Tag(*kind, 0, "INFO")) return {};
    std::uint64_t i = 4;
    while (i < length - 4u) {
        const auto tag = file.At<4>(body + i);
        if (!tag) return "list chunk cut short";
        if (!(Tag(*tag, 0, "INAM") || Tag(*tag, 0, "IART") || Tag(*tag, 0, "IALB") || Tag(*tag, 0, "BCPR"))) {
            ++i;
            continue;
        }
        i += 4;
        const auto size = file.At<4>(body + i);
        if (i + 4 > length || !size) return "list entry outside its chunk";
        const std::uint32_t n = LE(*size, 0, 4);
        if (n > length) continue;  // the mixer gives up on this entry
        i += 4;
        bool terminated = false;
        for (std::uint64_t at = i; at < length && !terminated; ++at) {
            const auto c = file.At<1>(body + at);
            if (!c) return "list chunk cut short";
            terminated = (*c)[0] == std::byte{0};
        }
        if (!terminated) return "list entry without an end";
        i += n;
    }
    return {};
}

// Walks the chunks after the 12-byte RIFF header. `padded`: as the format
// lays them out (an odd body is followed by a pad byte). Otherwise as the
// mixer reads them: no pad, and a chunk of size 0 ends the walk; every
// format and sampler chunk it meets there must be sound too.
WaveHeaderCheck WalkRiff(const Bytes& file, bool padded) {
    WaveHeader header;
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t offset = 12;
    while (auto h = file.At<8>(offset)) {
        const std::uint32_t length = LE(*h, 4, 4);
        const std::uint64_t body = offset + 8;
        const bool fits = length <= file.Size() - body;
        if (!padded && length == 0) break;
        if (Tag(*h, 0, "fmt ")) {
            if (!fits) {
                if (!padded) break;  // the mixer fails its read and refuses the file
                return Refuse("format chunk cut short");
            }
            WaveHeader format;
            if (std::string p = ReadFormat(file, body, length, format); !p.empty()) return Refuse(p);
            header.formatTag = format.formatTag;
            header.channels = format.channels;
            header.sampleRate = format.sampleRate;
            header.bitsPerSample = format.bitsPerSample;
            header.blockAlign = format.blockAlign;
            haveFormat = true;
        } else if (Tag(*h, 0, "smpl")) {
            if (!fits) {
                if (!padded) break;
                return Refuse("sampler chunk cut short");
            }
            if (std::string p = ReadSampler(file, body, length); !p.empty()) return Refuse(p);
        } else if (Tag(*h, 0, "LIST")) {
            if (!fits) {
                if (!padded) break;
                return Refuse("list chunk cut short");
            }
            if (std::string p = ReadList(file, body, length); !p.empty()) return Refuse(p);
        } else if (Tag(*h, 0, "data") && !haveData) {
            // A recording cut short keeps its old size: play what is there.
            haveData = true;
            header.dataOffset = body;
            header.dataSize = std::min<std::uint64_t>(length, file.Size() - body);
        }
        if (!fits) break;
        offset = body + length + (padded ? (length & 1u) : 0u);
    }
    if (!padded) return {header, {}};
    if (!haveFormat) return Refuse("no format chunk");
    if (!haveData) return Refuse("no data chunk");
    if (header.dataSize == 0) return Refuse("no samples");
    return {header, {}};
}

// An 80-bit extended float as AIFF stores the rate; 0 for anything below 1
// or negative, UINT32_MAX for anything too large to be a rate.
std::uint32_t ExtendedRate(const std::array<std::byte, 10>& b) {
    const auto signAndExponent = static_cast<std::uint32_t>(BE(b, 0, 2));
    const std::uint64_t mantissa = BE(b, 2, 8);
    if ((signAndExponent & 0x8000u) != 0 || mantissa == 0) return 0;
    const int exponent = static_cast<int>(signAndExponent & 0x7FFFu) - 16383;
    if (exponent < 0) return 0;
    if (exponent > 31) return UINT32_MAX;
    return static_cast<std::uint32_t>(mantissa >> (63 - exponent));
}

// FORM/AIFF or AIFC: big-endian chunks, odd bodies padded, as the mixer reads them.
WaveHeaderCheck WalkAiff(const Bytes& file) {
    const auto form = file.At<12>(0);
    if (!form || !(Tag(*form, 8, "AIFF") || Tag(*form, 8, "AIFC"))) return Refuse("not an AIFF file");
    WaveHeader header;
    header.aiff = true;
    header.formatTag = kPcm;
    bool haveCommon = false;
    bool haveSound = false;
    std::uint64_t offset = 12;
    while (auto h = file.At<8>(offset)) {
        const auto length = static_cast<std::uint32_t>(BE(*h, 4, 4));
        const std::uint64_t body = offset + 8;
        if (Tag(*h, 0, "COMM")) {
            const auto c = file.At<18>(body);
            if (length < 18 || !c) return Refuse("common chunk too short");
            header.channels = static_cast<std::uint16_t>(BE(*c, 0, 2));
            header.bitsPerSample = static_cast<std::uint16_t>(BE(*c, 6, 2));
            std::array<std::byte, 10> rate{};
            std::copy(c->begin() + 8, c->end(), rate.begin());
            header.sampleRate = ExtendedRate(rate);
            if (std::string p = ChannelsAndRateProblem(header.channels, header.sampleRate); !p.empty())
                return Refuse(p);
            const std::uint16_t bits = header.bitsPerSample;
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64)
                return Refuse("unsupported AIFF sample size");
            header.blockAlign = static_cast<std::uint16_t>(header.channels * (bits / 8));
            haveCommon = true;
        } else if (Tag(*h, 0, "SSND") && !haveSound) {
            const auto s = file.At<8>(body);
            if (length < 8 || !s) return Refuse("sound chunk too short");
            const std::uint64_t start = body + 8 + BE(*s, 0, 4);
            haveSound = true;
            header.dataOffset = std::min(start, file.Size());
            header.dataSize = std::min<std::uint64_t>(length - 8, file.Size() - header.dataOffset);
        }
        offset = body + length + (length & 1u);
    }
    if (!haveCommon) return Refuse("no common chunk");
    if (!haveSound) return Refuse("no sound chunk");
    if (header.dataSize == 0) return Refuse("no samples");
    return {header, {}};
}

std::string LowerExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(fileName.substr(dot + 1));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

}  // namespace

WaveHeaderCheck CheckWaveHeader(const ByteReader& read, std::uint64_t size) {
    const Bytes file(read, size);
    const auto magic = file.At<12>(0);
    if (!magic) return Refuse("too short for a header");
    if (Tag(*magic, 0, "FORM")) return WalkAiff(file);
    if (!Tag(*magic, 0, "RIFF") || !Tag(*magic, 8, "WAVE")) return Refuse("not a RIFF/WAVE file");
    // The chunks as they are laid out, then as the mixer will read them.
    WaveHeaderCheck laidOut = WalkRiff(file, true);
    if (!laidOut.Passed()) return laidOut;
    if (WaveHeaderCheck asRead = WalkRiff(file, false); !asRead.Passed()) return asRead;
    return laidOut;
}

WaveHeaderCheck CheckWaveHeader(std::span<const std::byte> file) {
    const ByteReader read = [file](std::uint64_t offset, std::span<std::byte> into) -> std::size_t {
        if (offset >= file.size()) return 0;
        const std::size_t n = std::min<std::size_t>(into.size(), file.size() - static_cast<std::size_t>(offset));
        std::memcpy(into.data(), file.data() + offset, n);
        return n;
    };
    return CheckWaveHeader(read, file.size());
}

bool GoesToWaveDecoder(std::string_view fileName, std::span<const std::byte> head) {
    const std::string ext = LowerExtension(fileName);
    if (ext == "wav") return true;
    // The extensions the mixer gives straight to another decoder.
    for (const char* other : {"mid", "midi", "kar", "ogg", "opus", "flac", "mpg", "mpeg", "mp3", "mad"})
        if (ext == other) return false;
    const auto starts = [&](std::size_t at, const char* tag) {
        return head.size() >= at + 4 && std::memcmp(head.data() + at, tag, 4) == 0;
    };
    return (starts(0, "RIFF") && starts(8, "WAVE")) || starts(0, "FORM");
}

}  // namespace pelm
