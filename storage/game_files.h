// Where the game's files are. Two layouts:
//   portable:  the executable's folder holds cur.ani (the build folder, an
//              unpacked copy): every file lives in that one folder;
//   installed: otherwise the cursor and the shipped music are read from the
//              install's data folder, <executable folder>/../share/pelm-balls,
//              and scores.ini, options.ini, game.ini and the player's own
//              Music/ live in the player's data folder. The install tree is
//              never written.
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
}  // namespace file_names

// The install's data folder, relative to the folder of the executable.
inline constexpr std::string_view InstalledDataFromBin = "../share/pelm-balls";

enum class FilesLayout { Portable, Installed };

class GameFiles {
public:
    // Everything in `folder`.
    static GameFiles Portable(std::filesystem::path folder);
    // The cursor and shipped music in `dataFolder`; the player's files in
    // `playerFolder`.
    static GameFiles Installed(std::filesystem::path dataFolder, std::filesystem::path playerFolder);
    // Portable when cur.ani is in `exeFolder`, installed otherwise (data
    // beside the executable's bin/, the player's files in `playerFolder`).
    static GameFiles ForExecutable(const std::filesystem::path& exeFolder, std::filesystem::path playerFolder);

    FilesLayout Layout() const { return layout_; }
    const std::filesystem::path& DataFolder() const { return data_; }
    const std::filesystem::path& PlayerFolder() const { return player_; }

    std::string Scores() const;
    std::string Options() const;
    std::string SavedGame() const;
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

private:
    GameFiles(FilesLayout layout, std::filesystem::path data, std::filesystem::path player);
    std::string PlayerFile(std::string_view name) const;

    FilesLayout layout_;
    std::filesystem::path data_;
    std::filesystem::path player_;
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

}  // namespace pelm
