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
    // The files of every folder as above, in one list sorted by name. A
    // name found again in a later folder takes the earlier one's place: a
    // player's track replaces a shipped track of the same name.
    static Playlist FromFolders(const std::vector<std::filesystem::path>& folders);

    std::size_t Count() const { return names_.size(); }
    const std::vector<std::string>& Names() const { return names_; }

    // The full path of entry `index`; nothing for an index outside the list.
    std::optional<std::filesystem::path> PathAt(long long index) const;

private:
    std::vector<std::string> names_;
    std::vector<std::filesystem::path> paths_;  // one a name
};

}  // namespace pelm
