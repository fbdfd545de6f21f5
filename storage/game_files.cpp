#include "storage/game_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace pelm {

namespace fs = std::filesystem;

GameFiles::GameFiles(FilesLayout layout, fs::path data, fs::path player)
    : layout_(layout), data_(std::move(data)), player_(std::move(player)) {}

GameFiles GameFiles::Portable(fs::path folder) {
    fs::path copy = folder;
    return GameFiles(FilesLayout::Portable, std::move(copy), std::move(folder));
}

GameFiles GameFiles::Installed(fs::path dataFolder, fs::path playerFolder) {
    return GameFiles(FilesLayout::Installed, std::move(dataFolder), std::move(playerFolder));
}

GameFiles GameFiles::ForExecutable(const fs::path& exeFolder, fs::path playerFolder) {
    std::error_code error;
    if (fs::is_regular_file(exeFolder / file_names::Cursor, error)) return Portable(exeFolder);
    return Installed((exeFolder / InstalledDataFromBin).lexically_normal(), std::move(playerFolder));
}

std::string GameFiles::PlayerFile(std::string_view name) const {
    // No folder: no path, rather than a name relative to wherever the game was started.
    return player_.empty() ? std::string() : (player_ / name).string();
}

std::string GameFiles::Scores() const { return PlayerFile(file_names::Scores); }
std::string GameFiles::Options() const { return PlayerFile(file_names::Options); }
std::string GameFiles::SavedGame() const { return PlayerFile(file_names::SavedGame); }
std::string GameFiles::Cursor() const { return (data_ / file_names::Cursor).string(); }

std::vector<fs::path> GameFiles::MusicFolders() const {
    std::vector<fs::path> folders{data_ / file_names::Music};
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

int GameFiles::PlayerFolderError() const {
    if (player_.empty()) return ENOENT;
    struct stat info {};
    if (stat(player_.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    if (faccessat(AT_FDCWD, player_.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

int GameFiles::PreparePlayerFolder() const {
    if (player_.empty()) return ENOENT;
    if (layout_ == FilesLayout::Installed) {
        std::error_code error;
        fs::create_directories(player_, error);
        if (error && error.category() == std::generic_category()) return error.value();
        if (error) return EIO;
    }
    return PlayerFolderError();
}

std::optional<fs::path> PlayerDataFolder(const std::function<const char*(const char*)>& getenv,
                                         const std::optional<std::string>& accountHome) {
    const auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    if (const char* data = getenv("XDG_DATA_HOME"); absolute(data)) return fs::path(data) / "pelm-balls";
    std::optional<fs::path> home;
    if (const char* value = getenv("HOME"); absolute(value))
        home = value;
    else if (accountHome && absolute(accountHome->c_str()))
        home = *accountHome;
    if (!home) return std::nullopt;
    return *home / ".local/share/pelm-balls";
}

std::optional<fs::path> PlayerDataFolder() {
    std::optional<std::string> accountHome;
    // Only asked when the environment names no home.
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            accountHome = found->pw_dir;
    }
    return PlayerDataFolder([](const char* name) { return std::getenv(name); }, accountHome);
}

}  // namespace pelm
