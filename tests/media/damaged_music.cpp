/*
 * Builds music files in memory, field by field, and hands them out in two tables, one of waves
 * that should play and one of damaged files. Small writers append text and integers in either byte
 * order; the chunk, page and stream builders of each format put these together, and the tables
 * call the builders with chosen values. Size fields hold the true length unless the caller passes
 * another, which makes the file lie without changing the bytes that follow. Other damage comes
 * from Head, which cuts a finished file short, or from rubbish joined on with Cat.
 */
#include "tests/media/damaged_music.h"

#include "tests/media/media_test_support.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace pelm::test {

namespace {

using Bytes = std::vector<std::byte>;

void Put(Bytes& out, std::string_view text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}
void PutLE(Bytes& out, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFFu));
}
// PutLE writes the lowest byte first, this one the highest: 22050 is 0x5622, so four bytes come
// out as 22 56 00 00 there and 00 00 56 22 here. Both drop what does not fit in n bytes.
void PutBE(Bytes& out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFFu));
}
void PutZeros(Bytes& out, std::size_t n) { out.insert(out.end(), n, std::byte{0}); }
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
Bytes Head(Bytes bytes, std::size_t n) {
    bytes.resize(std::min(n, bytes.size()));
    return bytes;
}

// ---- RIFF/WAVE --------------------------------------------------------------

// A chunk whose size field may lie (`size` given) or tell the truth; an odd
// body gets its pad byte.
Bytes Chunk(std::string_view tag, const Bytes& body, std::int64_t size = -1) {
    Bytes out;
    Put(out, tag);
    // A signed 64-bit size lets 0xFFFFFFFF be claimed while -1 still asks for the true length.
    // Only this field changes: Data(4000, 8000) writes 8000 here and still appends 4000 bytes.
    PutLE(out, size < 0 ? body.size() : static_cast<std::uint64_t>(size), 4);
    out.insert(out.end(), body.begin(), body.end());
    // The pad goes by the true body length and is not counted in the size: a 3-byte body has size
    // 3 but takes 12 bytes with its header.
    if (body.size() % 2 == 1) out.push_back(std::byte{0});
    return out;
}

// The defaults make a sound 8-bit mono wave, so a damaged entry names just the fields it spoils.
// SoundWaves fills the fields by position, so their order must not change.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 8;
    std::int32_t blockAlign = -1;  // -1: channels * bits / 8
};

Bytes Fmt(const Format& f) {
    // Bits are rounded down to whole bytes: 2 channels of 16 bits give 4, but 12 bits give 1 per
    // channel and 4 bits give 0. Entries with such depths pass blockAlign themselves, and a 0
    // passed in is written as 0.
    const std::uint32_t align =
        f.blockAlign >= 0 ? static_cast<std::uint32_t>(f.blockAlign) : f.channels * (f.bits / 8u);
    Bytes body;
    PutLE(body, f.tag, 2);
    PutLE(body, f.channels, 2);
    PutLE(body, f.rate, 4);
    PutLE(body, static_cast<std::uint64_t>(f.rate) * align, 4);
    PutLE(body, align, 2);
    PutLE(body, f.bits, 2);
    return Chunk("fmt ", body);
}

// WAVE_FORMAT_EXTENSIBLE: the real format in the sub-format GUID.
Bytes FmtExtensible(std::uint16_t channels, std::uint16_t bits, std::uint16_t subFormat) {
    Bytes body;
    PutLE(body, 0xFFFE, 2);
    PutLE(body, channels, 2);
    PutLE(body, 22050, 4);
    PutLE(body, 22050u * channels * bits / 8, 4);
    PutLE(body, channels * bits / 8u, 2);
    PutLE(body, bits, 2);
    // The 22 counts what follows: 2 bytes of valid bits, 4 of channel mask and 16 of sub-format,
    // which brings the body to 40 bytes.
    PutLE(body, 22, 2);  // extra bytes
    PutLE(body, bits, 2);
    PutLE(body, 0x4, 4);  // channel mask: front centre
    PutLE(body, subFormat, 2);
    // The length is given because the text begins with a zero byte and would be empty as a plain C
    // string. With subFormat, the 14 bytes make up the 16 of the GUID.
    Put(body, std::string_view("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
    return Chunk("fmt ", body);
}

Bytes Data(std::size_t n, std::int64_t size = -1) {
    Bytes body;
    for (std::size_t i = 0; i < n; ++i) body.push_back(static_cast<std::byte>(i % 2 == 0 ? 0x40 : 0xC0));
    return Chunk("data", body, size);
}

Bytes Riff(const Bytes& chunks, std::int64_t size = -1) {
    Bytes out;
    Put(out, "RIFF");
    PutLE(out, size < 0 ? chunks.size() + 4 : static_cast<std::uint64_t>(size), 4);
    Put(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// A sampler chunk: `loops` claimed, `stored` loop records present.
Bytes Smpl(std::uint32_t loops, std::uint32_t stored, std::uint32_t start, std::uint32_t end) {
    Bytes body;
    PutZeros(body, 28);
    // The claimed count and the records written below are independent. Smpl(0x0FFFFFFF, 0, 0, 0)
    // promises 268435455 loops in a body of 36 bytes, so a reader that believes the count runs out
    // of the chunk.
    PutLE(body, loops, 4);
    PutLE(body, 0, 4);
    for (std::uint32_t i = 0; i < stored; ++i) {
        PutLE(body, i, 4);
        PutLE(body, 0, 4);  // forward loop
        PutLE(body, start, 4);
        PutLE(body, end, 4);
        PutLE(body, 0, 4);
        PutLE(body, 0, 4);
    }
    return Chunk("smpl", body);
}

// A LIST/INFO chunk whose one entry claims `claimed` bytes.
Bytes ListInfo(std::uint32_t claimed) {
    Bytes body;
    Put(body, "INFO");
    Put(body, "INAM");
    // The true value is 5, the four letters and their closing zero. The entry's pad is written by
    // hand because Chunk looks only at the whole body, which is 18 bytes and so gets none.
    PutLE(body, claimed, 4);
    Put(body, "Tune");
    body.push_back(std::byte{0});
    body.push_back(std::byte{0});  // the entry's pad byte
    return Chunk("LIST", body);
}

// `samples` counts bytes, whatever the format: 4000 of them are 4000 frames of 8-bit mono but only
// 1000 of 16-bit stereo.
Bytes Wave(const Format& f, std::size_t samples = 4000) { return Riff(Cat({Fmt(f), Data(samples)})); }

// ---- AIFF ------------------------------------------------------------------

// 80-bit extended float of a whole rate, as the COMM chunk stores it.
Bytes Extended(std::uint32_t rate) {
    Bytes out;
    // Zero has no top bit to find, so the shift loop below would never end on it.
    if (rate == 0) {
        PutZeros(out, 10);
        return out;
    }
    int exponent = 63;
    std::uint64_t mantissa = rate;
    // The format stores the leading 1 bit, so the number is shifted up until that bit is on top,
    // and the exponent drops with each step. 22050 moves 49 places, leaving 14; with the bias of
    // 16383 that is written as 400D, followed by AC44 and six zero bytes.
    while ((mantissa & (1ull << 63)) == 0) {
        mantissa <<= 1;
        --exponent;
    }
    exponent += 16383;
    PutBE(out, static_cast<std::uint64_t>(exponent), 2);
    PutBE(out, mantissa, 8);
    return out;
}

Bytes Aiff(std::uint16_t channels, std::uint16_t bits, std::uint32_t rate, std::uint32_t frames = 2000) {
    Bytes comm;
    PutBE(comm, channels, 2);
    PutBE(comm, frames, 4);
    PutBE(comm, bits, 2);
    const Bytes ext = Extended(rate);
    comm.insert(comm.end(), ext.begin(), ext.end());
    Bytes ssnd;
    PutZeros(ssnd, 8);  // offset, block size
    // The max calls keep sample data in the file even when the header says 0 channels or 0 bits:
    // Aiff(0, 16, 22050) still stores 2000 * 1 * 2 = 4000 bytes.
    for (std::uint32_t i = 0; i < frames * std::max<std::uint32_t>(channels, 1) * std::max(bits / 8u, 1u); ++i)
        ssnd.push_back(static_cast<std::byte>(i % 2 == 0 ? 0x20 : 0xE0));
    Bytes body;
    Put(body, "AIFF");
    Put(body, "COMM");
    PutBE(body, comm.size(), 4);
    body.insert(body.end(), comm.begin(), comm.end());
    Put(body, "SSND");
    PutBE(body, ssnd.size(), 4);
    body.insert(body.end(), ssnd.begin(), ssnd.end());
    Bytes out;
    Put(out, "FORM");
    PutBE(out, body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// ---- Ogg -------------------------------------------------------------------

std::uint32_t OggCrc(const Bytes& page) {
    std::uint32_t crc = 0;
    for (std::byte b : page) {
        // Each byte enters at the top and bits leave there, from a start of 0 and with no final
        // inversion. The common reflected CRC-32 would give another number, and a decoder would
        // reject the page.
        crc ^= static_cast<std::uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// One Ogg page holding one packet (under 255 bytes), with a correct checksum.
Bytes OggPage(const Bytes& packet, std::uint8_t type, std::uint32_t sequence) {
    Bytes page;
    Put(page, "OggS");
    page.push_back(std::byte{0});
    page.push_back(static_cast<std::byte>(type));
    PutLE(page, 0, 8);       // granule
    PutLE(page, 0x5E11, 4);  // serial
    PutLE(page, sequence, 4);
    PutLE(page, 0, 4);  // checksum, filled below
    page.push_back(std::byte{1});
    // A length below 255 also marks the packet's end, so one entry is enough; 255 would call for a
    // second. An empty packet gives 0.
    page.push_back(static_cast<std::byte>(packet.size()));
    page.insert(page.end(), packet.begin(), packet.end());
    // The checksum has to be taken with its own field still zero and the packet already in place.
    // It is then stored at offset 22, after fields of 4, 1, 1, 8, 4 and 4 bytes.
    const std::uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<std::byte>((crc >> (8 * i)) & 0xFFu);
    return page;
}

Bytes VorbisId(std::uint8_t channels, std::uint32_t rate, std::uint8_t blocksizes = 0xB8) {
    Bytes p;
    p.push_back(std::byte{1});
    Put(p, "vorbis");
    PutLE(p, 0, 4);
    p.push_back(static_cast<std::byte>(channels));
    PutLE(p, rate, 4);
    PutLE(p, 0, 4);
    PutLE(p, 64000, 4);
    PutLE(p, 0, 4);
    // Holds two powers of two, four bits each: 0xB8 means blocks of 256 and 2048 samples. 0x00
    // means 1 and 1, below the 64 that Vorbis allows as its smallest.
    p.push_back(static_cast<std::byte>(blocksizes));
    p.push_back(std::byte{1});
    return p;
}

// The vendor text follows its length, then come a count of 0 comments and the framing bit. The
// streams in the table end after this packet, before the setup header a decoder needs, so none of
// them holds playable sound.
Bytes VorbisComment() {
    Bytes p;
    p.push_back(std::byte{3});
    Put(p, "vorbis");
    PutLE(p, 4, 4);
    Put(p, "pelm");
    PutLE(p, 0, 4);
    p.push_back(std::byte{1});
    return p;
}

Bytes OpusHead(std::uint8_t channels, std::uint8_t mapping) {
    Bytes p;
    Put(p, "OpusHead");
    p.push_back(std::byte{1});
    p.push_back(static_cast<std::byte>(channels));
    PutLE(p, 312, 2);
    PutLE(p, 48000, 4);
    PutLE(p, 0, 2);
    p.push_back(static_cast<std::byte>(mapping));
    // With mapping 0 the header ends here, at 19 bytes. Other mappings add a stream count, a
    // coupled count and one table entry per channel; as there are 0 streams, an entry of 200
    // points at nothing.
    if (mapping != 0) {
        p.push_back(std::byte{0});  // streams
        p.push_back(std::byte{0});  // coupled
        for (int i = 0; i < channels; ++i) p.push_back(static_cast<std::byte>(200));
    }
    return p;
}

Bytes OpusTags() {
    Bytes p;
    Put(p, "OpusTags");
    PutLE(p, 4, 4);
    Put(p, "pelm");
    PutLE(p, 0, 4);
    return p;
}

// ---- MP3 -------------------------------------------------------------------

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, joint stereo: 417-byte frames.
Bytes Mp3Frames(int frames, std::string_view firstFrameTag = {}, std::uint32_t taggedFrames = 0) {
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        Bytes frame = {std::byte{0xFF}, std::byte{0xFB}, std::byte{0x90}, std::byte{0x64}};
        PutZeros(frame, 32);  // side information
        // The tag belongs in the first frame only, right after the header and side information at
        // offset 36. It takes 120 bytes, which leaves room in the 417.
        if (i == 0 && !firstFrameTag.empty()) {
            Put(frame, firstFrameTag);
            PutBE(frame, 0x0F, 4);  // frames, bytes, TOC, quality present
            PutBE(frame, taggedFrames, 4);
            PutBE(frame, 0xFFFFFFFFu, 4);
            for (int t = 0; t < 100; ++t) frame.push_back(static_cast<std::byte>(255 - t));
            PutBE(frame, 0, 4);
        }
        frame.resize(417, std::byte{0});
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

Bytes Id3(std::uint32_t claimed, const Bytes& body) {
    Bytes out;
    Put(out, "ID3");
    out.push_back(std::byte{3});
    out.push_back(std::byte{0});
    out.push_back(std::byte{0});
    // The size is split into four groups of seven bits, so 10 becomes 00 00 00 0A and 0x0FFFFFFF,
    // the largest that fits, becomes four times 7F. It is not checked against `body`, which may be
    // far shorter.
    for (int shift = 21; shift >= 0; shift -= 7) out.push_back(static_cast<std::byte>((claimed >> shift) & 0x7F));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// ---- FLAC ------------------------------------------------------------------

struct BitWriter {
    Bytes out;
    // Bits taken in the last byte of `out`; 0 means the next bit opens a new byte. Bytes fill from
    // the top: Put(5, 3) on an empty writer leaves A0 there and 3 here.
    int used = 0;
    void Put(std::uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (used == 0) out.push_back(std::byte{0});
            if ((value >> i) & 1u) out.back() |= static_cast<std::byte>(0x80u >> used);
            used = (used + 1) % 8;
        }
    }
};

Bytes FlacStreamInfo(std::uint32_t minBlock, std::uint32_t maxBlock, std::uint32_t rate, int channels, int bits,
                     std::uint64_t samples, std::int64_t claimedLength = -1) {
    // The widths below add up to 272 bits, which is 34 whole bytes, the fixed length of a
    // STREAMINFO block.
    BitWriter w;
    w.Put(minBlock, 16);
    w.Put(maxBlock, 16);
    w.Put(0, 24);
    w.Put(0, 24);
    w.Put(rate, 20);
    // Stored less one, so 3 bits hold 1 to 8 channels and the 5 bits below hold depths up to 32.
    // Passing 0 would wrap round and read as the highest value.
    w.Put(static_cast<std::uint64_t>(channels - 1), 3);
    w.Put(static_cast<std::uint64_t>(bits - 1), 5);
    w.Put(samples, 36);
    w.Put(0, 64);
    w.Put(0, 64);
    Bytes out;
    Put(out, "fLaC");
    out.push_back(std::byte{0x80});  // last metadata block, STREAMINFO
    PutBE(out, claimedLength < 0 ? w.out.size() : static_cast<std::uint64_t>(claimedLength), 3);
    out.insert(out.end(), w.out.begin(), w.out.end());
    return out;
}

// A frame header that claims a block but carries rubbish.
Bytes FlacFrameGarbage() {
    Bytes out = {std::byte{0xFF}, std::byte{0xF8}, std::byte{0x69}, std::byte{0x08}, std::byte{0x00}};
    for (int i = 0; i < 600; ++i) out.push_back(static_cast<std::byte>((i * 37) & 0xFF));
    return out;
}

// ---- MIDI ------------------------------------------------------------------

Bytes Midi(std::uint16_t format, std::uint16_t tracks, std::uint16_t division, const Bytes& trackBody,
           std::int64_t claimedTrack = -1) {
    Bytes out;
    Put(out, "MThd");
    PutBE(out, 6, 4);
    PutBE(out, format, 2);
    PutBE(out, tracks, 2);
    PutBE(out, division, 2);
    // One track is written whatever `tracks` says: MidiManyTracksClaimed announces 65535 and holds
    // one, while MidiNoTracks announces none.
    Put(out, "MTrk");
    PutBE(out, claimedTrack < 0 ? trackBody.size() : static_cast<std::uint64_t>(claimedTrack), 4);
    out.insert(out.end(), trackBody.begin(), trackBody.end());
    return out;
}

// The wait of 0x60 is 96 ticks, one quarter note at a division of 96. In a file from Midi these 12
// bytes start at offset 22, so MidiCutInTrack, cut at 20, ends inside the track's length field.
Bytes Notes() {
    // note on, wait, note off, end of track
    return {std::byte{0x00}, std::byte{0x90}, std::byte{0x3C}, std::byte{0x60}, std::byte{0x60}, std::byte{0x80},
            std::byte{0x3C}, std::byte{0x00}, std::byte{0x00}, std::byte{0xFF}, std::byte{0x2F}, std::byte{0x00}};
}

// A wave whose chunks, read without the pad byte after an odd chunk (as the
// mixer reads them), lead to a hidden format chunk with 0 channels inside
// the samples; read as laid out, the file is sound.
Bytes OddChunkHidesFormat() {
    Bytes chunks = Chunk("junk", Bytes{std::byte{'J'}});
    chunks.pop_back();  // the pad byte's place is taken by the next bytes
    // At the pad byte: read unpadded, "abcd" of 0x4010 bytes; read padded,
    // "bcd\x10" of 0x40 bytes.
    Put(chunks, "abcd");
    // These bytes serve both readings. From offset 21 the size is 10 40 00 00, or 0x4010; from 22
    // the 10 belongs to the tag and the size is 40 00 00 00, so that chunk's body runs from 30 to
    // 94.
    for (int b : {0x10, 0x40, 0x00, 0x00, 0x00}) chunks.push_back(static_cast<std::byte>(b));
    chunks.resize(94 - 12, std::byte{0x55});  // the padded walk goes on at file offset 94
    const Bytes good = Fmt({});
    chunks.insert(chunks.end(), good.begin(), good.end());
    const std::size_t samplesAt = 12 + chunks.size() + 8;
    Bytes samples(17400, std::byte{0x80});
    // The unpadded walk arrives at file offset 21 + 8 + 16400 = 16429. The samples start at 126,
    // so that is 16303 bytes into them. The hidden chunks take 1032 bytes and end at 17335, within
    // the 17400; with fewer samples the copy below would overrun.
    const std::size_t hidden = 21 + 8 + 0x4010 - samplesAt;
    Bytes inside = Cat({Fmt({.channels = 0}), Chunk("data", Bytes(1000, std::byte{0x80}))});
    std::copy(inside.begin(), inside.end(), samples.begin() + static_cast<std::ptrdiff_t>(hidden));
    const Bytes data = Chunk("data", samples);
    chunks.insert(chunks.end(), data.begin(), data.end());
    return Riff(chunks);
}

}  // namespace

// The two ADPCM entries give their block size themselves and store whole blocks: 2048 bytes are
// four of 512, and 4096 are four of 1024. RiffSizeTooLarge and DataSizeTooLarge show that an
// overstated size alone is no reason to refuse a wave.
std::vector<MusicFile> SoundWaves() {
    return {
        {"ToneFromTheTests", ".wav", ToneWave(100)},
        {"Pcm16Stereo", ".wav", Wave({1, 2, 44100, 16})},
        {"Pcm24", ".wav", Wave({1, 1, 48000, 24})},
        {"Pcm32", ".wav", Wave({1, 2, 22050, 32})},
        {"Float32", ".wav", Wave({3, 1, 22050, 32})},
        {"Float64", ".wav", Wave({3, 2, 22050, 64})},
        {"ALaw", ".wav", Wave({6, 1, 8000, 8})},
        {"MuLaw", ".wav", Wave({7, 1, 8000, 8})},
        {"ImaAdpcm", ".wav", Riff(Cat({Fmt({0x11, 1, 22050, 4, 512}), Data(2048)}))},
        {"MsAdpcm", ".wav", Riff(Cat({Fmt({0x02, 2, 22050, 4, 1024}), Data(4096)}))},
        {"Extensible16", ".wav", Riff(Cat({FmtExtensible(1, 16, 1), Data(4000)}))},
        {"OddChunkBeforeFormat", ".wav", Riff(Cat({Chunk("junk", Bytes(3, std::byte{7})), Fmt({}), Data(3001)}))},
        {"ListAndLoopChunks", ".wav", Riff(Cat({Fmt({}), ListInfo(5), Smpl(1, 1, 100, 1900), Data(4000)}))},
        {"RiffSizeTooLarge", ".wav", Riff(Cat({Fmt({}), Data(4000)}), 0x7FFFFFFF)},
        {"DataSizeTooLarge", ".wav", Riff(Cat({Fmt({}), Data(4000, 8000)}))},
        {"EightChannels", ".wav", Wave({1, 8, 22050, 16})},
        {"SoundAiff", ".aiff", Aiff(1, 16, 22050)},
        {"SoundAiffStereo8", ".aif", Aiff(2, 8, 44100)},
    };
}

// `what` becomes part of a test's name, so it must be unique and made of letters, digits or
// underscores. The test also looks up its expected crashes by it, so a rename has to be made there
// too. Of the channel counts, 256 turns into 0 when kept in eight bits, while 255 does not.
std::vector<MusicFile> DamagedMusicFiles() {
    const Bytes tone = ToneWave(100);
    return {
        // Waves: the header fields one by one.
        {"WavZeroChannels", ".wav", Wave({.channels = 0})},
        {"WavZeroChannels16Bit", ".wav", Wave({.channels = 0, .bits = 16, .blockAlign = 2})},
        {"Wav256Channels", ".wav", Wave({.channels = 256})},
        {"Wav255Channels", ".wav", Wave({.channels = 255})},
        {"WavZeroRate", ".wav", Wave({.rate = 0})},
        {"WavHugeRate", ".wav", Wave({.rate = 0xFFFFFFFFu})},
        {"WavRateOverIntMax", ".wav", Wave({.rate = 0x80000000u})},
        {"WavZeroBits", ".wav", Wave({.bits = 0, .blockAlign = 1})},
        {"WavTwelveBits", ".wav", Wave({.bits = 12, .blockAlign = 2})},
        {"WavZeroBlockAlign", ".wav", Wave({.blockAlign = 0})},
        {"WavBlockAlignOff", ".wav", Wave({.channels = 2, .bits = 16, .blockAlign = 3})},
        {"WavZeroChannelsMuLaw", ".wav", Wave({.tag = 7, .channels = 0, .bits = 8, .blockAlign = 1})},
        {"WavZeroChannelsFloat", ".wav", Wave({.tag = 3, .channels = 0, .bits = 32, .blockAlign = 4})},
        {"WavExtensibleZeroChannels", ".wav", Riff(Cat({FmtExtensible(0, 16, 1), Data(4000)}))},
        {"WavDataSizeHuge", ".wav", Riff(Cat({Fmt({}), Data(4000, 0xFFFFFFFFu)}))},
        {"WavNoData", ".wav", Riff(Fmt({}))},
        {"WavNoFormat", ".wav", Riff(Data(4000))},
        {"WavDataBeforeFormat", ".wav", Riff(Cat({Data(4000), Fmt({})}))},
        {"WavShortFormat", ".wav", Riff(Cat({Chunk("fmt ", Bytes(8, std::byte{1})), Data(4000)}))},
        {"WavFormatSizeHuge", ".wav", Riff(Cat({Chunk("fmt ", Head(Fmt({}), 24), 0xFFFFFFF0u), Data(4000)}))},
        {"WavCutInFormat", ".wav", Head(tone, 30)},
        {"WavCutAfterMagic", ".wav", Head(tone, 12)},
        {"WavCutInDataHeader", ".wav", Head(tone, 40)},
        {"WavDataHeaderOnly", ".wav", Head(tone, 44)},  // cut right after the data chunk's header
        {"WavSmplLoopCountHuge", ".wav", Riff(Cat({Fmt({}), Smpl(0x0FFFFFFFu, 0, 0, 0), Data(4000)}))},
        {"WavSmplShort", ".wav", Riff(Cat({Fmt({}), Chunk("smpl", Bytes(4, std::byte{0xFF})), Data(4000)}))},
        {"WavSmplLoopOutside", ".wav", Riff(Cat({Fmt({}), Smpl(1, 1, 0xFFFFFF00u, 0xFFFFFFF0u), Data(4000)}))},
        {"WavSmplLoopBackwards", ".wav", Riff(Cat({Fmt({}), Smpl(1, 1, 3000, 10), Data(4000)}))},
        {"WavSmplLoopEmpty", ".wav", Riff(Cat({Fmt({}), Smpl(1, 1, 0xFFFFFFFFu, 0xFFFFFFFFu), Data(4000)}))},
        {"WavListEntryHuge", ".wav", Riff(Cat({Fmt({}), ListInfo(0xFFFFFFF0u), Data(4000)}))},
        {"WavListShort", ".wav",
         Riff(Cat({Fmt({}), Chunk("LIST", Bytes{std::byte{'I'}, std::byte{'N'}}), Data(4000)}))},
        {"WavOddChunkHidesFormat", ".wav", OddChunkHidesFormat()},
        {"WavNineChannels", ".wav", Wave({.channels = 9})},
        {"WavZeroChannelsNoExtension", "", Wave({.channels = 0})},
        {"WavListTitleUnterminated", ".wav",
         Riff(Cat({Fmt({}),
                   Chunk("LIST", Cat({Bytes{std::byte{'I'}, std::byte{'N'}, std::byte{'F'}, std::byte{'O'},
                                            std::byte{'I'}, std::byte{'N'}, std::byte{'A'}, std::byte{'M'},
                                            std::byte{4}, std::byte{0}, std::byte{0}, std::byte{0}, std::byte{'T'},
                                            std::byte{'u'}, std::byte{'n'}, std::byte{'e'}}})),
                   Data(4000)}))},
        {"WavGarbageAfterMagic", ".wav", Cat({Head(tone, 12), Bytes(200, std::byte{0xA5})})},
        {"AiffZeroChannels", ".aiff", Aiff(0, 16, 22050)},
        {"AiffZeroRate", ".aiff", Aiff(1, 16, 0)},
        {"AiffZeroBits", ".aiff", Aiff(1, 0, 22050)},
        {"AiffInWavName", ".wav", Aiff(0, 8, 22050)},
        // Ogg Vorbis and Opus.
        {"OggMagicThenGarbage", ".ogg", Cat({OggPage({}, 2, 0), Bytes(300, std::byte{0x5A})})},
        {"OggVorbisZeroChannels", ".ogg", Cat({OggPage(VorbisId(0, 44100), 2, 0), OggPage(VorbisComment(), 0, 1)})},
        {"OggVorbisZeroRate", ".ogg", Cat({OggPage(VorbisId(1, 0), 2, 0), OggPage(VorbisComment(), 0, 1)})},
        {"OggVorbisBadBlocks", ".ogg", Cat({OggPage(VorbisId(2, 44100, 0x00), 2, 0), OggPage(VorbisComment(), 0, 1)})},
        {"OggCutInPage", ".ogg", Head(OggPage(VorbisId(2, 44100), 2, 0), 20)},
        {"OpusZeroChannels", ".opus", Cat({OggPage(OpusHead(0, 0), 2, 0), OggPage(OpusTags(), 0, 1)})},
        {"OpusMappingNoStreams", ".opus", Cat({OggPage(OpusHead(3, 1), 2, 0), OggPage(OpusTags(), 0, 1)})},
        // MP3.
        {"Mp3EmptyFrames", ".mp3", Mp3Frames(20)},
        {"Mp3XingFramesHuge", ".mp3", Mp3Frames(5, "Xing", 0xFFFFFFFFu)},
        {"Mp3XingFramesZero", ".mp3", Mp3Frames(5, "Info", 0)},
        {"Mp3Id3SizeHuge", ".mp3", Id3(0x0FFFFFFF, Bytes(50, std::byte{0}))},
        {"Mp3Id3ThenGarbage", ".mp3", Id3(10, Bytes(400, std::byte{0xFF}))},
        {"Mp3CutInFrame", ".mp3", Head(Mp3Frames(1), 10)},
        // FLAC.
        {"FlacZeroRate", ".flac", Cat({FlacStreamInfo(4096, 4096, 0, 2, 16, 44100), FlacFrameGarbage()})},
        {"FlacZeroBlockSizes", ".flac", Cat({FlacStreamInfo(0, 0, 44100, 1, 16, 0), FlacFrameGarbage()})},
        {"FlacSamplesHuge", ".flac",
         Cat({FlacStreamInfo(4096, 4096, 44100, 8, 32, 0xFFFFFFFFFull), FlacFrameGarbage()})},
        {"FlacFourBits", ".flac", Cat({FlacStreamInfo(16, 16, 1, 1, 4, 1), FlacFrameGarbage()})},
        {"FlacBlockLengthHuge", ".flac", FlacStreamInfo(4096, 4096, 44100, 2, 16, 100, 0xFFFFFF)},
        {"FlacCutInInfo", ".flac", Head(FlacStreamInfo(4096, 4096, 44100, 2, 16, 100), 12)},
        // MIDI.
        {"MidiNoTracks", ".mid", Midi(0, 0, 96, Notes())},
        {"MidiZeroDivision", ".mid", Midi(0, 1, 0, Notes())},
        {"MidiTrackSizeHuge", ".mid", Midi(0, 1, 96, Notes(), 0x7FFFFFFF)},
        {"MidiManyTracksClaimed", ".mid", Midi(1, 0xFFFF, 96, Notes())},
        {"MidiRunningStatusFirst", ".mid",
         Midi(0, 1, 96,
              {std::byte{0x00}, std::byte{0x3C}, std::byte{0x60}, std::byte{0x00}, std::byte{0xFF}, std::byte{0x2F},
               std::byte{0x00}})},
        {"MidiCutInTrack", ".mid", Head(Midi(0, 1, 96, Notes()), 20)},
    };
}

}  // namespace pelm::test
