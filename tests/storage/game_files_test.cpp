// Where the game's files are: beside the executable when its data lies there,
// else the cursor and music from the install and the player's files in the
// player's own folder, never in the install tree.
#include "storage/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "storage/stored_keys.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

namespace fs = std::filesystem;

TEST(GameFiles, ACursorBesideTheExecutableKeepsEveryFileThere) {
    testing::TempFolder folder;
    folder.Put("cur.ani", "RIFF");
    const GameFiles files = GameFiles::ForExecutable(folder.Path(), folder.File("player"));
    EXPECT_EQ(files.Layout(), FilesLayout::Portable);
    EXPECT_EQ(files.Scores(), folder.File("scores.ini"));
    EXPECT_EQ(files.Options(), folder.File("options.ini"));
    EXPECT_EQ(files.SavedGame(), folder.File("game.ini"));
    EXPECT_EQ(files.Cursor(), folder.File("cur.ani"));
    EXPECT_EQ(files.MusicFolders(), std::vector<fs::path>{folder.File("Music")});
    EXPECT_TRUE(files.MakePlayerFolder());
    EXPECT_FALSE(fs::exists(folder.File("player")));
}

TEST(GameFiles, WithoutACursorBesideItTheInstallAndThePlayersFolderAreUsed) {
    testing::TempFolder folder;
    fs::create_directories(folder.File("usr/bin"));
    fs::create_directories(folder.File("usr/share/pelm-balls"));
    // A folder named cur.ani is no cursor: still the installed layout.
    fs::create_directories(folder.File("usr/bin/cur.ani"));
    const fs::path player = folder.File("home/.local/share/pelm-balls");
    const GameFiles files = GameFiles::ForExecutable(folder.File("usr/bin"), player);
    EXPECT_EQ(files.Layout(), FilesLayout::Installed);
    EXPECT_EQ(files.DataFolder(), fs::path(folder.File("usr/share/pelm-balls")));
    EXPECT_EQ(files.Cursor(), folder.File("usr/share/pelm-balls/cur.ani"));
    EXPECT_EQ(files.Scores(), (player / "scores.ini").string());
    EXPECT_EQ(files.Options(), (player / "options.ini").string());
    EXPECT_EQ(files.SavedGame(), (player / "game.ini").string());
    EXPECT_EQ(files.MusicFolders(),
              (std::vector<fs::path>{folder.File("usr/share/pelm-balls/Music"), player / "Music"}));

    // The player's folder is made with its parents, and the records land there.
    ASSERT_TRUE(files.MakePlayerFolder());
    RecordsTable table;
    table.EnterScore("120", "Ann");
    table.SaveRecords(files.Scores());
    EXPECT_EQ(ProfileFile(files.Scores()).ReadString(stored::NamesSection, stored::RowKey(0), "?"), "Ann");
    EXPECT_TRUE(fs::is_empty(folder.File("usr/share/pelm-balls")));
}

TEST(GameFiles, APlayersFolderThatCannotBeMadeIsReported) {
    testing::TempFolder folder;
    folder.Put("blocker", "a file where a folder should be");
    EXPECT_FALSE(GameFiles::Installed(folder.Path(), folder.File("blocker/pelm-balls")).MakePlayerFolder());
}

// Every key a saved game writes is visited once, in the order it is written;
// the walk stops at the first key the visitor accepts.
TEST(StoredKeys, TheSavedGameKeysAreEveryCellBallAndCounter) {
    std::vector<std::string> seen;
    EXPECT_FALSE(stored::AnySavedGameKey([&](std::string_view section, std::string_view key) {
        seen.push_back(std::string(section) + "/" + std::string(key));
        return false;
    }));
    ASSERT_EQ(seen.size(), static_cast<size_t>(ColCount * RowCount + 6 + 2 + 4));
    EXPECT_EQ(seen.front(), "pole/0|0");
    EXPECT_EQ(seen[ColCount * RowCount - 1], "pole/10|14");
    EXPECT_EQ(seen[ColCount * RowCount], "putting/1");
    EXPECT_EQ(seen[ColCount * RowCount + 1], "coming/1");
    EXPECT_EQ(seen.back(), "game/scores");
    int visits = 0;
    EXPECT_TRUE(stored::AnySavedGameKey([&](std::string_view, std::string_view key) {
        ++visits;
        return key == "putx";
    }));
    EXPECT_EQ(visits, ColCount * RowCount + 6 + 1);
}

}  // namespace
}  // namespace pelm
