// The effects' own output mixes one effect at a time: a buffer holds the
// effect's next samples at its volume, then silence; the end is told once.
#include "media/effect_mix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using pelm::EffectMix;

// Gives the mix its raw bytes, two for each sample in the machine's own byte order. The tests keep
// the returned vector in a variable of its own, so the bytes outlive the last buffer filled from
// them.
std::vector<std::uint8_t> Pcm(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

std::vector<std::int16_t> Samples(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// One buffer out of the mix, over bytes that are not silence, so a buffer
// left unwritten shows.
struct Filled {
    std::vector<std::int16_t> samples;
    bool ended;
};
// The count is of 16-bit samples, not of stereo frames, so 8 samples make a 16-byte buffer. A
// sample the mix failed to write reads as 0xABAB, which is -21589, and so matches neither silence
// nor the small ramps used here.
Filled Fill(EffectMix& mix, std::size_t samples) {
    std::vector<std::uint8_t> out(samples * 2, 0xAB);
    const bool ended = mix.Fill(out);
    return {Samples(out), ended};
}

// Samples 1, 2, 3, ... n, every other one negative.
std::vector<std::int16_t> Ramp(int n, int from = 1) {
    std::vector<std::int16_t> s;
    // The sign follows the index, not the value: from 1 it runs 1, -2, 3, and from 1000 it runs
    // 1000, -1001, 1002. No sample is 0 and no two are equal, so a skipped, repeated or silenced
    // one shows.
    for (int i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>((i % 2 == 0 ? 1 : -1) * (from + i)));
    return s;
}

TEST(EffectMixTest, NothingStartedIsSilenceWithNoEnd) {
    EffectMix mix;
    EXPECT_FALSE(mix.Sounding());
    const Filled f = Fill(mix, 8);
    EXPECT_EQ(f.samples, std::vector<std::int16_t>(8, 0));
    EXPECT_FALSE(f.ended);
    EXPECT_FALSE(mix.Stop()) << "nothing was sounding";
}

// The last sample's buffer is (effectSamples - 1) / bufferSamples, rounded down: 48 samples in
// buffers of 16 give 47 / 16 = 2, and 17 samples give 1.
struct EndCase {
    const char* name;
    int effectSamples;
    int bufferSamples;
    int endsInBuffer;  // 0-based: the buffer that holds the last sample
};

class EffectMixEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EffectMixEndTest, PlaysEverySampleOnceThenSilenceAndTellsTheEndOnce) {
    const EndCase c = GetParam();
    const auto effect = Ramp(c.effectSamples);
    const auto pcm = Pcm(effect);
    // No volume is set here, so the samples come back unchanged only if a new mix starts at full
    // volume.
    EffectMix mix;
    mix.Start(pcm);
    std::vector<std::int16_t> heard;
    int ends = 0;
    // Two buffers more than the effect needs, so that a second end or a late sample would be
    // caught.
    for (int buffer = 0; buffer < c.endsInBuffer + 3; ++buffer) {
        const Filled f = Fill(mix, static_cast<std::size_t>(c.bufferSamples));
        if (f.ended) {
            ++ends;
            EXPECT_EQ(buffer, c.endsInBuffer);
        }
        // The mix is quiet as soon as the last sample is handed out. An effect of exactly 16
        // samples is over after buffer 0, not after a further silent one.
        EXPECT_EQ(mix.Sounding(), buffer < c.endsInBuffer) << "buffer " << buffer;
        heard.insert(heard.end(), f.samples.begin(), f.samples.end());
    }
    EXPECT_EQ(ends, 1);
    ASSERT_GE(heard.size(), effect.size());
    EXPECT_EQ(std::vector<std::int16_t>(heard.begin(), heard.begin() + effect.size()), effect);
    for (std::size_t i = effect.size(); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << "after the end, sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, EffectMixEndTest,
                         ::testing::Values(EndCase{"ShorterThanABuffer", 5, 16, 0},
                                           EndCase{"ExactlyOneBuffer", 16, 16, 0},
                                           EndCase{"ExactlyThreeBuffers", 48, 16, 2},
                                           EndCase{"EndsPartWayThrough", 37, 16, 2},
                                           EndCase{"OneSampleIntoTheNext", 17, 16, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// The asked volume may lie outside 0 to 128; the kept one is the nearest value inside that range.
struct VolumeCase {
    int asked;
    int kept;
    std::vector<std::int16_t> in;
    std::vector<std::int16_t> out;  // sample * volume / 128, towards zero
};

class EffectMixVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(EffectMixVolumeTest, ScalesAsTheMixerScalesAChannel) {
    const VolumeCase c = GetParam();
    const auto pcm = Pcm(c.in);
    EffectMix mix;
    mix.SetVolume(c.asked);
    EXPECT_EQ(mix.Volume(), c.kept);
    mix.Start(pcm);
    EXPECT_EQ(Fill(mix, c.in.size()).samples, c.out);
}

// The odd samples pin the rounding: at volume 64, -3 becomes -192 / 128 = -1.5 and must give -1,
// where a plain right shift would give -2. At volume 1, 127 falls to 0 and -129 to -1.
INSTANTIATE_TEST_SUITE_P(
    Volumes, EffectMixVolumeTest,
    ::testing::Values(VolumeCase{128, 128, {32767, -32768, 1, -1}, {32767, -32768, 1, -1}},
                      VolumeCase{64, 64, {1000, -1000, 3, -3, 32767, -32768}, {500, -500, 1, -1, 16383, -16384}},
                      VolumeCase{1, 1, {32767, -32768, 127, -129}, {255, -256, 0, -1}},
                      VolumeCase{0, 0, {32767, -32768, 5}, {0, 0, 0}}, VolumeCase{200, 128, {-7, 7}, {-7, 7}},
                      VolumeCase{-5, 0, {-7, 7}, {0, 0}}));

TEST(EffectMixTest, ANewEffectCutsOffTheOneSoundingFromItsFirstSample) {
    const auto first = Pcm(Ramp(40, 1000));
    const auto second = Pcm(Ramp(6, 1));
    EffectMix mix;
    mix.Start(first);
    // Only 8 of the 40 samples are taken, so 32 are still waiting when the second effect starts.
    EXPECT_FALSE(Fill(mix, 8).ended);
    mix.Start(second);
    const Filled f = Fill(mix, 8);
    EXPECT_TRUE(f.ended) << "the second effect's end, in this buffer";
    EXPECT_EQ(f.samples, (std::vector<std::int16_t>{1, -2, 3, -4, 5, -6, 0, 0}));
    // A further buffer shows that the first effect's remaining samples were dropped and do not
    // resume once the second is over.
    const Filled after = Fill(mix, 8);
    EXPECT_FALSE(after.ended) << "the cut-off effect never ends";
    EXPECT_EQ(after.samples, std::vector<std::int16_t>(8, 0));
}

TEST(EffectMixTest, AStoppedEffectFallsSilentWithoutAnEnd) {
    const auto pcm = Pcm(Ramp(40));
    EffectMix mix;
    mix.Start(pcm);
    Fill(mix, 8);
    EXPECT_TRUE(mix.Stop());
    EXPECT_FALSE(mix.Sounding());
    // Six buffers of 8 ask for 48 samples, more than the 32 left at the stop, so an effect still
    // running unheard would reach its end inside this loop.
    for (int i = 0; i < 6; ++i) {
        const Filled f = Fill(mix, 8);
        EXPECT_FALSE(f.ended);
        EXPECT_EQ(f.samples, std::vector<std::int16_t>(8, 0));
    }
}

TEST(EffectMixTest, AVolumeChangeAppliesToTheSoundingEffectWhereItIs) {
    const auto pcm = Pcm({100, 200, 300, 400, -100, -200, -300, -400});
    EffectMix mix;
    mix.Start(pcm);
    EXPECT_EQ(Fill(mix, 4).samples, (std::vector<std::int16_t>{100, 200, 300, 400}));
    mix.SetVolume(32);
    // Volume 32 is a quarter, so -100 becomes -25. Had the change started the effect over, this
    // buffer would begin with 25.
    EXPECT_EQ(Fill(mix, 4).samples, (std::vector<std::int16_t>{-25, -50, -75, -100}));
}

}  // namespace
