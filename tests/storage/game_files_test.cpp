// Where the game's files are: beside the executable when its data lies there,
// else the cursor and music from the install and the player's files in the
// player's own folder, never in the install tree.
#include "storage/game_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "storage/stored_keys.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

namespace fs = std::filesystem;

TEST(GameFiles, ACursorBesideTheExecutableKeepsEveryFileThere) {
    test::TempFolder folder;
    folder.Put("cur.ani", "RIFF");
    const GameFiles files = GameFiles::ForExecutable(folder.Path(), folder.File("player"));
    EXPECT_EQ(files.Layout(), FilesLayout::Portable);
    EXPECT_EQ(files.Scores(), folder.File("scores.ini"));
    EXPECT_EQ(files.Options(), folder.File("options.ini"));
    EXPECT_EQ(files.SavedGame(), folder.File("game.ini"));
    EXPECT_EQ(files.LastReplay(), folder.File("replays/last-game.pelmreplay"));
    EXPECT_EQ(files.Cursor(), folder.File("cur.ani"));
    EXPECT_EQ(files.MusicFolders(), std::vector<fs::path>{folder.File("Music")});
    EXPECT_TRUE(files.MakePlayerFolder());
    EXPECT_FALSE(fs::exists(folder.File("player")));
}

TEST(GameFiles, WithoutACursorBesideItTheInstallAndThePlayersFolderAreUsed) {
    test::TempFolder folder;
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
    EXPECT_EQ(files.LastReplay(), (player / "replays" / "last-game.pelmreplay").string());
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
    test::TempFolder folder;
    folder.Put("blocker", "a file where a folder should be");
    EXPECT_FALSE(GameFiles::Installed(folder.Path(), folder.File("blocker/pelm-balls")).MakePlayerFolder());
}

// The player's folder of an installed game. Only an absolute path counts (a
// relative XDG_DATA_HOME is to be ignored); with no HOME the account's home
// stands in, and with none known there is no folder rather than one under
// "/", where root would write into the root folder.
TEST(GameFiles, ThePlayersFolderComesFromTheEnvironmentOrTheAccount) {
    const struct {
        const char* what;
        const char* xdgDataHome;  // nullptr: not set
        const char* home;
        std::optional<std::string> accountHome;
        std::optional<std::string> folder;
    } cases[] = {
        {"XDG_DATA_HOME first", "/data", "/home/ann", "/home/acc", "/data/pelm-balls"},
        {"HOME without XDG_DATA_HOME", nullptr, "/home/ann", "/home/acc", "/home/ann/.local/share/pelm-balls"},
        {"an empty XDG_DATA_HOME", "", "/home/ann", std::nullopt, "/home/ann/.local/share/pelm-balls"},
        {"a relative XDG_DATA_HOME", "data", "/home/ann", std::nullopt, "/home/ann/.local/share/pelm-balls"},
        {"HOME unset: the account's home", nullptr, nullptr, "/root", "/root/.local/share/pelm-balls"},
        {"HOME empty: the account's home", nullptr, "", "/home/acc", "/home/acc/.local/share/pelm-balls"},
        {"no home at all", nullptr, nullptr, std::nullopt, std::nullopt},
        {"a relative account home", nullptr, nullptr, "home", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            return std::string_view(name) == "XDG_DATA_HOME" ? c.xdgDataHome
                   : std::string_view(name) == "HOME"        ? c.home
                                                             : nullptr;
        };
        const std::optional<fs::path> folder = PlayerDataFolder(env, c.accountHome);
        EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder) << c.what;
    }
}

// Whether the player's files can be written, and why not: said once at
// start-up. Without a folder the files have no path and take no writes.
TEST(GameFiles, AFolderThatCannotBeUsedIsToldWithItsReason) {
    test::TempFolder folder;
    folder.Put("file", "a file where XDG_DATA_HOME should be a folder");
    fs::create_directory(folder.File("locked"));
    const struct {
        const char* what;
        GameFiles files;
        int error;
    } cases[] = {
        {"a folder", GameFiles::Installed(folder.Path(), folder.File("ok/pelm-balls")), 0},
        {"under a file", GameFiles::Installed(folder.Path(), folder.File("file/pelm-balls")), ENOTDIR},
        {"a file itself", GameFiles::Portable(folder.File("file")), ENOTDIR},
        {"a folder that takes no writes", GameFiles::Installed(folder.Path(), folder.File("locked")), EPERM},
        {"no folder known", GameFiles::Installed(folder.Path(), fs::path()), ENOENT},
        {"a folder that cannot be made", GameFiles::Installed(folder.Path(), folder.File("locked/pelm-balls")), EPERM},
    };
    test::ImmutableFolder locked(folder.File("locked"));
    if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder immutable here";
    for (const auto& c : cases) EXPECT_EQ(c.files.PreparePlayerFolder(), c.error) << c.what;
    EXPECT_EQ(GameFiles::Installed(folder.Path(), folder.File("locked/pelm-balls")).PlayerFolderError(), ENOENT)
        << "the folder itself is only missing";
    const GameFiles none = GameFiles::Installed(folder.Path(), fs::path());
    EXPECT_EQ(none.Scores(), "");
    EXPECT_EQ(none.MusicFolders(), std::vector<fs::path>{fs::path(folder.Path()) / "Music"});
    RecordsTable table;
    table.EnterScore("10", "Ann");
    EXPECT_THROW(table.SaveMerged(none.Scores()), WriteError);
    EXPECT_FALSE(fs::exists(".lock"));
    EXPECT_FALSE(fs::exists("scores.ini"));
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
