// An installed game: the cursor and the shipped music come from the install's
// data folder, and every file the game writes goes to the player's own folder,
// made on start; the install's folder is never written.
#include <QDir>
#include <QDirIterator>
#include <QTest>

#include <gtest/gtest.h>

#include "storage/game_files.h"
#include "storage/profile_file.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

QStringList Tree(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) names << it.next();
    names.sort();
    return names;
}

TEST_F(MainWindowTest, InstalledTheGameReadsTheInstallAndWritesOnlyThePlayersFolder) {
    const QString data = Dir() + QStringLiteral("usr/share/pelm-balls/");
    const QString player = Dir() + QStringLiteral("home/.local/share/pelm-balls/");
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("Music")));
    WriteCursorFile(data);
    // A table in the install's folder is not the player's: it is never read.
    WriteFile(data + QStringLiteral("scores.ini"), "[scores]\r\n0=9999\r\n");
    const QStringList installed = Tree(data);

    auto window = std::make_unique<MainWindow>(WindowSettings(QString(), false),
                                         GameFiles::Installed(data.toStdString(), player.toStdString()));
    EXPECT_TRUE(window->Cursors().HasBallCursor());
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(player).exists());
    EXPECT_EQ(window->Rules().State().BestScore, 0);

    window->OnSoundSwitch();
    window->OnSaveGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(player + QStringLiteral("game.ini")); }, 3000));
    // Game over with 250: the table takes it, and the close keeps it.
    for (int y = 0; y < RowCount; ++y) window->Rules().EditState().Board[5][y] = y % 2;
    window->Rules().EditState().Score = 250;
    window->SetTimerInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->RecordsScreen().isVisibleTo(window.get()); }, 3000));
    window->RecordsScreen().Name()->setText(QStringLiteral("Ann"));
    window->close();

    EXPECT_EQ(ProfileFile((player + QStringLiteral("scores.ini")).toStdString()).ReadString("names", "0", ""), "Ann");
    EXPECT_FALSE(
        ProfileFile((player + QStringLiteral("options.ini")).toStdString()).ReadBool("options", "sound", true));
    EXPECT_EQ(Tree(data), installed);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace pelm::test
