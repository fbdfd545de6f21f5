/*
 * Builds a sorted track list from folders on disk and looks entries up by position. FolderNames
 * gathers one folder's names, FromFolders merges them in a map and sorts them, and names_ and
 * paths_ are filled in the same order so that one index serves both. The disk is not read again
 * afterwards.
 */
#include "media/playlist.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace pelm {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Without regard to case; names equal but for case keep a fixed order.
bool NameBefore(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) { return AsciiLower(x) < AsciiLower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
    // "B.ogg" and "b.ogg" tie above; plain comparison then puts "B.ogg" first, as 'B' is 66 and
    // 'b' 98.
    return a < b;
}

// The plain, visible files of one folder; none when it cannot be read to the end.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) return names;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) break;
        std::string name = entry->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Kept apart from `error`: an entry whose type cannot be read is skipped without costing
        // the folder its other names.
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || typeError) continue;
        names.push_back(std::move(name));
    }
    // A failed increment leaves the end iterator, so the loop can stop as if finished; only
    // `error` tells a partial list from a whole one.
    if (error) names.clear();
    return names;
}

}  // namespace

Playlist Playlist::FromFolder(const std::filesystem::path& folder) { return FromFolders({folder}); }

Playlist Playlist::FromFolders(const std::vector<std::filesystem::path>& folders) {
    std::map<std::string, std::filesystem::path> found;  // name -> its file, the last folder's
    for (const std::filesystem::path& folder : folders)
        for (std::string& name : FolderNames(folder)) {
            // Must come before the next line, which moves `name` away. Keys match by exact case,
            // so "A.ogg" and "a.ogg" both stay.
            std::filesystem::path file = folder / name;
            found.insert_or_assign(std::move(name), std::move(file));
        }
    Playlist list;
    for (auto& [name, file] : found) list.names_.push_back(name);
    std::sort(list.names_.begin(), list.names_.end(), NameBefore);
    for (const std::string& name : list.names_) list.paths_.push_back(found.at(name));
    return list;
}

std::optional<std::filesystem::path> Playlist::PathAt(long long index) const {
    // With three tracks 0 to 2 pass, while -1 and 3 give nothing; an empty list refuses every
    // index.
    if (index < 0 || static_cast<unsigned long long>(index) >= names_.size()) return std::nullopt;
    return paths_[static_cast<std::size_t>(index)];
}

}  // namespace pelm
