// The mixer's library is loaded by the sound output's open, after the
// window's first frame, and by nothing before it; a machine where it does not
// load, or where SDL does not, plays the game in silence. This program does not link the mixer, so
// the process maps it only when the game's own loader loads it.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/mixer_library.h"
#include "media/music_player.h"
#include "media/sdl_library.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using pelm::Effect;
using pelm::test::ToneWave;

// The process has the mixer's library mapped, as the kernel shows it.
bool MixerMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    return false;
}

std::span<const std::byte> Bytes(const std::vector<std::byte>& v) { return {v.data(), v.size()}; }

using namespace std::chrono_literals;

// A music folder of a short track and a long one.
class MixerLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pelm::test::WriteBytes(folder_.Path() / "a.wav", ToneWave(150));
        pelm::test::WriteBytes(folder_.Path() / "b.wav", ToneWave(3000));
    }
    pelm::Playlist Tracks() const { return pelm::Playlist::FromFolder(folder_.Path()); }

    // Runs what the audio thread posts until `done`, for up to five seconds.
    template <typename Done>
    bool RunUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) queue_.RunNext(50ms);
        return done();
    }

    pelm::test::TempFolder folder_;
    pelm::test::UiQueue queue_;
    const std::vector<std::byte> wave_ = ToneWave(200);
};

TEST_F(MixerLoadingTest, NothingButTheOutputsOpenLoadsTheLibrary) {
    ASSERT_FALSE(MixerMapped()) << "the test program itself brings the mixer";
    // All the window does with sound before its first frame, and more.
    pelm::EffectPlayer effects;
    pelm::MusicPlayer music(Tracks(), queue_.Poster());
    EXPECT_FALSE(effects.Register(Effect::ClearThree, Bytes(wave_)));
    effects.SetVolume(50);
    effects.SetEnabled(false);
    effects.SetEnabled(true);
    effects.Play(Effect::ClearThree);
    EXPECT_EQ(effects.Playing(), std::nullopt);
    music.SetVolume(60);
    music.RestartFromFirst();
    EXPECT_EQ(music.OpenTrack(), std::nullopt);
    EXPECT_FALSE(music.Playing());
    EXPECT_THROW(music.Stop(), std::runtime_error);
    pelm::WakeAudio();
    pelm::SleepAudioIfSilent();
    EXPECT_FALSE(pelm::MixerIsOpen());
    EXPECT_FALSE(pelm::AudioAsleep());
    EXPECT_EQ(pelm::LoadedMixer(), nullptr);
    EXPECT_FALSE(MixerMapped());

    // The output's open loads it, and the same players then sound.
    pelm::AudioDevice device(queue_.Poster());
    ASSERT_TRUE(device.MixerOpen());
    EXPECT_TRUE(MixerMapped());
    ASSERT_NE(pelm::LoadedMixer(), nullptr);
    ASSERT_TRUE(effects.Register(Effect::ClearThree, Bytes(wave_)));
    effects.Play(Effect::ClearThree);
    EXPECT_EQ(effects.Playing(), Effect::ClearThree);
    music.RestartFromFirst();
    EXPECT_EQ(music.OpenTrack(), "a.wav");
    EXPECT_TRUE(music.Playing());
    // The mixer's end-of-track hook was set with the play: the next track follows.
    ASSERT_TRUE(RunUntil([&] { return music.TrackIndex() == 1; }));
    EXPECT_EQ(music.OpenTrack(), "b.wav");
    EXPECT_TRUE(music.Playing());
}

#if PELM_TEST_HOOKS

struct FailedLoad {
    const char* name;
    const char* mixer;  // what the mixer's loader is told to load
    const char* sdl;    // and SDL's
    const char* line;   // how stderr says it
    const char* said;   // and what it must say about it
};

void PrintTo(const FailedLoad& c, std::ostream* out) { *out << c.name; }

class MixerLoadFailureTest : public MixerLoadingTest, public ::testing::WithParamInterface<FailedLoad> {
protected:
    // The next test finds the real library again.
    void TearDown() override {
        pelm::UseMixerLibraryForTests(pelm::kMixerLibraryName);
        pelm::UseSdlLibraryForTests(pelm::kSdlLibraryName);
    }
};

TEST_P(MixerLoadFailureTest, TheGamePlaysInSilenceAndSaysWhyOnce) {
    const bool mappedBefore = MixerMapped();  // by an earlier test of this process
    pelm::UseMixerLibraryForTests(GetParam().mixer);
    pelm::UseSdlLibraryForTests(GetParam().sdl);
    pelm::EffectPlayer effects;
    pelm::MusicPlayer music(Tracks(), queue_.Poster());
    testing::internal::CaptureStderr();
    {
        pelm::AudioDevice device(queue_.Poster());
        EXPECT_FALSE(device.MixerOpen());
        EXPECT_FALSE(device.RealSound());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no mixer, no output";
        EXPECT_EQ(pelm::LoadedMixer(), nullptr);
        EXPECT_FALSE(pelm::MixerIsOpen());

        // What a game does with sound: every call is silence, none raises.
        EXPECT_FALSE(effects.Register(Effect::SettleFirst, Bytes(wave_)));
        EXPECT_NO_THROW({
            effects.Play(Effect::SettleFirst);
            effects.SetVolume(200);
            effects.SetEnabled(false);
            effects.SetEnabled(true);
            music.RestartFromFirst();
            music.PlayTrack(0);
            music.SetVolume(-5);
            pelm::WakeAudio();
            pelm::SleepAudioIfSilent();
            device.AbandonAtExit();
        });
        EXPECT_EQ(effects.Playing(), std::nullopt);
        EXPECT_EQ(music.OpenTrack(), std::nullopt);
        EXPECT_FALSE(music.Playing());
        // As with no track open on any machine.
        EXPECT_THROW(music.Stop(), std::runtime_error);
        EXPECT_FALSE(pelm::AudioAsleep());
    }
    // A second open (the window is made again) tries no second time.
    {
        pelm::AudioDevice device(queue_.Poster());
        EXPECT_FALSE(device.MixerOpen());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = GetParam().line;
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "said more than once:\n" << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    EXPECT_EQ(queue_.RunPending(), 0);
    EXPECT_EQ(MixerMapped(), mappedBefore);
}

INSTANTIATE_TEST_SUITE_P(Libraries, MixerLoadFailureTest,
                         ::testing::Values(FailedLoad{"Missing", "/nonexistent/libSDL2_mixer-2.0.so.0",
                                                      pelm::kSdlLibraryName, "pelm-balls: no sound: ",
                                                      "/nonexistent/libSDL2_mixer"},
                                           // A library that loads but is no mixer.
                                           FailedLoad{"NoMixerInside", "libSDL2-2.0.so.0", pelm::kSdlLibraryName,
                                                      "pelm-balls: no sound: ", "has no Mix_"},
                                           // Without SDL the mixer is not even tried.
                                           FailedLoad{"MissingSdl", pelm::kMixerLibraryName,
                                                      "/nonexistent/libSDL2-2.0.so.0",
                                                      "pelm-balls: no sound and no gamepad: ", "/nonexistent/libSDL2-2.0"},
                                           FailedLoad{"NoSdlInside", pelm::kMixerLibraryName, "libjpeg.so.62",
                                                      "pelm-balls: no sound and no gamepad: ", "has no SDL_"}),
                         [](const auto& test) { return std::string(test.param.name); });

#endif

}  // namespace
