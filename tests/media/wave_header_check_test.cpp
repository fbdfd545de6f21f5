// The wave header check lets every sound wave through (our own generated
// music and effects among them) and stops the headers the mixer dies on or
// that state a format no decoder can follow.
#include "media/wave_header_check.h"

#include "tests/media/damaged_music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The stream iterators take the bytes as they are, where a formatted read would skip whitespace. A
// file that cannot be opened gives an empty vector, not an error.
std::vector<std::byte> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> out(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) out[i] = static_cast<std::byte>(chars[i]);
    return out;
}

TEST(WaveHeaderCheckTest, SoundWavesPass) {
    for (const auto& wave : pelm::test::SoundWaves()) {
        const auto check = pelm::CheckWaveHeader(wave.bytes);
        // A refusal leaves the test here, because the lines below read through check.header.
        ASSERT_TRUE(check.Passed()) << wave.what << ": " << check.problem;
        // The samples named are the ones in the file, whatever size the data chunk claims.
        EXPECT_GT(check.header->dataSize, 0u) << wave.what;
        // Offset plus size is the end of the samples, so it may equal the file size but not pass
        // it.
        EXPECT_LE(check.header->dataOffset + check.header->dataSize, wave.bytes.size()) << wave.what;
    }
}

TEST(WaveHeaderCheckTest, TheGamesOwnWavesPassWithTheirFormat) {
    // Counts the waves so that an empty folder cannot pass just because the loop had nothing to
    // check; a missing folder makes directory_iterator throw, which fails the test as well. Adding
    // or removing a .wav in either folder means changing the 6 below.
    int seen = 0;
    for (const char* folder : {"assets/generated/music", "assets/generated/waves"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(PELM_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".wav") continue;
            ++seen;
            const auto bytes = ReadFile(entry.path());
            const auto check = pelm::CheckWaveHeader(bytes);
            ASSERT_TRUE(check.Passed()) << entry.path() << ": " << check.problem;
            EXPECT_EQ(check.header->formatTag, 1);
            EXPECT_EQ(check.header->channels, 1);
            // With one channel a block is a single sample: 16 bits give 2 bytes, 8 bits give 1.
            EXPECT_EQ(check.header->blockAlign, check.header->bitsPerSample / 8);
            // The samples run to the end, but for the pad byte after an odd count.
            EXPECT_EQ(check.header->dataOffset + check.header->dataSize + check.header->dataSize % 2, bytes.size())
                << entry.path();
        }
    }
    EXPECT_EQ(seen, 6);  // the music track and the five effects
}

struct Refusal {
    const char* file;     // a name in the damaged table
    const char* problem;  // what the check says
};

// Compares the exact wording, so a header refused for another reason still fails. Damaged files
// without a row here are not checked by this test.
TEST(WaveHeaderCheckTest, DamagedHeadersAreRefusedForTheirFault) {
    // Rows are joined to the damaged table by name alone, so renaming a file there means renaming
    // its row here.
    const std::vector<Refusal> cases = {
        {"WavZeroChannels", "no channels"},
        {"WavZeroChannelsFloat", "no channels"},
        {"WavExtensibleZeroChannels", "no channels"},
        {"Wav256Channels", "too many channels"},
        {"WavNineChannels", "too many channels"},
        {"WavZeroRate", "sample rate 0"},
        {"WavHugeRate", "sample rate out of range"},
        {"WavZeroBits", "unsupported PCM sample size"},
        {"WavTwelveBits", "unsupported PCM sample size"},
        {"WavZeroBlockAlign", "block align does not match channels and sample size"},
        {"WavBlockAlignOff", "block align does not match channels and sample size"},
        {"WavNoData", "no data chunk"},
        {"WavDataHeaderOnly", "no samples"},
        {"WavNoFormat", "no format chunk"},
        {"WavShortFormat", "format chunk too short"},
        {"WavFormatSizeHuge", "format chunk cut short"},
        {"WavCutInFormat", "format chunk cut short"},
        {"WavCutAfterMagic", "no format chunk"},
        {"WavSmplLoopCountHuge", "sampler loops outside their chunk"},
        {"WavSmplShort", "sampler chunk too short"},
        {"WavOddChunkHidesFormat", "no channels"},
        {"WavListShort", "list chunk too short"},
        {"WavListTitleUnterminated", "list entry without an end"},
        {"AiffZeroChannels", "no channels"},
        {"AiffInWavName", "no channels"},
        {"AiffZeroRate", "sample rate 0"},
        {"AiffZeroBits", "unsupported AIFF sample size"},
    };
    const auto files = pelm::test::DamagedMusicFiles();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.what == c.file; });
        // A name missing from the table ends the test before the end iterator is dereferenced.
        ASSERT_NE(file, files.end());
        const auto check = pelm::CheckWaveHeader(file->bytes);
        EXPECT_FALSE(check.Passed());
        EXPECT_EQ(check.problem, c.problem);
    }
}

TEST(WaveHeaderCheckTest, FilesGoToTheWaveDecoderAsTheMixerChoosesIt) {
    // Stops at the first zero byte, so the heads built with it must not contain one; their size
    // fields hold non-zero bytes.
    const auto bytes = [](const char* text) {
        std::vector<std::byte> out;
        for (const char* p = text; *p != '\0'; ++p) out.push_back(static_cast<std::byte>(*p));
        return out;
    };
    const auto riff = bytes("RIFF\x24\x01\x01\x01WAVE");
    // Split in two because a hex escape takes in every hex digit that follows: joined, \x01A would
    // become the single byte 0x1A and the tag would lose its A.
    const auto aiff = bytes(
        "FORM\x01\x01\x01\x01"
        "AIFF");
    // Twelve bytes like the other two heads, so its rows turn on the tag and not on the length.
    const auto ogg = bytes("OggS\x01\x01\x01\x01\x01\x01\x01\x01");
    // A .wav name goes to the wave decoder even with an Ogg head, while .mp3, .ogg, .mid and .flac
    // stay away from it even with a RIFF or AIFF head. The names a, a.aiff, a.xm and a.bin follow
    // the head. Only the last extension counts, as a.wav.mp3 shows, and a.OGG shows that its case
    // does not matter.
    struct Case {
        const char* name;
        // Only a reference, so the three heads must outlive the table.
        const std::vector<std::byte>& head;
        bool wave;
    } cases[] = {
        {"a.wav", ogg, true},   {"A.WAV", riff, true},   {"a.mp3", riff, false},     {"a.OGG", riff, false},
        {"a.mid", aiff, false}, {"a.flac", riff, false}, {"a", riff, true},          {"a.aiff", aiff, true},
        {"a.xm", aiff, true},   {"a.bin", ogg, false},   {"a.wav.mp3", riff, false},
    };
    for (const Case& c : cases) EXPECT_EQ(pelm::GoesToWaveDecoder(c.name, c.head), c.wave) << c.name;
    // Six bytes reach past RIFF into the size field but stop before WAVE, which starts at offset
    // 8.
    EXPECT_FALSE(pelm::GoesToWaveDecoder("a", std::span(riff.data(), 6)));  // too short to tell
}

}  // namespace
