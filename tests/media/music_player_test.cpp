// The music runs through the Music folder's files one after another, round
// and round, driven by the mixer's real end-of-track notice on the audio
// thread and handed to the test's "UI thread" queue. A stop or a replaced
// track must not count as an end; a broken file means silence, never an error.
#include "media/audio_device.h"
#include "media/music_player.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL_mixer.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Short enough to keep the suite quick, long enough to be a real play.
constexpr int kShortMs = 120;
// Surely still sounding while a test acts on it.
constexpr int kLongMs = 3000;
// The longest a track end may take to arrive.
constexpr auto kEndWait = 5s;

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.MixerOpen()); }

    // Tracks by name: a length in ms, or 0 for a text file that no decoder takes.
    void MakeFolder(const std::map<std::string, int>& tracks) {
        for (const auto& [name, ms] : tracks) {
            if (ms > 0)
                pelm::test::WriteBytes(folder_.Path() / name, pelm::test::ToneWave(ms));
            else
                pelm::test::WriteText(folder_.Path() / name, "this is no sound\r\n");
        }
    }

    pelm::MusicPlayer& Player() {
        if (!player_) player_.emplace(pelm::Playlist::FromFolder(folder_.Path()), queue_.Poster());
        return *player_;
    }

    void ExpectSounding(long long index, const std::string& name) {
        EXPECT_EQ(Player().TrackIndex(), index);
        EXPECT_EQ(Player().OpenTrack(), name);
        EXPECT_TRUE(Player().Playing());
    }

    void ExpectSilentWithNothingOpen() {
        EXPECT_EQ(Player().OpenTrack(), std::nullopt);
        EXPECT_FALSE(Player().Playing());
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }

    pelm::AudioDevice device_;
    pelm::test::TempFolder folder_;
    pelm::test::UiQueue queue_;  // outlives the player that posts into it
    std::optional<pelm::MusicPlayer> player_;
};

struct Heard {
    long long index;
    const char* name;
};

struct LoopCase {
    const char* what;
    std::map<std::string, int> tracks;
    std::vector<Heard> afterEachEnd;
};

// Test names show the case's name, not its bytes.
void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.what; }

class MusicLoopTest : public MusicPlayerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(MusicLoopTest, EachEndStartsTheNextTrackAndTheLastWrapsToTheFirst) {
    MakeFolder(GetParam().tracks);
    Player().RestartFromFirst();
    ExpectSounding(0, Player().Files().Names().front());
    for (const Heard& next : GetParam().afterEachEnd) {
        SCOPED_TRACE(next.name);
        ASSERT_TRUE(queue_.RunNext(kEndWait)) << "no end of track arrived";
        ExpectSounding(next.index, next.name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Playlists, MusicLoopTest,
    ::testing::Values(LoopCase{"ThreeTracks",
                               {{"c.wav", kShortMs}, {"A.wav", kShortMs}, {"b.wav", kShortMs}},
                               {{1, "b.wav"}, {2, "c.wav"}, {0, "A.wav"}, {1, "b.wav"}}},
                      LoopCase{"OneTrackRepeats", {{"only.wav", kShortMs}}, {{0, "only.wav"}, {0, "only.wav"}}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(MusicPlayerTest, StopOrReplacementIsNoEndAndDoesNotAdvance) {
    MakeFolder({{"a.wav", kLongMs}, {"b.wav", kLongMs}});
    Player().RestartFromFirst();
    ExpectSounding(0, "a.wav");

    // Replaced by a new start of the first track: its notice is stale.
    Player().RestartFromFirst();
    queue_.RunPending();
    ExpectSounding(0, "a.wav");

    Player().Stop();
    queue_.RunPending();
    EXPECT_EQ(Player().TrackIndex(), 0);
    EXPECT_EQ(Player().OpenTrack(), "a.wav");  // stopped, still open
    EXPECT_FALSE(Player().Playing());
    EXPECT_NO_THROW(Player().Stop());

    Player().RestartFromFirst();
    ExpectSounding(0, "a.wav");
}

// The end of a track that really ended, still waiting in the UI queue when
// the player switches the music off or starts a new game: it belongs to a
// play that is over and must not start the next track.
TEST_F(MusicPlayerTest, AnEndAlreadyQueuedBeforeAStopOrARestartIsStale) {
    const struct {
        const char* what;
        void (*act)(pelm::MusicPlayer&);
        bool playingAfter;
    } cases[] = {
        {"music switched off", [](pelm::MusicPlayer& p) { p.Stop(); }, false},
        {"a new game", [](pelm::MusicPlayer& p) { p.RestartFromFirst(); }, true},
    };
    MakeFolder({{"a.wav", kShortMs}, {"b.wav", kLongMs}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player().RestartFromFirst();
        queue_.RunPending();
        ASSERT_TRUE(queue_.WaitPosted(kEndWait)) << "a.wav did not end";
        c.act(Player());
        // Only the queued notice: a.wav started again may end meanwhile and
        // queue a notice of its own, which is a real end.
        ASSERT_TRUE(queue_.RunNext(std::chrono::milliseconds(0)));
        EXPECT_EQ(Player().TrackIndex(), 0);
        EXPECT_EQ(Player().OpenTrack(), "a.wav");
        if (!c.playingAfter) {
            EXPECT_FALSE(Player().Playing());
        }
        Player().Stop();
        queue_.RunPending();
    }
}

TEST_F(MusicPlayerTest, IndexOutsideTheListLeavesThePlayingTrackAlone) {
    MakeFolder({{"a.wav", kLongMs}});
    Player().RestartFromFirst();
    for (long long outside : {1LL, -1LL, 99LL}) {
        Player().PlayTrack(outside);
        queue_.RunPending();
        ExpectSounding(0, "a.wav");
    }
}

TEST_F(MusicPlayerTest, EmptyPlaylistPlaysNothingAndStopSaysNoDevice) {
    fs::create_directory(folder_.Path() / "sub");
    MakeFolder({{".hidden.wav", kShortMs}});
    ASSERT_EQ(Player().Files().Count(), 0u);

    Player().RestartFromFirst();
    ExpectSilentWithNothingOpen();
    try {
        Player().Stop();
        ADD_FAILURE() << "Stop with no track open must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
    EXPECT_NO_THROW(Player().RestartFromFirst());
    ExpectSilentWithNothingOpen();
    EXPECT_EQ(queue_.RunPending(), 0);
}

TEST_F(MusicPlayerTest, UnplayableTrackLeavesSilenceUntilTheNextStart) {
    MakeFolder({{"a.wav", kShortMs}, {"b.wav", 0}, {"c.wav", kShortMs}});
    Player().RestartFromFirst();
    ExpectSounding(0, "a.wav");

    ASSERT_TRUE(queue_.RunNext(kEndWait));
    EXPECT_EQ(Player().TrackIndex(), 1);
    ExpectSilentWithNothingOpen();  // the failed open closed a.wav
    // c.wav does not follow: nothing is playing that could end.
    EXPECT_FALSE(queue_.RunNext(std::chrono::milliseconds(3 * kShortMs)));
    EXPECT_THROW(Player().Stop(), std::runtime_error);

    Player().RestartFromFirst();
    ExpectSounding(0, "a.wav");
}

TEST_F(MusicPlayerTest, NoticeQueuedForAPlayerThatIsGoneDoesNothing) {
    MakeFolder({{"a.wav", kShortMs}, {"b.wav", kLongMs}});
    Player().RestartFromFirst();
    // a.wav ends; its notice waits in the queue while the player goes away.
    ASSERT_TRUE(queue_.WaitPosted(kEndWait));
    player_.reset();
    EXPECT_EQ(queue_.RunPending(), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);  // b.wav was not started by the dead player
    // A new player takes over the mixer's hook.
    Player().RestartFromFirst();
    ExpectSounding(0, "a.wav");
    ASSERT_TRUE(queue_.RunNext(kEndWait));
    ExpectSounding(1, "b.wav");
}

TEST_F(MusicPlayerTest, OnlyOnePlayerAtATime) {
    Player();
    EXPECT_THROW(pelm::MusicPlayer(pelm::Playlist(), queue_.Poster()), std::logic_error);
}

}  // namespace

namespace {

// The window opens the sound output only once it is shown; a track asked for
// before that must not break anything.
TEST(MusicWithoutOutputTest, PlayingBeforeTheMixerIsOpenIsHarmless) {
    pelm::test::TempFolder folder;
    pelm::test::WriteBytes(folder.Path() / "a.wav", pelm::test::ToneWave(kShortMs));
    pelm::test::UiQueue queue;
    pelm::MusicPlayer player(pelm::Playlist::FromFolder(folder.Path()), queue.Poster());
    player.RestartFromFirst();
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.OpenTrack(), std::nullopt);  // the mixer opens no file yet
    EXPECT_THROW(player.Stop(), std::runtime_error);
    EXPECT_EQ(queue.RunPending(), 0);

    // Opened later, the next start plays.
    pelm::AudioDevice device;
    player.RestartFromFirst();
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(player.OpenTrack(), "a.wav");
    ASSERT_TRUE(queue.RunNext(kEndWait));
    EXPECT_TRUE(player.Playing());
}

}  // namespace
