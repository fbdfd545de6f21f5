#include "media/playlist.h"

#include <algorithm>
#include <system_error>

namespace pelm {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Without regard to case; names equal but for case keep a fixed order.
bool NameBefore(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) { return AsciiLower(x) < AsciiLower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
    return a < b;
}

}  // namespace

Playlist Playlist::FromFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    Playlist list;
    list.folder_ = folder;
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) return list;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) break;
        std::string name = entry->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || typeError) continue;
        list.names_.push_back(std::move(name));
    }
    if (error) list.names_.clear();
    std::sort(list.names_.begin(), list.names_.end(), NameBefore);
    return list;
}

std::optional<std::filesystem::path> Playlist::PathAt(long long index) const {
    if (index < 0 || static_cast<unsigned long long>(index) >= names_.size()) return std::nullopt;
    return folder_ / names_[static_cast<std::size_t>(index)];
}

}  // namespace pelm
