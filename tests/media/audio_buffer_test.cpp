// The output's buffer follows the game: short while it runs (an effect starts
// within a frame), long while it is paused or over (the music alone wakes the
// output a few times a second). The change reopens the output; the music goes
// on where it was, and an effect that sounds keeps the short buffer to its end.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using pelm::AudioDevice;
using pelm::Effect;

class AudioBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.MixerOpen());
        const auto wave = pelm::test::ToneWave(400, 11025);
        ASSERT_TRUE(effects_.Register(Effect::ClearThree, {wave.data(), wave.size()}));
        pelm::test::WriteBytes(folder_.Path() / "01.wav", pelm::test::ToneWave(5000));
    }

    // Runs the UI thread's share until `done` holds (or a generous while).
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) queue_.RunNext(20ms);
        return done();
    }

    pelm::test::UiQueue queue_;
    AudioDevice device_{queue_.Poster()};
    pelm::EffectPlayer effects_;
    pelm::test::TempFolder folder_;
};

TEST_F(AudioBufferTest, TheGamesOwnFormatAndAShortBufferAtFirst) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(device_.BufferFrames(), AudioDevice::kResponsiveFrames);
}

TEST_F(AudioBufferTest, TheBufferFollowsTheStateWhenNothingSounds) {
    struct Step {
        const char* what;
        bool responsive;
        int frames;
    };
    const Step steps[] = {
        {"paused", false, AudioDevice::kRelaxedFrames},
        {"paused again (no change)", false, AudioDevice::kRelaxedFrames},
        {"running", true, AudioDevice::kResponsiveFrames},
        {"over", false, AudioDevice::kRelaxedFrames},
    };
    for (const Step& step : steps) {
        device_.SetResponsive(step.responsive);
        EXPECT_EQ(device_.BufferFrames(), step.frames) << step.what;
        EXPECT_TRUE(device_.MixerOpen()) << step.what;
        // The reopened output still plays, and sleeps after.
        effects_.Play(Effect::ClearThree);
        EXPECT_EQ(effects_.Playing(), Effect::ClearThree) << step.what;
        effects_.SetEnabled(false);
        effects_.SetEnabled(true);
        queue_.RunPending();
    }
}

TEST_F(AudioBufferTest, AnEffectKeepsTheShortBufferToItsEnd) {
    effects_.Play(Effect::ClearThree);
    device_.SetResponsive(false);
    EXPECT_EQ(device_.BufferFrames(), AudioDevice::kResponsiveFrames) << "cut off by a reopening";
    EXPECT_EQ(effects_.Playing(), Effect::ClearThree);
    // Its end, handed to the UI thread, lets the long buffer come.
    EXPECT_TRUE(RunUntil([&] { return device_.BufferFrames() == AudioDevice::kRelaxedFrames; }));
    EXPECT_EQ(effects_.Playing(), std::nullopt);
    EXPECT_TRUE(RunUntil([] { return pelm::AudioAsleep(); }));
}

TEST_F(AudioBufferTest, TheMusicGoesOnWhereItWasAcrossEachChange) {
    pelm::MusicPlayer music(pelm::Playlist::FromFolder(folder_.Path()), queue_.Poster());
    music.RestartFromFirst();
    ASSERT_TRUE(music.Playing());
    double last = 0;
    for (const bool responsive : {false, true}) {
        // Well into the track first, so that a restart from its start shows.
        // The wave decoder finds its place to the whole second.
        const double reached = last + 1.2;
        ASSERT_TRUE(RunUntil([&] { return Mix_GetMusicPosition(nullptr) >= reached; })) << "the track is stuck";
        device_.SetResponsive(responsive);
        EXPECT_EQ(music.OpenTrack(), "01.wav");
        EXPECT_EQ(music.TrackIndex(), 0);
        EXPECT_TRUE(music.Playing()) << "responsive " << responsive;
        last = Mix_GetMusicPosition(nullptr);
        EXPECT_GE(last, reached - 1.0) << "the track started again from its start";
    }
    // Nothing of the reopenings counted as the track's end.
    queue_.RunPending();
    EXPECT_EQ(music.TrackIndex(), 0);
    EXPECT_TRUE(music.Playing());
}

TEST_F(AudioBufferTest, AStoppedTrackStaysStoppedAndOpen) {
    pelm::MusicPlayer music(pelm::Playlist::FromFolder(folder_.Path()), queue_.Poster());
    music.RestartFromFirst();
    music.Stop();
    device_.SetResponsive(false);
    EXPECT_EQ(music.OpenTrack(), "01.wav");
    EXPECT_FALSE(music.Playing());
    EXPECT_TRUE(RunUntil([] { return pelm::AudioAsleep(); }));
}

}  // namespace
