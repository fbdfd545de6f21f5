// Settings with a folder of their own (the desktop's config folder): a folder
// that cannot be written is told once at start-up, naming what is lost and
// where, and the game plays on keeping what it still can.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "storage/game_files.h"
#include "storage/profile_file.h"
#include "tests/ui/window/main_window_fixture.h"

namespace pelm::test {
namespace {

TEST_F(MainWindowTest, AnUnwritableDataOrConfigFolderIsToldOnceAndTheRestIsKept) {
    const QString records = QStringLiteral(
        "Записи и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.\n"
        "Not a directory");
    const QString settings = QStringLiteral(
        "Настройки не будут сохраняться: в папку %1 нельзя записать.\n"
        "Not a directory");
    WriteFile(Dir() + QStringLiteral("file"), "a file where a folder should be");
    WriteCursorFile(Dir());
    const QString goodData = Dir() + QStringLiteral("data/pelm-balls");
    const QString goodConfig = Dir() + QStringLiteral("config/pelm-balls");
    const QString blocked = Dir() + QStringLiteral("file/pelm-balls");
    const QString blockedConfig = Dir() + QStringLiteral("file/config/pelm-balls");
    const struct {
        const char* what;
        QString data, config;
        QStringList told;
    } cases[] = {
        {"both folders fine", goodData, goodConfig, {}},
        {"the config folder under a file", goodData, blockedConfig, {settings.arg(blockedConfig)}},
        {"the data folder under a file", blocked, goodConfig, {records.arg(blocked)}},
        {"both under a file",
         blocked,
         blockedConfig,
         {records.arg(blocked) + QStringLiteral("\n\n") + settings.arg(blockedConfig)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.texts.clear();
        auto window = std::make_unique<MainWindow>(
            WindowSettings(QString(), false),
            GameFiles::Installed(Dir().toStdString(), c.data.toStdString(), c.config.toStdString()));
        EXPECT_EQ(messages_.texts, c.told);
        // A setting is kept in the config folder whenever that folder takes it.
        window->OnSoundSwitch();
        const bool keeps = c.config == goodConfig;
        EXPECT_EQ(QFile::exists(c.config + QStringLiteral("/options.ini")), keeps);
        if (keeps) {
            EXPECT_FALSE(ProfileFile((c.config + QStringLiteral("/options.ini")).toStdString())
                             .ReadBool("options", "sound", true));
        }
        EXPECT_FALSE(QFile::exists(c.data + QStringLiteral("/options.ini")));
        window->close();
        QFile::remove(c.config + QStringLiteral("/options.ini"));
    }
}

}  // namespace
}  // namespace pelm::test
