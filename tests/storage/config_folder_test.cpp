// Where the settings live: options.ini in the desktop's config folder in the
// installed layout, beside everything else in the portable one, and one that
// an earlier version left in the data folder moves over once.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_move.h"
#include "storage/game_files.h"
#include "storage/profile_file.h"
#include "tests/storage/temp_folder.h"

namespace pelm {
namespace {

namespace fs = std::filesystem;

// Only an absolute XDG_CONFIG_HOME counts; with no HOME the account's home
// stands in, and with none known there is no folder rather than one under "/".
TEST(ConfigFolder, ComesFromTheEnvironmentOrTheAccount) {
    const struct {
        const char* what;
        const char* xdgConfigHome;  // nullptr: not set
        const char* xdgDataHome;
        const char* home;
        std::optional<std::string> accountHome;
        std::optional<std::string> folder;
    } cases[] = {
        {"XDG_CONFIG_HOME first", "/conf", nullptr, "/home/ann", "/home/acc", "/conf/pelm-balls"},
        {"HOME without XDG_CONFIG_HOME", nullptr, nullptr, "/home/ann", "/home/acc", "/home/ann/.config/pelm-balls"},
        {"XDG_DATA_HOME is not the config's", nullptr, "/data", "/home/ann", std::nullopt,
         "/home/ann/.config/pelm-balls"},
        {"an empty XDG_CONFIG_HOME", "", nullptr, "/home/ann", std::nullopt, "/home/ann/.config/pelm-balls"},
        {"a relative XDG_CONFIG_HOME", "conf", nullptr, "/home/ann", std::nullopt, "/home/ann/.config/pelm-balls"},
        {"HOME unset: the account's home", nullptr, nullptr, nullptr, "/root", "/root/.config/pelm-balls"},
        {"HOME relative: the account's home", nullptr, nullptr, "ann", "/home/acc", "/home/acc/.config/pelm-balls"},
        {"no home at all", nullptr, nullptr, nullptr, std::nullopt, std::nullopt},
        {"a relative account home", nullptr, nullptr, nullptr, "home", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            const std::string_view n(name);
            return n == "XDG_CONFIG_HOME" ? c.xdgConfigHome
                   : n == "XDG_DATA_HOME" ? c.xdgDataHome
                   : n == "HOME"          ? c.home
                                          : nullptr;
        };
        const std::optional<fs::path> folder = PlayerConfigFolder(env, c.accountHome);
        EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder) << c.what;
    }
}

TEST(ConfigFolder, InstalledTheSettingsGoThereAndTheRestStaysInTheDataFolder) {
    test::TempFolder folder;
    fs::create_directories(folder.File("usr/bin"));
    fs::create_directories(folder.File("portable"));
    folder.Put("portable/cur.ani", "RIFF");
    const fs::path player = folder.File("home/.local/share/pelm-balls");
    const fs::path config = folder.File("home/.config/pelm-balls");
    const struct {
        const char* what;
        GameFiles files;
        std::string options, scores, savedGame, oldOptions;
    } cases[] = {
        {"installed", GameFiles::ForExecutable(folder.File("usr/bin"), player, config),
         (config / "options.ini").string(), (player / "scores.ini").string(), (player / "game.ini").string(),
         (player / "options.ini").string()},
        {"portable: every file beside the program", GameFiles::ForExecutable(folder.File("portable"), player, config),
         folder.File("portable/options.ini"), folder.File("portable/scores.ini"), folder.File("portable/game.ini"), ""},
        {"installed without a config folder of its own", GameFiles::Installed(folder.Path(), player),
         (player / "options.ini").string(), (player / "scores.ini").string(), (player / "game.ini").string(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.files.Options(), c.options) << c.what;
        EXPECT_EQ(c.files.Scores(), c.scores) << c.what;
        EXPECT_EQ(c.files.SavedGame(), c.savedGame) << c.what;
        EXPECT_EQ(c.files.OldOptions(), c.oldOptions) << c.what;
    }
    // The config folder is made when it is prepared, with its parents.
    const GameFiles installed = GameFiles::Installed(folder.Path(), player, config);
    EXPECT_EQ(installed.PrepareConfigFolder(), 0);
    EXPECT_TRUE(fs::is_directory(config));
    ProfileFile(installed.Options()).WriteBool("options", "sound", false);
    EXPECT_FALSE(ProfileFile((config / "options.ini").string()).ReadBool("options", "sound", true));
    EXPECT_FALSE(fs::exists(player / "options.ini"));
}

// A config folder that cannot be used is told with its reason, as the data
// folder is; with the settings in the data folder the answer is that folder's.
TEST(ConfigFolder, AConfigFolderThatCannotBeUsedIsToldWithItsReason) {
    test::TempFolder folder;
    folder.Put("file", "a file where XDG_CONFIG_HOME should be a folder");
    const struct {
        const char* what;
        GameFiles files;
        int error;
    } cases[] = {
        {"a folder", GameFiles::Installed(folder.Path(), folder.File("data"), folder.File("conf/pelm-balls")), 0},
        {"under a file", GameFiles::Installed(folder.Path(), folder.File("data"), folder.File("file/pelm-balls")),
         ENOTDIR},
        {"no config folder known", GameFiles::Installed(folder.Path(), folder.File("data"), fs::path()), ENOENT},
        {"with the records, under a file", GameFiles::Installed(folder.Path(), folder.File("file/data")), ENOTDIR},
        {"with the records", GameFiles::Installed(folder.Path(), folder.File("data2")), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.files.PrepareConfigFolder(), c.error) << c.what;
}

// An options.ini that an earlier version kept in the data folder moves to the
// config folder once; one already there wins. When the move fails the old
// file stays as it was and is the one read and written from then on, so the
// player's settings are neither lost nor reset.
TEST(ConfigFolder, TheOldSettingsMoveOnceOrStayInUse) {
    const std::string oldBytes = "[options]\r\nmusic=0\r\nsound=0\r\n";
    const std::string newBytes = "[options]\r\nmusic=1\r\nsound=1\r\n";
    const struct {
        const char* what;
        bool oldFile, newFile;
        const char* config;  // under the temporary folder
        int error;
        bool usesOld;                        // Options() is the old place afterwards
        std::optional<std::string> oldLeft;  // what the old place holds afterwards
        std::optional<std::string> newLeft;
    } cases[] = {
        {"only the old one: moved", true, false, "home/.config/pelm-balls", 0, false, std::nullopt, oldBytes},
        {"both: the new one wins, the old is left", true, true, "home/.config/pelm-balls", 0, false, oldBytes,
         newBytes},
        {"only the new one", false, true, "home/.config/pelm-balls", 0, false, std::nullopt, newBytes},
        {"neither: nothing made", false, false, "home/.config/pelm-balls", 0, false, std::nullopt, std::nullopt},
        {"a config folder under a file: the old one stays in use", true, false, "blocker/pelm-balls", ENOTDIR, true,
         oldBytes, std::nullopt},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        fs::create_directories(folder.File("home/.local/share/pelm-balls"));
        folder.Put("blocker", "a file where a folder should be");
        const std::string oldPath = folder.File("home/.local/share/pelm-balls/options.ini");
        const std::string newPath = folder.File(c.config) + "/options.ini";
        if (c.oldFile) folder.Put("home/.local/share/pelm-balls/options.ini", oldBytes);
        if (c.newFile) {
            fs::create_directories(folder.File(c.config));
            folder.Put(std::string(c.config) + "/options.ini", newBytes);
        }
        GameFiles files =
            GameFiles::Installed(folder.Path(), folder.File("home/.local/share/pelm-balls"), folder.File(c.config));
        EXPECT_EQ(files.MoveOldOptions(), c.error) << c.what;
        EXPECT_EQ(files.Options(), c.usesOld ? oldPath : newPath) << c.what;
        EXPECT_EQ(folder.Get("home/.local/share/pelm-balls/options.ini"), c.oldLeft) << c.what;
        EXPECT_EQ(folder.Get(std::string(c.config) + "/options.ini"), c.newLeft) << c.what;
        if (!c.newFile && !c.oldFile) {
            EXPECT_FALSE(fs::exists(folder.File("home/.config"))) << c.what;
        }
        // The settings read are the player's, and a change is kept where they are read.
        EXPECT_EQ(ProfileFile(files.Options()).ReadBool("options", "music", true), !c.oldFile || c.newFile) << c.what;
        EXPECT_EQ(files.PrepareConfigFolder(), 0) << c.what << ": as the start-up does";
        ProfileFile(files.Options()).WriteBool("options", "music", true);
        EXPECT_TRUE(ProfileFile(files.Options()).ReadBool("options", "music", false)) << c.what;
        // A second start finds nothing more to move.
        GameFiles again =
            GameFiles::Installed(folder.Path(), folder.File("home/.local/share/pelm-balls"), folder.File(c.config));
        EXPECT_EQ(again.MoveOldOptions(), c.error) << c.what;
        EXPECT_EQ(again.Options(), files.Options()) << c.what;
    }
}

TEST(ConfigFolder, AConfigFolderThatCannotBeMadeLeavesTheOldSettingsInUse) {
    test::TempFolder folder;
    fs::create_directories(folder.File("data"));
    fs::create_directories(folder.File("locked"));
    folder.Put("data/options.ini", "[options]\r\nsound=0\r\n");
    test::ImmutableFolder locked(folder.File("locked"));
    if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder immutable here";
    GameFiles files = GameFiles::Installed(folder.Path(), folder.File("data"), folder.File("locked/pelm-balls"));
    EXPECT_EQ(files.MoveOldOptions(), EPERM);
    EXPECT_EQ(files.Options(), folder.File("data/options.ini"));
    EXPECT_FALSE(ProfileFile(files.Options()).ReadBool("options", "sound", true));
}

// Across file systems a rename fails with EXDEV: the bytes are copied whole
// and the old file removed; a copy that cannot be written leaves the old file.
TEST(FileMove, AnotherFileSystemTakesACopy) {
    const auto acrossFileSystems = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    const auto refused = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    const struct {
        const char* what;
        std::function<int(const char*, const char*)> rename;
        const char* to;
        int error;
        bool moved;
    } cases[] = {
        {"renamed", [](const char* from, const char* to) { return std::rename(from, to); }, "to/options.ini", 0, true},
        {"copied", acrossFileSystems, "to/options.ini", 0, true},
        {"a copy that cannot be written", acrossFileSystems, "blocker/options.ini", ENOTDIR, false},
        {"a rename refused", refused, "to/options.ini", EACCES, false},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        fs::create_directories(folder.File("to"));
        folder.Put("blocker", "");
        folder.Put("options.ini", "[options]\r\nmusic=0\r\n");
        EXPECT_EQ(MoveFile(folder.File("options.ini"), folder.File(c.to), MaxProfileFileSize, c.rename), c.error)
            << c.what;
        EXPECT_EQ(folder.Get(c.to), c.moved ? std::optional<std::string>("[options]\r\nmusic=0\r\n") : std::nullopt)
            << c.what;
        EXPECT_EQ(fs::exists(folder.File("options.ini")), !c.moved) << c.what;
        EXPECT_EQ(fs::is_empty(folder.File("to")), !c.moved) << c.what << ": no temporary file is left";
    }
}

}  // namespace
}  // namespace pelm
