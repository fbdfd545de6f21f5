// The sound mixer's library loads with the sound output, after the window's
// first frame; where it cannot load, the game starts and plays in silence.
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "media/audio_device.h"
#include "media/mixer_library.h"
#include "media/music_player.h"
#include "tests/ui/window/main_window_fixture.h"

namespace pelm::test {
namespace {

#if PELM_TEST_HOOKS

// A window that opens the sound output, with the music on and one track.
class SoundStartTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QDir(Dir()).mkpath(QStringLiteral("Music")));
        QFile track(Dir() + QStringLiteral("Music/a.wav"));
        ASSERT_TRUE(track.open(QIODevice::WriteOnly));
        track.write(LoadWave(QStringLiteral("WAVE2")));
        WriteFile(Dir() + QStringLiteral("options.ini"), "[options]\r\nmusic=1\r\n");
        WriteCursorFile(Dir());
    }
    void TearDown() override {
        window_.reset();
        UseMixerLibraryForTests(kMixerLibraryName);
    }

    MainWindow& WindowWithSound() {
        window_ = std::make_unique<MainWindow>(WindowSettings(Dir(), true));
        return *window_;
    }
};

TEST_F(SoundStartTest, TheMixerLoadsOnlyOnceTheWindowIsOnTheScreen) {
    UseMixerLibraryForTests(kMixerLibraryName);  // as in a fresh process
    MainWindow& window = WindowWithSound();
    window.show();
    EXPECT_EQ(LoadedMixer(), nullptr) << "loaded before the first frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.AudioStarted(); }, 10000));
    EXPECT_NE(LoadedMixer(), nullptr);
    EXPECT_TRUE(MixerIsOpen());
    EXPECT_EQ(window.Music().OpenTrack(), "a.wav");
}

TEST_F(SoundStartTest, WithoutTheMixerTheGameStartsAndPlaysInSilence) {
    UseMixerLibraryForTests("/nonexistent/libSDL2_mixer-2.0.so.0");
    MainWindow& window = WindowWithSound();
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.AudioStarted(); }, 10000));
    EXPECT_FALSE(MixerIsOpen());
    EXPECT_EQ(window.Music().OpenTrack(), std::nullopt);
    EXPECT_TRUE(window.Menus().music->isChecked()) << "the player's switch stays as stored";
    // Columns fall and land (each landing asks for its effect).
    window.OnNewGame();
    for (int i = 0; i < 400; ++i) {
        window.OnTick();
        while (window.Rules().Resolving()) QTest::qWait(5);
    }
    int balls = 0;
    for (const auto& column : window.Rules().State().Board)
        for (int32_t cell : column) balls += cell != EmptyCell ? 1 : 0;
    EXPECT_GE(balls, 6) << "no column landed";
    window.OnNewGame();
    EXPECT_EQ(window.Music().OpenTrack(), std::nullopt);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('\n')).toStdString();
}

#endif

}  // namespace
}  // namespace pelm::test
