// Damaged music files of every kind the mixer opens, each run in a helper
// process of its own: once through the mixer alone, and once through the
// game's player after a sound track, which must skip what it cannot play and
// never go down with a decoder.
#include "tests/media/child_process.h"
#include "tests/media/damaged_music.h"
#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <set>
#include <string>

namespace pelm::test {
void PrintTo(const MusicFile& file, std::ostream* out) { *out << file.what << file.extension; }
}  // namespace pelm::test

namespace {

using namespace std::chrono_literals;
using pelm::test::MusicFile;

constexpr auto kChildLimit = 20s;

// The files that kill the mixer on its own (SDL2_mixer 2.6.2): a division
// by a channel count of 0 (SIGFPE), or loop records read far past their
// chunk (SIGSEGV).
const std::set<std::string> kMixerCrashes = {
    "WavZeroChannels",      "WavZeroChannels16Bit",   "Wav256Channels",
    "WavZeroChannelsMuLaw", "WavZeroChannelsFloat",   "WavExtensibleZeroChannels",
    "WavSmplLoopCountHuge", "WavOddChunkHidesFormat", "WavZeroChannelsNoExtension",
    "AiffZeroChannels",     "AiffInWavName",
};

// Files the mixer reads past the end of a buffer in (a LIST chunk shorter
// than "INFO", an entry's text without its end): silent in a plain build,
// caught as a crash when the helper is built with AddressSanitizer.
const std::set<std::string> kMixerOverreads = {"WavListShort", "WavListTitleUnterminated"};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOverreadsCrash = true;
#else
constexpr bool kOverreadsCrash = false;
#endif

std::string Describe(const pelm::test::ChildResult& r) {
    if (r.timedOut) return "hung";
    if (r.signal != 0) return "killed by signal " + std::to_string(r.signal);
    return "exit " + std::to_string(r.exitCode) + ", " + r.output;
}

class DamagedMusicTest : public ::testing::TestWithParam<MusicFile> {
protected:
    std::filesystem::path Write(const std::string& name) {
        const auto file = folder_.Path() / name;
        pelm::test::WriteBytes(file, GetParam().bytes);
        return file;
    }
    pelm::test::TempFolder folder_;
};

// Shows the table provokes what it is meant to: the crashes are real, and
// the rest is left to the mixer, which copes.
TEST_P(DamagedMusicTest, MixerAloneCrashesOnlyOnTheKnownFiles) {
    const auto file = Write("b" + GetParam().extension);
    const auto r = pelm::test::RunChild({PELM_MUSIC_PROBE, "library", file.string()}, kChildLimit);
    if (kMixerCrashes.contains(GetParam().what) || (kOverreadsCrash && kMixerOverreads.contains(GetParam().what)))
        EXPECT_TRUE(r.Crashed()) << Describe(r);
    else
        EXPECT_TRUE(!r.timedOut && r.exitCode == 0) << Describe(r);
}

// At start-up the first track, then at its end the damaged one: the game
// plays on or skips it, and never goes down.
TEST_P(DamagedMusicTest, GameSkipsOrPlaysItAndGoesOn) {
    pelm::test::WriteBytes(folder_.Path() / "a.wav", pelm::test::ToneWave(60));
    Write("b" + GetParam().extension);
    const auto r = pelm::test::RunChild({PELM_MUSIC_PROBE, "game", folder_.Path().string()}, kChildLimit);
    EXPECT_TRUE(!r.timedOut && r.exitCode == 0 && r.output == "done\n") << Describe(r);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedMusicTest, ::testing::ValuesIn(pelm::test::DamagedMusicFiles()),
                         [](const auto& test) { return test.param.what; });

// A FIFO in the Music folder would block an open for reading forever. The
// list leaves out what is no plain file when it is read; this one appears
// in a track's place after that, and is skipped when its turn comes.
TEST(MusicFolderTest, FifoInATracksPlaceIsSkippedWithoutBlocking) {
    pelm::test::TempFolder folder;
    pelm::test::WriteBytes(folder.Path() / "a.wav", pelm::test::ToneWave(60));
    pelm::test::WriteBytes(folder.Path() / "b.wav", pelm::test::ToneWave(60));
    const auto r = pelm::test::RunChild({PELM_MUSIC_PROBE, "game-fifo", folder.Path().string()}, 10s);
    EXPECT_TRUE(!r.timedOut && r.exitCode == 0 && r.output == "done\n") << Describe(r);
}

// At the program's exit the sounding output is left asleep to the process
// end: the players still let go of their sound, and nothing hangs or crashes.
TEST(AudioExitTest, LeavingTheOutputWhilePlayingEndsCleanly) {
    pelm::test::TempFolder folder;
    pelm::test::WriteBytes(folder.Path() / "a.wav", pelm::test::ToneWave(3000));
    const auto r = pelm::test::RunChild({PELM_MUSIC_PROBE, "exit-while-playing", folder.Path().string()}, 10s);
    EXPECT_TRUE(!r.timedOut && r.exitCode == 0 && r.output == "done\n") << Describe(r);
}

}  // namespace
