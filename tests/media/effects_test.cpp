// The effects come from bytes the window hands over and share one channel:
// a new effect must cut off the last one, and the sound switch must silence
// them, while music goes on beside them.
#include "media/audio_device.h"
#include "media/effects.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <array>
#include <optional>

namespace {

using pelm::Effect;

std::span<const std::byte> Bytes(const std::vector<std::byte>& v) { return {v.data(), v.size()}; }

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.MixerOpen());
        // Long enough to still sound when the next request comes.
        for (Effect e :
             {Effect::SettleFirst, Effect::SettleSecond, Effect::ClearThree, Effect::ClearFour, Effect::ClearFive}) {
            const int rate = e == Effect::SettleFirst || e == Effect::SettleSecond ? 22050 : 11025;
            waves_.push_back(pelm::test::ToneWave(2000, rate, 300.0 + 100.0 * static_cast<int>(e)));
            ASSERT_TRUE(effects_.Register(e, Bytes(waves_.back())));
        }
        waves_.clear();  // decoded once; the player keeps no reference to the bytes
    }

    // Declared before effects_, so it is built first and destroyed last, and the player can still
    // reach the mixer while it is torn down.
    pelm::AudioDevice device_;
    pelm::EffectPlayer effects_;
    std::vector<std::vector<std::byte>> waves_;
};

// The order crosses between the two sample rates used in SetUp and comes back to SettleFirst after
// another effect, so one that was cut off must be able to start again.
TEST_F(EffectsTest, EachRequestCutsOffTheEffectStillPlaying) {
    const std::array sequence = {Effect::ClearFour,   Effect::SettleFirst, Effect::SettleSecond,
                                 Effect::SettleFirst, Effect::ClearFive,   Effect::ClearThree};
    for (Effect e : sequence) {
        effects_.Play(e);
        EXPECT_EQ(effects_.Playing(), e);
        // One channel only: the earlier effect is no longer heard.
        EXPECT_EQ(Mix_Playing(-1), 1);
        // The count of 1 above could come from some other channel; this check pins the sound to
        // the player's own.
        EXPECT_EQ(Mix_Playing(pelm::EffectPlayer::kChannel), 1);
    }
}

// The switch has to act in two ways: it stops the effect already sounding, and it makes later Play
// calls start nothing. Playing() must then report no effect, not the last one asked for.
TEST_F(EffectsTest, SoundSwitchOffSilencesEffectsAndOnBringsThemBack) {
    effects_.Play(Effect::ClearThree);
    effects_.SetEnabled(false);
    EXPECT_FALSE(effects_.Enabled());
    EXPECT_EQ(effects_.Playing(), std::nullopt);
    for (Effect e : {Effect::SettleFirst, Effect::ClearFour}) {
        effects_.Play(e);
        EXPECT_EQ(effects_.Playing(), std::nullopt);
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    effects_.SetEnabled(true);
    effects_.Play(Effect::SettleSecond);
    EXPECT_EQ(effects_.Playing(), Effect::SettleSecond);
}

TEST_F(EffectsTest, EffectsAndMusicSoundSideBySide) {
    pelm::test::TempFolder folder;
    const auto track = folder.Path() / "track.wav";
    pelm::test::WriteBytes(track, pelm::test::ToneWave(2000));
    Mix_Music* music = Mix_LoadMUS(track.string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    ASSERT_EQ(Mix_PlayMusic(music, 0), 0);
    // Music has a stream of its own in SDL_mixer and takes no numbered channel, so one effect can
    // cut off another without touching it.
    effects_.Play(Effect::ClearFive);
    effects_.Play(Effect::SettleFirst);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(effects_.Playing(), Effect::SettleFirst);
    Mix_HaltMusic();
    // Freed within the test body, while device_ still keeps the mixer open.
    Mix_FreeMusic(music);
}

TEST(EffectsLoadTest, OnlyWholeWaveFilesAreTaken) {
    pelm::AudioDevice device;
    pelm::EffectPlayer effects;
    const std::vector<std::byte> wave = pelm::test::ToneWave(300, 11025);
    // In the usual wave layout 20 bytes hold the RIFF header and the format chunk's tag and size,
    // but none of its fields.
    std::vector<std::byte> cut(wave.begin(), wave.begin() + 20);
    const std::string text = "not a wave at all";
    std::vector<std::byte> words;
    for (char c : text) words.push_back(static_cast<std::byte>(c));

    struct Case {
        const char* what;
        std::span<const std::byte> bytes;
        bool taken;
    };
    const std::array cases = {Case{"whole wave", Bytes(wave), true}, Case{"cut header", Bytes(cut), false},
                              Case{"text", Bytes(words), false}, Case{"empty", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case, so that the wave taken in the first one cannot answer for
        // those refused later.
        pelm::EffectPlayer player;
        EXPECT_EQ(player.Register(Effect::ClearThree, c.bytes), c.taken);
        player.Play(Effect::ClearThree);
        EXPECT_EQ(player.Playing(), c.taken ? std::optional(Effect::ClearThree) : std::nullopt);
    }
    // An effect never registered stays silent.
    effects.Play(Effect::SettleSecond);
    EXPECT_EQ(effects.Playing(), std::nullopt);
}

// The wave is whole and no AudioDevice is made here, so it is the closed mixer that makes Register
// refuse. Play must then act as it does for an effect never registered.
TEST(EffectsLoadTest, WithoutAnOpenMixerNothingLoadsAndNothingBreaks) {
    pelm::EffectPlayer effects;
    const std::vector<std::byte> wave = pelm::test::ToneWave(100);
    EXPECT_FALSE(effects.Register(Effect::SettleFirst, Bytes(wave)));
    effects.Play(Effect::SettleFirst);
    EXPECT_EQ(effects.Playing(), std::nullopt);
}

}  // namespace
