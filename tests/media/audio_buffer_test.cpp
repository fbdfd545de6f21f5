// The output mixes at the game's own rate, in stereo, a buffer of 23 ms at a
// time: a player's stereo track keeps its two sides, at its own rate or at
// twice the game's, and the game's mono effects sound on both. What the mixer
// hands to the output is watched through its post-mix hook.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using namespace std::chrono_literals;
using pelm::AudioDevice;
using pelm::Effect;

// A 16-bit stereo wave file: a tone on the left, silence on the right.
std::vector<std::byte> LeftOnlyWave(int ms, int rate) {
    const std::uint32_t frames = static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000;
    const std::uint32_t dataBytes = frames * 4;
    std::vector<std::byte> file(44 + dataBytes);
    auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::byte>((value >> (8 * i)) & 0xff);
    };
    std::memcpy(file.data(), "RIFF", 4);
    put(4, 36 + dataBytes, 4);
    std::memcpy(file.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4);
    put(20, 1, 2);  // PCM
    put(22, 2, 2);  // two channels
    put(24, static_cast<std::uint32_t>(rate), 4);
    put(28, static_cast<std::uint32_t>(rate) * 4, 4);
    put(32, 4, 2);
    put(34, 16, 2);
    std::memcpy(file.data() + 36, "data", 4);
    put(40, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = std::sin(2 * std::numbers::pi * 440.0 * i / rate);
        put(44 + 4 * i, static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * s)), 2);
    }
    return file;
}

// What the mixer hands to the output, seen on the audio thread.
struct Tap {
    std::atomic<long long> frames{0};
    std::atomic<long long> left{0};     // sum of |left sample|
    std::atomic<long long> right{0};    // sum of |right sample|
    std::atomic<long long> unequal{0};  // frames whose sides differ
    std::atomic<int> bufferBytes{0};

    static void Hook(void* self, Uint8* stream, int len) {
        auto& tap = *static_cast<Tap*>(self);
        tap.bufferBytes = len;
        const int frames = len / 4;
        long long left = 0, right = 0, unequal = 0;
        for (int i = 0; i < frames; ++i) {
            std::int16_t l = 0, r = 0;
            std::memcpy(&l, stream + 4 * i, 2);
            std::memcpy(&r, stream + 4 * i + 2, 2);
            left += std::abs(l);
            right += std::abs(r);
            if (l != r) ++unequal;
        }
        tap.left += left;
        tap.right += right;
        tap.unequal += unequal;
        tap.frames += frames;
    }
};

class AudioBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.MixerOpen());
        Mix_SetPostMix(&Tap::Hook, &tap_);
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    // Runs the UI thread's share until `done` holds (or a generous while).
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) queue_.RunNext(20ms);
        return done();
    }

    pelm::test::UiQueue queue_;
    AudioDevice device_{queue_.Poster()};
    Tap tap_;
    pelm::test::TempFolder folder_;
};

TEST_F(AudioBufferTest, TheGamesRateInStereoA23MsBufferAtATime) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(format, AUDIO_S16SYS);

    pelm::EffectPlayer effects;
    const auto wave = pelm::test::ToneWave(400, 11025);
    ASSERT_TRUE(effects.Register(Effect::ClearThree, {wave.data(), wave.size()}));
    effects.Play(Effect::ClearThree);
    ASSERT_TRUE(RunUntil([&] { return tap_.left > 0; })) << "the effect never reached the output";
    EXPECT_EQ(tap_.bufferBytes, AudioDevice::kBufferFrames * 4);
}

TEST_F(AudioBufferTest, TheGamesMonoEffectSoundsTheSameOnBothSides) {
    pelm::EffectPlayer effects;
    const auto wave = pelm::test::ToneWave(400, 11025);
    ASSERT_TRUE(effects.Register(Effect::ClearThree, {wave.data(), wave.size()}));
    effects.Play(Effect::ClearThree);
    ASSERT_TRUE(RunUntil([&] { return tap_.left > 0 && tap_.frames > 4000; }));
    EXPECT_EQ(tap_.unequal, 0);
    EXPECT_EQ(tap_.left, tap_.right);
}

TEST_F(AudioBufferTest, APlayersStereoTrackKeepsItsSides) {
    for (const int rate : {22050, 44100}) {
        SCOPED_TRACE(rate);
        const auto folder = folder_.Path() / std::to_string(rate);
        std::filesystem::create_directories(folder);
        pelm::test::WriteBytes(folder / "01.wav", LeftOnlyWave(2000, rate));
        pelm::MusicPlayer music(pelm::Playlist::FromFolder(folder), queue_.Poster());
        tap_.left = 0;
        tap_.right = 0;
        music.RestartFromFirst();
        ASSERT_TRUE(music.Playing());
        // A good part of a second of the track through the output.
        const long long from = tap_.frames;
        ASSERT_TRUE(RunUntil([&] { return tap_.frames - from > 11025 && tap_.left > 0; })) << "no music came out";
        EXPECT_GT(tap_.left, 0);
        EXPECT_EQ(tap_.right, 0) << "the left side leaked to the right";
        music.Stop();
    }
}

}  // namespace
