/*
 * Works out where the game's files lie and gets the folders ready. FilesOfThisProgram finds the
 * player and config folders from the environment or the user's account, and ForExecutable then
 * picks the portable layout, with one folder for everything, or the installed one, with data,
 * player and config folders given separately. The path methods join file names onto these folders;
 * an unknown player or config folder gives an empty path. The Prepare methods return 0 or an errno
 * value. MoveOldOptions may change the config folder, so a path taken from Options() before it can
 * be out of date.
 */
#include "storage/game_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "storage/file_move.h"
#include "storage/profile_file.h"

namespace pelm {

namespace fs = std::filesystem;

namespace {

// What the folder's error is (see PlayerFolderError).
int FolderError(const fs::path& folder) {
    if (folder.empty()) return ENOENT;
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    // Making or renaming files in a folder needs both write and search permission. AT_EACCESS
    // checks with the effective user and group, as the file operations themselves do.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

// Makes the folder with its parents; 0, or why it could not be made.
int MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A code of the generic category carries an errno value and is passed on; a code of any other
    // category is reported as EIO.
    if (error && error.category() == std::generic_category()) return error.value();
    if (error) return EIO;
    return 0;
}

// Whether something is at `path` (a link to nothing counts): 0 when it is,
// else errno (ENOENT: nothing there).
int Presence(const fs::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? 0 : errno;
}

}  // namespace

GameFiles::GameFiles(FilesLayout layout, fs::path data, fs::path player, fs::path config)
    : layout_(layout), data_(std::move(data)), player_(std::move(player)), config_(std::move(config)) {}

GameFiles GameFiles::Portable(fs::path folder) {
    // Both copies are taken before `folder` is moved from, since the order in which call arguments
    // are evaluated is not fixed.
    fs::path data = folder;
    fs::path config = folder;
    return GameFiles(FilesLayout::Portable, std::move(data), std::move(folder), std::move(config));
}

GameFiles GameFiles::Installed(fs::path dataFolder, fs::path playerFolder) {
    fs::path config = playerFolder;
    return Installed(std::move(dataFolder), std::move(playerFolder), std::move(config));
}

GameFiles GameFiles::Installed(fs::path dataFolder, fs::path playerFolder, fs::path configFolder) {
    return GameFiles(FilesLayout::Installed, std::move(dataFolder), std::move(playerFolder), std::move(configFolder));
}

GameFiles GameFiles::ForExecutable(const fs::path& exeFolder, fs::path playerFolder) {
    fs::path config = playerFolder;
    return ForExecutable(exeFolder, std::move(playerFolder), std::move(config));
}

GameFiles GameFiles::ForExecutable(const fs::path& exeFolder, fs::path playerFolder, fs::path configFolder) {
    std::error_code error;
    // The cursor file beside the executable decides for the portable layout, in which the given
    // player and config folders go unused. A check that fails counts as no file and leads to the
    // installed layout.
    if (fs::is_regular_file(exeFolder / file_names::Cursor, error)) return Portable(exeFolder);
    return Installed((exeFolder / InstalledDataFromBin).lexically_normal(), std::move(playerFolder),
                     std::move(configFolder));
}

std::string GameFiles::PlayerFile(std::string_view name) const {
    // No folder: no path, rather than a name relative to wherever the game was started.
    return player_.empty() ? std::string() : (player_ / name).string();
}

std::string GameFiles::Scores() const { return PlayerFile(file_names::Scores); }
std::string GameFiles::Options() const {
    return config_.empty() ? std::string() : (config_ / file_names::Options).string();
}
std::string GameFiles::OldOptions() const { return SettingsApart() ? PlayerFile(file_names::Options) : std::string(); }
std::string GameFiles::SavedGame() const { return PlayerFile(file_names::SavedGame); }
fs::path GameFiles::ReplaysFolder() const { return player_.empty() ? fs::path() : player_ / file_names::Replays; }
std::string GameFiles::LastReplay() const {
    return player_.empty() ? std::string() : (ReplaysFolder() / file_names::LastReplay).string();
}
std::string GameFiles::Cursor() const { return (data_ / file_names::Cursor).string(); }

std::vector<fs::path> GameFiles::MusicFolders() const {
    std::vector<fs::path> folders{data_ / file_names::Music};
    // In the portable layout the data and player folders are the same, so adding the second would
    // list the same music folder twice.
    if (layout_ == FilesLayout::Installed && !player_.empty()) folders.push_back(player_ / file_names::Music);
    return folders;
}

bool GameFiles::MakePlayerFolder() const {
    if (layout_ == FilesLayout::Portable) return true;
    if (player_.empty()) return false;
    std::error_code error;
    fs::create_directories(player_, error);
    return !error && fs::is_directory(player_, error);
}

int GameFiles::PlayerFolderError() const { return FolderError(player_); }

int GameFiles::PreparePlayerFolder() const {
    if (player_.empty()) return ENOENT;
    // Only the installed layout makes the folder. The check below runs for both layouts, since a
    // folder that already exists can still refuse writes.
    if (layout_ == FilesLayout::Installed)
        if (const int error = MakeFolder(player_); error != 0) return error;
    return PlayerFolderError();
}

int GameFiles::PrepareConfigFolder() const {
    if (!SettingsApart()) return PreparePlayerFolder();
    if (config_.empty()) return ENOENT;
    if (const int error = MakeFolder(config_); error != 0) return error;
    return FolderError(config_);
}

int GameFiles::MoveOldOptions() {
    const std::string from = OldOptions();
    if (from.empty() || config_.empty()) return 0;
    const fs::path to = config_ / file_names::Options;
    const int there = Presence(to);
    // Something already at the new place wins and the old file stays where it is: a rename would
    // silently replace the settings there. With no old file to be found there is nothing to move,
    // which is no error either.
    if (there == 0 || Presence(from) != 0) return 0;
    // A config folder that cannot even be looked into (under a file, no
    // access) takes no file either.
    int error = there != ENOENT ? there : MakeFolder(config_);
    if (error == 0) error = MoveFile(from, to.string(), MaxProfileFileSize);
    // Options() then names the old file again, which a failed move leaves in place, so its
    // settings stay in use.
    if (error != 0) config_ = player_;
    return error;
}

namespace {

// <$variable>/pelm-balls when the variable is an absolute path, else
// <home>/<underHome>/pelm-balls (see PlayerDataFolder).
std::optional<fs::path> XdgFolder(const std::function<const char*(const char*)>& getenv,
                                  const std::optional<std::string>& accountHome, const char* variable,
                                  const char* underHome) {
    const auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    // A relative value counts as unset. With XDG_DATA_HOME=/d the data folder is /d/pelm-balls;
    // with XDG_DATA_HOME=d and HOME=/home/u it is /home/u/.local/share/pelm-balls.
    if (const char* base = getenv(variable); absolute(base)) return fs::path(base) / "pelm-balls";
    std::optional<fs::path> home;
    if (const char* value = getenv("HOME"); absolute(value))
        home = value;
    else if (accountHome && absolute(accountHome->c_str()))
        home = *accountHome;
    if (!home) return std::nullopt;
    return *home / underHome / "pelm-balls";
}

// The account's home, asked only when the environment names none.
std::optional<std::string> AccountHome() {
    std::optional<std::string> accountHome;
    // Only asked when the environment names no home.
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // getpwuid_r also returns 0 when the user has no entry, so `found` has to be checked as
        // well. `pw_dir` points into `buffer`; the assignment copies the text into a string before
        // the buffer goes.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            accountHome = found->pw_dir;
    }
    return accountHome;
}

const char* Environment(const char* name) { return std::getenv(name); }

}  // namespace

std::optional<fs::path> PlayerDataFolder(const std::function<const char*(const char*)>& getenv,
                                         const std::optional<std::string>& accountHome) {
    return XdgFolder(getenv, accountHome, "XDG_DATA_HOME", ".local/share");
}

std::optional<fs::path> PlayerDataFolder() { return PlayerDataFolder(Environment, AccountHome()); }

std::optional<fs::path> PlayerConfigFolder(const std::function<const char*(const char*)>& getenv,
                                           const std::optional<std::string>& accountHome) {
    return XdgFolder(getenv, accountHome, "XDG_CONFIG_HOME", ".config");
}

std::optional<fs::path> PlayerConfigFolder() { return PlayerConfigFolder(Environment, AccountHome()); }

GameFiles FilesOfThisProgram(const fs::path& exeFolder) {
    // An empty path stands for an unknown folder. `player` also serves as the fallback for
    // `config`, so it may be moved from only after that.
    fs::path player = PlayerDataFolder().value_or(fs::path());
    // No config folder known (but a data folder from XDG_DATA_HOME): the
    // settings are kept with the records rather than not at all.
    fs::path config = PlayerConfigFolder().value_or(player);
    return GameFiles::ForExecutable(exeFolder, std::move(player), std::move(config));
}

}  // namespace pelm
