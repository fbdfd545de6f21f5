// Every control that writes options.ini, when the file cannot be written: the
// failure is reported once, naming the file, and what the player chose holds
// all the same (the tick, the sound, the look) for as long as the game runs.
// One table lists the writers; each runs in a window of its own, with the
// sound output open and a track to play, whose options.ini turned into a
// folder after it started.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/popup_menus.h"

namespace pelm::test {
namespace {

// A silent wave of `seconds` (8-bit mono, 22050 Hz): a track that is still
// playing when each row has been looked at.
std::string SilentWave(int seconds) {
    const uint32_t samples = 22050u * static_cast<uint32_t>(seconds);
    std::string out;
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&](uint32_t v) {
        for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    u32(36 + samples);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    u32(22050);
    u16(1);
    u16(8);
    out += "data";
    u32(samples);
    out.append(samples, static_cast<char>(128));
    return out;
}

QCheckBox* Check(QWidget& dialog, const char* name) { return dialog.findChild<QCheckBox*>(QLatin1String(name)); }
QSlider* Slider(QWidget& dialog, const char* name) { return dialog.findChild<QSlider*>(QLatin1String(name)); }
QComboBox* Combo(QWidget& dialog, const char* name) { return dialog.findChild<QComboBox*>(QLatin1String(name)); }

struct OptionsWriter {
    const char* what;
    const char* stored;  // options.ini before it became a folder
    std::function<void(MainWindow&, QWidget& settings)> change;
    std::function<void(MainWindow&)> expectHeld;  // what the player chose, in force (none: nothing yet)
};

const OptionsWriter kWriters[] = {
    // The music turned off: unticked, and the track plays on (the click
    // stopped where the store failed).
    {"the music item, off", "", [](MainWindow& window, QWidget&) { window.Menus().music->trigger(); },
     [](MainWindow& window) {
         EXPECT_FALSE(window.Menus().music->isChecked());
         EXPECT_FALSE(window.Options().Music());
         EXPECT_TRUE(window.Music().Playing());
     }},
    // The music turned on: ticked, and nothing starts.
    {"the music item, on", "[options]\r\nmusic=0\r\n", [](MainWindow& window, QWidget&) { window.Menus().music->trigger(); },
     [](MainWindow& window) {
         EXPECT_TRUE(window.Menus().music->isChecked());
         EXPECT_TRUE(window.Options().Music());
         EXPECT_FALSE(window.Music().OpenTrack().has_value());
     }},
    {"the settings' music box", "", [](MainWindow&, QWidget& settings) { Check(settings, "MusicCheck")->click(); },
     [](MainWindow& window) {
         EXPECT_FALSE(window.Menus().music->isChecked());
         EXPECT_TRUE(window.Music().Playing());
     }},
    {"the sound item", "", [](MainWindow& window, QWidget&) { window.Menus().sound->trigger(); },
     [](MainWindow& window) {
         EXPECT_FALSE(window.Menus().sound->isChecked());
         EXPECT_FALSE(window.Effects().Enabled());
     }},
    {"the settings' sound box", "", [](MainWindow&, QWidget& settings) { Check(settings, "SoundCheck")->click(); },
     [](MainWindow& window) {
         EXPECT_FALSE(window.Menus().sound->isChecked());
         EXPECT_FALSE(window.Effects().Enabled());
     }},
    {"the effects volume", "", [](MainWindow&, QWidget& settings) { Slider(settings, "EffectsVolume")->setValue(10); },
     [](MainWindow& window) { EXPECT_EQ(window.Effects().Volume(), 10); }},
    {"the music volume", "", [](MainWindow&, QWidget& settings) { Slider(settings, "MusicVolume")->setValue(20); },
     [](MainWindow& window) { EXPECT_EQ(window.Music().Volume(), 20); }},
    {"the pause on focus loss", "", [](MainWindow&, QWidget& settings) { Check(settings, "PauseOnFocusLoss")->click(); },
     [](MainWindow& window) { EXPECT_TRUE(window.Options().Get<bool>(Option::PauseOnFocusLoss)); }},
    {"a ball look item", "", [](MainWindow& window, QWidget&) { window.Menus().lookItems[1]->trigger(); },
     [](MainWindow& window) {
         EXPECT_EQ(window.CurrentBallLook(), BallLook::Flat);
         EXPECT_TRUE(window.Menus().lookItems[1]->isChecked());
     }},
    {"a skin item", "", [](MainWindow& window, QWidget&) { window.Menus().skinItems[1]->trigger(); },
     [](MainWindow& window) {
         EXPECT_EQ(window.CurrentSkin(), Skin::Night);
         EXPECT_TRUE(window.Menus().skinItems[1]->isChecked());
     }},
    {"the settings' ball look", "",
     [](MainWindow&, QWidget& settings) { Combo(settings, "BallLookChoice")->setCurrentIndex(2); },
     [](MainWindow& window) {
         EXPECT_EQ(window.CurrentBallLook(), kBallLooks[2]);
         EXPECT_TRUE(window.Menus().lookItems[2]->isChecked());
     }},
    {"the settings' skin", "", [](MainWindow&, QWidget& settings) { Combo(settings, "SkinChoice")->setCurrentIndex(1); },
     [](MainWindow& window) {
         EXPECT_EQ(window.CurrentSkin(), Skin::Night);
         EXPECT_TRUE(window.Menus().skinItems[1]->isChecked());
     }},
    // The language waits for the next start: nothing to hold, only the report.
    {"the settings' language", "",
     [](MainWindow&, QWidget& settings) { Combo(settings, "LanguageChoice")->setCurrentIndex(2); }, nullptr},
};

TEST_F(MainWindowTest, EveryOptionsWriterReportsAnUnwritableFileAndTheChoiceHolds) {
    WriteCursorFile(Dir());
    ASSERT_TRUE(QDir(Dir()).mkpath(QStringLiteral("Music")));
    WriteFile(Dir() + QStringLiteral("Music/a.wav"), SilentWave(30));
    const QString options = Dir() + QStringLiteral("options.ini");
    // The exact text, and the system's reason on the line under it.
    const QStringList unable{QStringLiteral("Unable to write to ") + options + QStringLiteral("\nIs a directory")};
    for (const OptionsWriter& writer : kWriters) {
        SCOPED_TRACE(writer.what);
        window_.reset();  // one sound output at a time
        QFile::remove(options);
        QDir(options).removeRecursively();
        WriteFile(options, writer.stored);
        window_ = std::make_unique<MainWindow>(WindowSettings(Dir(), true));
        MainWindow& window = *window_;
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.AudioStarted(); }, 10000));
        window.Menus().settings->trigger();
        QWidget* settings = window.SettingsWindow();
        ASSERT_NE(settings, nullptr);
        // From now on no file can be written there.
        ASSERT_TRUE(QFile::remove(options));
        ASSERT_TRUE(QDir(Dir()).mkdir(QStringLiteral("options.ini")));
        messages_.texts.clear();

        writer.change(window, *settings);
        EXPECT_EQ(messages_.texts, unable);
        if (writer.expectHeld) writer.expectHeld(window);
        EXPECT_TRUE(QFileInfo(options).isDir());
    }
}

}  // namespace
}  // namespace pelm::test
