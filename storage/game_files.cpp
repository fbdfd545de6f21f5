#include "storage/game_files.h"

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

std::string GameFiles::PlayerFile(std::string_view name) const { return (player_ / name).string(); }

std::string GameFiles::Scores() const { return PlayerFile(file_names::Scores); }
std::string GameFiles::Options() const { return PlayerFile(file_names::Options); }
std::string GameFiles::SavedGame() const { return PlayerFile(file_names::SavedGame); }
std::string GameFiles::Cursor() const { return (data_ / file_names::Cursor).string(); }

std::vector<fs::path> GameFiles::MusicFolders() const {
    std::vector<fs::path> folders{data_ / file_names::Music};
    if (layout_ == FilesLayout::Installed) folders.push_back(player_ / file_names::Music);
    return folders;
}

bool GameFiles::MakePlayerFolder() const {
    if (layout_ == FilesLayout::Portable) return true;
    std::error_code error;
    fs::create_directories(player_, error);
    return !error && fs::is_directory(player_, error);
}

}  // namespace pelm
