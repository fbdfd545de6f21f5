// Where the game's files are. Two layouts:
//   portable:  the executable's folder holds cur.ani (the build folder, an
//              unpacked copy): every file lives in that one folder;
//   installed: otherwise the cursor and the shipped music are read from the
//              install's data folder, <executable folder>/../share/pelm-balls,
//              scores.ini, game.ini and the player's own Music/ live in the
//              player's data folder and options.ini in the player's config
//              folder. The install tree is never written.
// The file formats are the same in both.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelm {

namespace file_names {
inline constexpr std::string_view Scores = "scores.ini";
inline constexpr std::string_view Options = "options.ini";
inline constexpr std::string_view SavedGame = "game.ini";
inline constexpr std::string_view Cursor = "cur.ani";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Replays = "replays";
inline constexpr std::string_view LastReplay = "last-game.pelmreplay";
}  // namespace file_names

// The install's data folder, relative to the folder of the executable.
inline constexpr std::string_view InstalledDataFromBin = "../share/pelm-balls";

enum class FilesLayout { Portable, Installed };

class GameFiles {
public:
    // Everything in `folder`.
    static GameFiles Portable(std::filesystem::path folder);
    // The cursor and shipped music in `dataFolder`; the player's files in
    // `playerFolder`, options.ini with them.
    static GameFiles Installed(std::filesystem::path dataFolder, std::filesystem::path playerFolder);
    // The same with options.ini in `configFolder`.
    static GameFiles Installed(std::filesystem::path dataFolder, std::filesystem::path playerFolder,
                               std::filesystem::path configFolder);
    // Portable when cur.ani is in `exeFolder`, installed otherwise (data
    // beside the executable's bin/, the player's files in `playerFolder`,
    // options.ini in `configFolder` when one is given, else with them).
    static GameFiles ForExecutable(const std::filesystem::path& exeFolder, std::filesystem::path playerFolder);
    static GameFiles ForExecutable(const std::filesystem::path& exeFolder, std::filesystem::path playerFolder,
                                   std::filesystem::path configFolder);

    FilesLayout Layout() const { return layout_; }
    const std::filesystem::path& DataFolder() const { return data_; }
    const std::filesystem::path& PlayerFolder() const { return player_; }
    // The folder of options.ini: the player's folder, or the config folder.
    const std::filesystem::path& ConfigFolder() const { return config_; }
    bool SettingsApart() const { return config_ != player_; }

    std::string Scores() const;
    std::string Options() const;
    std::string SavedGame() const;
    // The player's replays: the last game's and those of the records'
    // games, in replays/ of the player's folder (empty with no folder).
    std::filesystem::path ReplaysFolder() const;
    std::string LastReplay() const;
    std::string Cursor() const;
    // The folders whose tracks are played: the shipped Music/, then in the
    // installed layout the player's own Music/.
    std::vector<std::filesystem::path> MusicFolders() const;

    // Makes the player's folder (and its parents) when it is missing; false
    // when it cannot be made. The portable layout's folder is left as it is.
    bool MakePlayerFolder() const;
    // 0 when the player's files can be written: the folder is there, is a
    // folder and this process may make files in it. Else why not (errno:
    // EROFS, EACCES, ENOTDIR, ENOENT; ENOENT also when no folder is known).
    int PlayerFolderError() const;
    // MakePlayerFolder, then PlayerFolderError; a folder that could not be
    // made gives the reason of that (EACCES for a parent that takes no new
    // folder, rather than ENOENT for the folder that is not there).
    int PreparePlayerFolder() const;

    // No player's folder is known (no home): the player's files have empty
    // paths, which read as missing and take no writes.
    bool HasPlayerFolder() const { return !player_.empty(); }

    // As PreparePlayerFolder, for the folder of options.ini (the same answer
    // when the settings lie with the records).
    int PrepareConfigFolder() const;
    bool HasConfigFolder() const { return !config_.empty(); }

    // Where options.ini was kept before it had a folder of its own: the
    // player's folder (empty when the settings lie there anyway).
    std::string OldOptions() const;
    // An options.ini in the old place, and none in the config folder, moves
    // there (the config folder is made). Once it has moved, or when there is
    // nothing to move, 0. When the move fails, the reason (errno), and from
    // then on these files read and write options.ini where it was: the
    // player's settings stay theirs, and the next start tries again.
    int MoveOldOptions();

private:
    GameFiles(FilesLayout layout, std::filesystem::path data, std::filesystem::path player,
              std::filesystem::path config);
    std::string PlayerFile(std::string_view name) const;

    FilesLayout layout_;
    std::filesystem::path data_;
    std::filesystem::path player_;
    std::filesystem::path config_;
};

// The player's data folder of the installed layout: $XDG_DATA_HOME/pelm-balls
// when XDG_DATA_HOME is an absolute path, else <home>/.local/share/pelm-balls
// with the home from $HOME when that is an absolute path, else `accountHome`
// (the account's home in the user database). nullopt when no home is known:
// never "/" by default, where root would write into the root folder.
// `getenv` reads one environment variable (nullptr: not set).
std::optional<std::filesystem::path> PlayerDataFolder(const std::function<const char*(const char*)>& getenv,
                                                      const std::optional<std::string>& accountHome);
// The same from this process's environment and account.
std::optional<std::filesystem::path> PlayerDataFolder();

// The player's config folder (where options.ini lives) by the same rules:
// $XDG_CONFIG_HOME/pelm-balls when XDG_CONFIG_HOME is an absolute path, else
// <home>/.config/pelm-balls; nullopt when no home is known.
std::optional<std::filesystem::path> PlayerConfigFolder(const std::function<const char*(const char*)>& getenv,
                                                        const std::optional<std::string>& accountHome);
std::optional<std::filesystem::path> PlayerConfigFolder();

// This program's files: ForExecutable with the player's data and config
// folders (an empty path for a data folder that is not known, the data folder
// for a config folder that is not). Nothing is moved or made.
GameFiles FilesOfThisProgram(const std::filesystem::path& exeFolder);

}  // namespace pelm
