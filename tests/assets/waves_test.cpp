// The five effects must be exactly the wave form the sound player expects
// (PCM, mono, 8 bits, their rates and lengths), loud enough to hear, never
// clipped, and starting and ending at rest so they do not click when cut.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>

#include "tests/assets/test_files.h"
#include "tests/assets/wave_reader.h"

namespace pelm {
namespace {

// Reads effects and music tracks through ReadWave and measures them: header fields, length, peak
// and the samples at both ends. The effects come from LoadWave by name, driven by one table of
// expected rates and lengths; the music is read from the generated folder, whatever .wav tracks
// lie there. Level checks depend on the sample width, since 8-bit silence is 128 and 16-bit
// silence is 0.
struct EffectCase {
    const char* name;
    int rate;
    double seconds;
};

const EffectCase kEffects[] = {
    {"WAVE1", 22050, 0.615}, {"WAVE2", 22050, 0.544}, {"WAVE3", 11025, 1.116},
    {"WAVE4", 11025, 1.393}, {"WAVE5", 11025, 1.440},
};

TEST(Effects, AreEightBitMonoPcmOfTheirRateAndLength) {
    for (const EffectCase& e : kEffects) {
        SCOPED_TRACE(e.name);
        const auto wave = test::ReadWave(LoadWave(QLatin1String(e.name)));
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->fmtSize, 16);
        EXPECT_EQ(wave->format, 1);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bits, 8);
        EXPECT_EQ(wave->rate, e.rate);
        // One channel of one byte per sample makes the byte rate equal to the sample rate.
        EXPECT_EQ(wave->byteRate, e.rate);
        EXPECT_EQ(wave->blockAlign, 1);
        EXPECT_EQ(wave->dataChunks, 1);
        const double seconds = static_cast<double>(wave->samples.size()) / wave->rate;
        // The tolerance is about 110 samples at 22050 and 55 at 11025.
        EXPECT_NEAR(seconds, e.seconds, 0.005);
    }
}

TEST(Effects, AreAudibleUnclippedAndStartAndEndAtRest) {
    for (const EffectCase& e : kEffects) {
        SCOPED_TRACE(e.name);
        const auto wave = test::ReadWave(LoadWave(QLatin1String(e.name)));
        ASSERT_TRUE(wave.has_value());
        // Also keeps size() - 1 below from wrapping around on an empty list.
        ASSERT_GT(wave->samples.size(), 100u);
        int peak = 0;
        // Measured from the middle value 128, so a peak of 120 keeps the samples within 8 to 248
        // of the possible 0 to 255.
        for (int s : wave->samples) peak = std::max(peak, std::abs(s - 128));
        EXPECT_GE(peak, 60) << "too quiet";
        EXPECT_LE(peak, 120) << "no headroom: too close to clipping";
        for (std::size_t i : {std::size_t{0}, wave->samples.size() - 1}) {
            EXPECT_LE(std::abs(wave->samples[i] - 128), 2) << "sample " << i;
        }
    }
}

TEST(Effects, DifferFromEachOther) {
    // Starting b after a compares each of the ten pairs once; the 5 must match the length of
    // kEffects.
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            EXPECT_NE(LoadWave(QLatin1String(kEffects[a].name)), LoadWave(QLatin1String(kEffects[b].name)));
        }
    }
}

TEST(Music, TracksAreLoopableSixteenBitMonoOfSensibleLength) {
    const QDir folder(test::GeneratedPath("music"));
    const QStringList tracks = folder.entryList({"*.wav"}, QDir::Files, QDir::Name);
    // An empty folder would let the loop pass without checking anything.
    ASSERT_FALSE(tracks.isEmpty());
    for (const QString& name : tracks) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = test::ReadFileBytes(folder.filePath(name));
        // Sixty seconds at 22050 samples of two bytes is 2,646,000 bytes, under this limit of
        // 3,145,728.
        EXPECT_LT(bytes.size(), 3 * 1024 * 1024);
        const auto wave = test::ReadWave(bytes);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, 1);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bits, 16);
        EXPECT_EQ(wave->rate, 22050);
        const double seconds = static_cast<double>(wave->samples.size()) / wave->rate;
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 60);
        int peak = 0;
        for (int s : wave->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32000);
        // both ends at rest, so the repeat from the start does not click
        EXPECT_LE(std::abs(wave->samples.front()), 4);
        EXPECT_LE(std::abs(wave->samples.back()), 4);
    }
}

}  // namespace
}  // namespace pelm
