// The music files the game plays in a loop, read once from one folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelm {

class Playlist {
public:
    Playlist() = default;

    // The plain files of `folder` (no subfolders, no hidden files, i.e. no
    // name that begins with '.'), sorted by name without regard to case.
    // A missing or unreadable folder gives an empty list; never throws
    // for the folder's sake.
    static Playlist FromFolder(const std::filesystem::path& folder);

    std::size_t Count() const { return names_.size(); }
    const std::vector<std::string>& Names() const { return names_; }

    // The full path of entry `index`; nothing for an index outside the list.
    std::optional<std::filesystem::path> PathAt(long long index) const;

private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

}  // namespace pelm
