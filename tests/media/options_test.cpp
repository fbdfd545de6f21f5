// The two switches live in options.ini: they must survive a restart and
// default to on; the stored volumes are what the mixer plays at after a
// restart.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "storage/profile_file.h"

#include "tests/media/media_test_support.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ReadCase {
    const char* what;
    const char* fileText;  // nullptr: no file at all
    bool music;
    bool sound;
};

// Test names show the case's name, not its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class ReadSwitchesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSwitchesTest, ReadsEachSwitchWithDefaultOn) {
    pelm::test::TempFolder folder;
    const fs::path file = folder.Path() / "options.ini";
    if (GetParam().fileText != nullptr) pelm::test::WriteText(file, GetParam().fileText);
    const pelm::Switches read = pelm::ReadSwitches(file.string());
    EXPECT_EQ(read.music, GetParam().music);
    EXPECT_EQ(read.sound, GetParam().sound);
    EXPECT_EQ(fs::exists(file), GetParam().fileText != nullptr);  // reading creates nothing
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadSwitchesTest,
    ::testing::Values(ReadCase{"NoFile", nullptr, true, true},
                      ReadCase{"BothOff", "[options]\r\nmusic=0\r\nsound=0\r\n", false, false},
                      ReadCase{"MusicOffOnly", "[options]\r\nmusic=0\r\n", false, true},
                      ReadCase{"SoundOffKeysInAnyCase", "[OPTIONS]\r\nMusic=1\r\nSOUND=0\r\n", true, false},
                      ReadCase{"GarbageCountsAsMissing", "[options]\r\nmusic=off\r\nsound=\r\n", true, true},
                      ReadCase{"AnyNumberButZeroIsOn", "[options]\r\nmusic=2\r\nsound=-1\r\n", true, true},
                      ReadCase{"OtherSectionIgnored", "[other]\r\nmusic=0\r\nsound=0\r\n", true, true}),
    [](const auto& test) { return std::string(test.param.what); });

class OptionSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.MixerOpen());
        const std::vector<std::byte> wave = pelm::test::ToneWave(2000);
        ASSERT_TRUE(effects_.Register(pelm::Effect::SettleFirst, {wave.data(), wave.size()}));
    }

    void MakeTrack(const std::string& name) {
        fs::create_directories(folder_.Path() / "Music");
        pelm::test::WriteBytes(folder_.Path() / "Music" / name, pelm::test::ToneWave(3000));
    }

    pelm::MusicPlayer& Music() {
        if (!music_) music_.emplace(pelm::Playlist::FromFolder(folder_.Path() / "Music"), queue_.Poster());
        return *music_;
    }

    pelm::OptionSwitches Switches(const fs::path& file) {
        return pelm::OptionSwitches(file.string(), Music(), effects_);
    }

    fs::path OptionsFile() const { return folder_.Path() / "options.ini"; }

    pelm::AudioDevice device_;
    pelm::EffectPlayer effects_;
    pelm::test::TempFolder folder_;
    pelm::test::UiQueue queue_;
    std::optional<pelm::MusicPlayer> music_;
};

TEST_F(OptionSwitchesTest, MusicOffIsStoredStopsTheTrackAndIsReadBackOff) {
    MakeTrack("a.wav");
    Music().RestartFromFirst();  // start-up plays whatever the switch shows
    auto switches = Switches(OptionsFile());
    switches.Load();
    ASSERT_TRUE(switches.Music());

    switches.MusicClick();
    EXPECT_FALSE(switches.Music());
    EXPECT_FALSE(Music().Playing());
    EXPECT_EQ(pelm::test::ReadText(OptionsFile()), "[options]\r\nmusic=0\r\n");
    queue_.RunPending();
    EXPECT_EQ(Music().TrackIndex(), 0);

    auto nextStart = Switches(OptionsFile());
    nextStart.Load();
    EXPECT_FALSE(nextStart.Music());
    EXPECT_TRUE(nextStart.Sound());

    // Back on: stored "1" and the first track plays again.
    switches.MusicClick();
    EXPECT_TRUE(switches.Music());
    EXPECT_TRUE(Music().Playing());
    EXPECT_EQ(Music().OpenTrack(), "a.wav");
    EXPECT_TRUE(pelm::ReadSwitches(OptionsFile().string()).music);
}

TEST_F(OptionSwitchesTest, MusicOffWithNoTrackOpenIsStoredAndReportsNoDevice) {
    // No Music folder: nothing is ever open.
    Music().RestartFromFirst();
    auto switches = Switches(OptionsFile());
    switches.Load();
    try {
        switches.MusicClick();
        ADD_FAILURE() << "switching the music off with no track open must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
    EXPECT_FALSE(switches.Music());
    EXPECT_FALSE(pelm::ReadSwitches(OptionsFile().string()).music);

    // On again: nothing to play, nothing reported.
    EXPECT_NO_THROW(switches.MusicClick());
    EXPECT_TRUE(switches.Music());
    EXPECT_FALSE(Music().Playing());
}

TEST_F(OptionSwitchesTest, SoundSwitchSilencesEffectsAndIsStored) {
    auto switches = Switches(OptionsFile());
    switches.Load();
    switches.SoundClick();
    EXPECT_FALSE(switches.Sound());
    EXPECT_FALSE(effects_.Enabled());
    effects_.Play(pelm::Effect::SettleFirst);
    EXPECT_EQ(effects_.Playing(), std::nullopt);
    EXPECT_EQ(pelm::test::ReadText(OptionsFile()), "[options]\r\nsound=0\r\n");

    // Read back at the next start, the effects stay silent from the start.
    pelm::EffectPlayer nextEffects;
    pelm::OptionSwitches nextStart(OptionsFile().string(), Music(), nextEffects);
    nextStart.Load();
    EXPECT_FALSE(nextStart.Sound());
    EXPECT_FALSE(nextEffects.Enabled());

    switches.SoundClick();
    EXPECT_TRUE(switches.Sound());
    effects_.Play(pelm::Effect::SettleFirst);
    EXPECT_EQ(effects_.Playing(), pelm::Effect::SettleFirst);
    EXPECT_TRUE(pelm::ReadSwitches(OptionsFile().string()).sound);
}

// A start reads the stored volumes before the sound output opens (it opens
// once the window shows), as the window does: the mixer plays the first
// effect and the first track at them, not at its own full volume.
TEST(StoredVolumes, TheMixerPlaysAtTheStoredVolumesAfterARestart) {
    pelm::test::TempFolder folder;
    fs::create_directories(folder.Path() / "Music");
    pelm::test::WriteBytes(folder.Path() / "Music" / "a.wav", pelm::test::ToneWave(3000));
    const fs::path options = folder.Path() / "options.ini";
    pelm::test::WriteText(options, "[options]\r\neffectsvolume=40\r\nmusicvolume=90\r\n");
    pelm::test::UiQueue queue;
    std::optional<pelm::AudioDevice> device;  // made after the players, gone after them
    pelm::EffectPlayer effects;
    pelm::MusicPlayer music(pelm::Playlist::FromFolder(folder.Path() / "Music"), queue.Poster());
    pelm::OptionSwitches switches(options.string(), music, effects);
    switches.Load();

    device.emplace();
    ASSERT_TRUE(device->MixerOpen());
    // What a new process's mixer starts with, whatever this one did before.
    Mix_Volume(pelm::EffectPlayer::kChannel, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    const std::vector<std::byte> wave = pelm::test::ToneWave(2000);
    ASSERT_TRUE(effects.Register(pelm::Effect::SettleFirst, {wave.data(), wave.size()}));
    effects.Play(pelm::Effect::SettleFirst);
    music.RestartFromFirst();

    ASSERT_EQ(effects.Playing(), pelm::Effect::SettleFirst);
    ASSERT_TRUE(music.Playing());
    EXPECT_EQ(Mix_Volume(pelm::EffectPlayer::kChannel, -1), 40);
    EXPECT_EQ(Mix_VolumeMusic(-1), 90);
}

}  // namespace
