// The effects' own output, run on SDL's silent driver as the one device it
// gives: it sleeps until woken, mixes the effect started, tells its end,
// and closes while sounding. Beside it, the game's output on that driver
// plays the effects on the mixer's channel as before.
#include "media/audio_device.h"
#include "media/effect_output.h"
#include "media/effects.h"
#include "media/sdl_library.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What leaves the output, seen on the audio thread.
struct Heard {
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::atomic<int> buffers{0};
    std::atomic<int> ends{0};

    static void Tap(void* self, const std::uint8_t* stream, int len) {
        auto& heard = *static_cast<Heard*>(self);
        std::lock_guard lock(heard.mutex);
        const std::size_t at = heard.samples.size();
        heard.samples.resize(at + static_cast<std::size_t>(len) / 2);
        std::memcpy(heard.samples.data() + at, stream, static_cast<std::size_t>(len) / 2 * 2);
        ++heard.buffers;
    }
    std::vector<std::int16_t> Sound() {
        std::lock_guard lock(mutex);
        std::vector<std::int16_t> sound;
        for (const std::int16_t s : samples)
            if (s != 0 || !sound.empty()) sound.push_back(s);
        return sound;
    }
};

bool Within(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return done();
}

// A stereo effect of `frames` frames: a ramp of nonzero samples.
std::vector<std::uint8_t> Effect(int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames * 2; ++i) samples.push_back(static_cast<std::int16_t>(1 + i % 2000));
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

class EffectOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pelm::LoadSdl(), nullptr);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_TRUE(pelm::OpenEffectOutput(22050, 2, 256, [this] { ++heard_.ends; })) << SDL_GetError();
        pelm::SetEffectOutputTap(&Heard::Tap, &heard_);
    }
    void TearDown() override {
        pelm::CloseEffectOutput();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Heard heard_;
};

TEST_F(EffectOutputTest, OpensAsleepAndMixesNothingUntilWoken) {
    EXPECT_TRUE(pelm::EffectOutputOpen());
    EXPECT_TRUE(pelm::EffectOutputAsleep());
    const auto effect = Effect(1000);  // 45 ms
    pelm::StartEffectOutput(effect);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(heard_.buffers, 0) << "an output asleep ran its callback";
    EXPECT_TRUE(pelm::EffectOutputSounding());
    pelm::WakeEffectOutput();
    EXPECT_FALSE(pelm::EffectOutputAsleep());
    ASSERT_TRUE(Within(3s, [] { return !pelm::EffectOutputSounding(); }));
    EXPECT_TRUE(Within(1s, [this] { return heard_.ends == 1; }));
}

TEST_F(EffectOutputTest, PlaysTheEffectWholeTellsItsEndOnceAndSleepsAgain) {
    const auto effect = Effect(3000);
    std::vector<std::int16_t> expected(effect.size() / 2);
    std::memcpy(expected.data(), effect.data(), effect.size());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            std::lock_guard lock(heard_.mutex);
            heard_.samples.clear();
        }
        pelm::WakeEffectOutput();
        pelm::SetEffectOutputVolume(128);
        pelm::StartEffectOutput(effect);
        ASSERT_TRUE(Within(3s, [this, round] { return heard_.ends == round + 1; }));
        EXPECT_FALSE(pelm::EffectOutputSounding());
        pelm::SleepEffectOutputIfSilent();
        EXPECT_TRUE(pelm::EffectOutputAsleep());
        const auto sound = heard_.Sound();
        ASSERT_GE(sound.size(), expected.size());
        EXPECT_EQ(std::vector<std::int16_t>(sound.begin(), sound.begin() + expected.size()), expected);
        for (std::size_t i = expected.size(); i < sound.size(); ++i) ASSERT_EQ(sound[i], 0);
    }
}

TEST_F(EffectOutputTest, StaysAwakeWhileTheEffectSounds) {
    const auto effect = Effect(22050);  // a second
    pelm::WakeEffectOutput();
    pelm::StartEffectOutput(effect);
    pelm::SleepEffectOutputIfSilent();
    EXPECT_FALSE(pelm::EffectOutputAsleep());
    EXPECT_TRUE(Within(1s, [this] { return heard_.buffers > 2; })) << "the output stopped mixing";
}

TEST_F(EffectOutputTest, AStopTellsTheEndAndSilenceFollows) {
    const auto effect = Effect(22050);
    pelm::WakeEffectOutput();
    pelm::StartEffectOutput(effect);
    ASSERT_TRUE(Within(1s, [this] { return !heard_.Sound().empty(); }));
    pelm::StopEffectOutput();
    EXPECT_EQ(heard_.ends, 1) << "a stop is an end, as a halted mixer channel";
    EXPECT_FALSE(pelm::EffectOutputSounding());
    const int at = heard_.buffers;
    ASSERT_TRUE(Within(1s, [&] { return heard_.buffers > at + 3; }));
    std::lock_guard lock(heard_.mutex);
    const std::size_t last = 3 * 256 * 2;
    for (std::size_t i = heard_.samples.size() - last; i < heard_.samples.size(); ++i) ASSERT_EQ(heard_.samples[i], 0);
    EXPECT_EQ(heard_.ends, 1);
}

TEST_F(EffectOutputTest, ClosesWhileAnEffectSoundsWithoutTellingAnEnd) {
    const auto effect = Effect(22050 * 3);
    pelm::WakeEffectOutput();
    pelm::StartEffectOutput(effect);
    ASSERT_TRUE(Within(1s, [this] { return heard_.buffers > 1; }));
    pelm::CloseEffectOutput();
    EXPECT_FALSE(pelm::EffectOutputOpen());
    EXPECT_FALSE(pelm::EffectOutputSounding());
    EXPECT_EQ(heard_.ends, 0);
    // Closed asleep too: the thread ends all the same.
    ASSERT_TRUE(pelm::OpenEffectOutput(22050, 2, 256, {}));
    EXPECT_TRUE(pelm::EffectOutputAsleep());
    pelm::CloseEffectOutput();
    EXPECT_FALSE(pelm::EffectOutputOpen());
}

// SDL's silent driver gives one device: the effects' output cannot stand
// beside the mixer's, and the game's output is the one of before.
TEST(OneDeviceDriverTest, TheEffectsPlayOnTheMixersChannel) {
    pelm::test::UiQueue queue;
    pelm::AudioDevice device(queue.Poster());
    ASSERT_TRUE(device.MixerOpen());
    EXPECT_FALSE(device.TwoOutputs());
    EXPECT_FALSE(pelm::EffectOutputOpen());
    EXPECT_EQ(pelm::EffectOutputDevice(), 0u);
    pelm::EffectPlayer effects;
    const auto wave = pelm::test::ToneWave(300);
    ASSERT_TRUE(effects.Register(pelm::Effect::ClearFour, {wave.data(), wave.size()}));
    effects.Play(pelm::Effect::ClearFour);
    EXPECT_EQ(Mix_Playing(pelm::EffectPlayer::kChannel), 1);
    EXPECT_EQ(effects.Playing(), pelm::Effect::ClearFour);
}

}  // namespace
