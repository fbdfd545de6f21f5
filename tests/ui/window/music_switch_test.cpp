// The stored music switch is the player's choice: with "music" = "0" neither
// start-up nor a new game starts the music; with it on both start it from
// the first track.
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "media/music_player.h"
#include "tests/ui/window/main_window_fixture.h"

namespace pelm::test {
namespace {

// Two short tracks, a.wav then b.wav.
void WriteMusicFolder(const QString& dir) {
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("Music")));
    for (const char* name : {"a.wav", "b.wav"}) {
        QFile file(dir + QStringLiteral("Music/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LoadWave(QStringLiteral("WAVE2")));  // about half a second
    }
}

TEST_F(MainWindowTest, TheStoredMusicSwitchDecidesWhetherStartUpAndANewGamePlay) {
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{"1", true}, {"0", false}};
    WriteMusicFolder(Dir());
    WriteCursorFile(Dir());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteFile(Dir() + QStringLiteral("options.ini"), std::string("[options]\r\nmusic=") + c.stored + "\r\n");
        form_.reset();  // one sound output at a time
        form_ = std::make_unique<MainWindow>(WindowSettings(Dir(), true));
        MainWindow& form = *form_;
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.AudioStarted(); }, 10000));
        const MusicPlayer& music = form.Music();
        EXPECT_EQ(form.Menus().music->isChecked(), c.on);
        EXPECT_EQ(music.OpenTrack().has_value(), c.on) << "at start-up";

        if (c.on) {
            // The second track follows the first; a new game goes back to the first.
            ASSERT_TRUE(QTest::qWaitFor([&] { return music.TrackIndex() == 1; }, 10000));
        }
        form.OnNewGame();
        EXPECT_EQ(music.OpenTrack().has_value(), c.on) << "after a new game";
        if (c.on) {
            EXPECT_EQ(music.TrackIndex(), 0);
            EXPECT_EQ(music.OpenTrack(), "a.wav");
            EXPECT_TRUE(music.Playing());
        }
        EXPECT_EQ(form.Menus().music->isChecked(), c.on);
        EXPECT_TRUE(messages_.texts.isEmpty());
    }
}

}  // namespace
}  // namespace pelm::test
