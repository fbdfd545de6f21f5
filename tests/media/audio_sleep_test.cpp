// While nothing sounds the output sleeps, so a paused game costs no wake-ups;
// every effect and track must still start at once and end as before.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using pelm::Effect;

class AudioSleepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.MixerOpen());
        const auto wave = pelm::test::ToneWave(100);
        ASSERT_TRUE(effects_.Register(Effect::ClearThree, {wave.data(), wave.size()}));
    }

    // Runs the UI thread's share until the output sleeps again.
    bool SleepsWithin(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!pelm::AudioAsleep() && std::chrono::steady_clock::now() < end) queue_.RunNext(50ms);
        return pelm::AudioAsleep();
    }

    pelm::test::UiQueue queue_;
    pelm::AudioDevice device_{queue_.Poster()};
    pelm::EffectPlayer effects_;
};

TEST_F(AudioSleepTest, AnEffectWakesTheOutputWhichSleepsAgainAfterIt) {
    EXPECT_TRUE(pelm::AudioAsleep()) << "nothing sounds after opening";
    for (int round = 0; round < 3; ++round) {
        effects_.Play(Effect::ClearThree);
        EXPECT_FALSE(pelm::AudioAsleep());
        EXPECT_EQ(effects_.Playing(), Effect::ClearThree);
        // The effect plays to its end (the audio thread runs), then the
        // output goes back to sleep.
        ASSERT_TRUE(SleepsWithin(3s)) << "round " << round;
        EXPECT_EQ(effects_.Playing(), std::nullopt);
    }
}

TEST_F(AudioSleepTest, ASleepingOutputMixesNothingUntilWoken) {
    ASSERT_TRUE(pelm::AudioAsleep());
    // Past the players, as a stray caller would: nothing advances while asleep.
    const auto wave = pelm::test::ToneWave(50);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    ASSERT_NE(chunk, nullptr);
    ASSERT_EQ(Mix_PlayChannel(1, chunk, 0), 1);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Mix_Playing(1), 1) << "a 50 ms effect ended while the output slept";
    pelm::WakeAudio();
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (Mix_Playing(1) != 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Mix_Playing(1), 0);
    Mix_FreeChunk(chunk);
}

TEST_F(AudioSleepTest, SwitchingTheSoundOffLetsTheOutputSleep) {
    effects_.Play(Effect::ClearThree);
    effects_.SetEnabled(false);
    queue_.RunPending();
    EXPECT_TRUE(pelm::AudioAsleep());
    effects_.SetEnabled(true);
    effects_.Play(Effect::ClearThree);
    EXPECT_FALSE(pelm::AudioAsleep());
}

TEST_F(AudioSleepTest, MusicKeepsTheOutputAwakeUntilItStops) {
    pelm::test::TempFolder folder;
    pelm::test::WriteBytes(folder.Path() / "a.wav", pelm::test::ToneWave(120));
    pelm::test::WriteText(folder.Path() / "b.wav", "no sound\r\n");
    pelm::MusicPlayer music(pelm::Playlist::FromFolder(folder.Path()), queue_.Poster());
    music.RestartFromFirst();
    EXPECT_FALSE(pelm::AudioAsleep());
    // The track ends and its notice moves on to the unplayable one: silence.
    ASSERT_TRUE(SleepsWithin(5s));
    EXPECT_EQ(music.TrackIndex(), 1);
    music.RestartFromFirst();
    EXPECT_FALSE(pelm::AudioAsleep());
    music.Stop();
    EXPECT_TRUE(pelm::AudioAsleep());
}

TEST(AudioWithoutPosterTest, NeverSleeps) {
    pelm::AudioDevice device;
    ASSERT_TRUE(device.MixerOpen());
    EXPECT_FALSE(pelm::AudioAsleep());
}

}  // namespace
