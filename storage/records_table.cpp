#include "storage/records_table.h"

#include "storage/counter_text.h"
#include "storage/file_lock.h"
#include "storage/option_table.h"
#include "storage/profile_file.h"
#include "storage/regular_file.h"
#include "storage/stored_keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelm {

void RecordsTable::LoadRecords(const std::string& path) { LoadRecords(ProfileFile(path)); }

void RecordsTable::LoadRecords(const ProfileFile& file) {
    try {
        for (int k = 0; k < StoredRecordRows; ++k) {
            const std::string key = stored::RowKey(k);
            Row(k).name = file.ReadString(stored::NamesSection, key, stored::EmptyName);
            Row(k).score = file.ReadString(stored::ScoresSection, key, stored::EmptyScore);
            const OptionRow& levels = RowOf(Option::StartLevel);
            Row(k).startLevel =
                std::clamp(file.ReadInteger(stored::StartLevelsSection, key, levels.fallback), levels.low, levels.high);
            Row(k).replay = file.ReadString(stored::ReplaysSection, key, "");
            if (!IsReplayFileName(Row(k).replay)) Row(k).replay.clear();
        }
    } catch (...) {
        // A table that cannot be read keeps the rows read so far.
    }
}

void RecordsTable::SaveRecords(const std::string& path) const {
    ProfileFile file(path);
    SaveRecords(file);
}

void RecordsTable::SaveRecords(ProfileFile& file) const {
    file.BeginBatch();
    for (int k = 0; k < StoredRecordRows; ++k) {
        const std::string key = stored::RowKey(k);
        file.WriteString(stored::NamesSection, key, Row(k).name);
        file.WriteString(stored::ScoresSection, key, Row(k).score);
    }
    // After the two sections older games read, and only where a row needs it
    // (or the file has the key: a row of level 1 moved there).
    for (int k = 0; k < StoredRecordRows; ++k) {
        const std::string key = stored::RowKey(k);
        const bool held = file.ReadString(stored::StartLevelsSection, key, "").size() > 0;
        if (Row(k).startLevel != 1 || held) file.WriteInteger(stored::StartLevelsSection, key, Row(k).startLevel);
    }
    for (int k = 0; k < StoredRecordRows; ++k) {
        const std::string key = stored::RowKey(k);
        const bool held = file.ReadString(stored::ReplaysSection, key, "").size() > 0;
        if (!Row(k).replay.empty() || held) file.WriteString(stored::ReplaysSection, key, Row(k).replay);
    }
    file.CommitBatch();
}

namespace {

using Rows = std::array<RecordRow, RecordRowCount>;
// Who put each row there while tables are merged: NotEntered for a row read
// from the file, else the index of the record entered.
constexpr int NotEntered = -1;
using Owners = std::array<int, RecordRowCount>;

// The insertion rule (RecordsTable::EnterScore) on `rows`; `owners` move with
// their rows.
std::optional<int> InsertRow(Rows& rows, Owners* owners, int owner, const RecordRow& entered) {
    const std::string_view scoreText = entered.score;
    rows[NoRecordSlot].score.assign(1, '0');  // (assign: dodges a false -Wrestrict of g++ 12)
    const std::optional<double> score = ParseNumber(scoreText);
    if (!score) return std::nullopt;

    int i = 0;
    // Row 10 ends the walk whatever the texts say.
    while (i < NoRecordSlot && *score < ParseNumber(rows[static_cast<size_t>(i)].score).value_or(0.0)) ++i;
    if (i == NoRecordSlot) return std::nullopt;

    for (int k = NoRecordSlot; k > i; --k) {
        rows[static_cast<size_t>(k)] = rows[static_cast<size_t>(k - 1)];
        if (owners) (*owners)[static_cast<size_t>(k)] = (*owners)[static_cast<size_t>(k - 1)];
    }
    rows[static_cast<size_t>(i)] = entered;
    if (owners) (*owners)[static_cast<size_t>(i)] = owner;
    return i;
}

}  // namespace

bool IsReplayFileName(std::string_view name) {
    constexpr std::string_view ending = ".pelmreplay";
    return name.size() > ending.size() && name.ends_with(ending) && name.find('/') == std::string_view::npos &&
           name.front() != '.';
}

std::vector<std::string> RecordsTable::TakeDroppedReplays() { return std::exchange(dropped_, {}); }

std::optional<int> RecordsTable::EnterScore(std::string_view scoreText, std::string_view nameText, int32_t startLevel,
                                            std::string_view replay) {
    recordSlot_ = NoRecordSlot;
    lastIsNewest_ = false;
    const RecordRow entered{std::string(nameText), std::string(scoreText), startLevel,
                            IsReplayFileName(replay) ? std::string(replay) : std::string()};
    const std::optional<int> row = InsertRow(rows_, nullptr, NotEntered, entered);
    if (!row) return std::nullopt;
    recordSlot_ = *row;
    entered_.push_back(Entered{Row(*row), std::nullopt});
    lastIsNewest_ = true;
    return row;
}

void RecordsTable::SaveMerged(const std::string& path) {
    // No path (no folder known) takes no lock file either; the write fails.
    std::optional<FileLock> lock;
    if (!path.empty()) lock.emplace(path + ".lock");
    if (lock && lock->TimedOut()) throw WriteError(path, lock->Error());
    ProfileFile file(path);
    file.BeginBatch();  // the file as it is now, under the lock
    RecordsTable merged;
    merged.LoadRecords(file);
    // Every replay a row had before, to find those that leave.
    std::vector<std::string> before;
    for (int k = 0; k < StoredRecordRows; ++k) before.push_back(merged.Row(k).replay);
    for (const Entered& entry : entered_) before.push_back(entry.row.replay);
    Owners owners;
    owners.fill(NotEntered);
    for (size_t e = 0; e < entered_.size(); ++e) {
        const Entered& entry = entered_[e];
        const int owner = static_cast<int>(e);
        if (!entry.storedName) {
            InsertRow(merged.rows_, &owners, owner, entry.row);
            continue;
        }
        // Written before: the row with the name and score it was written
        // with. None: better records have pushed it out since.
        for (int k = 0; k < StoredRecordRows; ++k) {
            RecordRow& row = merged.Row(k);
            if (owners[static_cast<size_t>(k)] == NotEntered && row.name == *entry.storedName &&
                row.score == entry.row.score) {
                row.name = entry.row.name;
                owners[static_cast<size_t>(k)] = owner;
                break;
            }
        }
    }
    merged.SaveRecords(file);
    for (const std::string& replay : before) {
        bool kept = replay.empty();
        for (int k = 0; k < StoredRecordRows && !kept; ++k) kept = merged.Row(k).replay == replay;
        if (!kept && std::find(dropped_.begin(), dropped_.end(), replay) == dropped_.end()) dropped_.push_back(replay);
    }

    const int newest = lastIsNewest_ ? static_cast<int>(entered_.size()) - 1 : NotEntered - 1;
    recordSlot_ = NoRecordSlot;
    for (int k = 0; k < StoredRecordRows; ++k)
        if (owners[static_cast<size_t>(k)] == newest) recordSlot_ = k;
    rows_ = merged.rows_;
    entered_.clear();
    lastIsNewest_ = recordSlot_ != NoRecordSlot;
    if (!lastIsNewest_) return;
    // Found again by the name as the file gives it back, which is not always
    // the name given (a character Windows-1251 lacks is stored as '?').
    RecordsTable stored;
    stored.LoadRecords(file);
    entered_.push_back(Entered{Row(recordSlot_), stored.Row(recordSlot_).name});
}

void RecordsTable::Rename(std::string_view nameText) {
    if (recordSlot_ == NoRecordSlot) return;
    Row(recordSlot_).name = std::string(nameText);
    if (lastIsNewest_) entered_.back().row.name = std::string(nameText);
}

void RecordsTable::ApplyNameBeforeNewGame(std::string_view nameText, std::string_view firstText) {
    if (nameText != firstText && !nameText.empty()) Rename(nameText);
}

std::optional<int64_t> ReadBestScore(const std::string& path) {
    std::string bytes;
    switch (ReadRegularFile(path, bytes, MaxProfileFileSize)) {
        case FileRead::Ok: return ReadBestScore(ProfileFile::FromBytes(std::move(bytes)));
        case FileRead::Failed:
        case FileRead::TooLarge: return std::nullopt;
        case FileRead::Missing:
        case FileRead::NotRegular: break;
    }
    return 0;
}

int64_t ReadBestScore(const ProfileFile& file) {
    return ParseCounter(file.ReadString(stored::ScoresSection, stored::RowKey(0), stored::EmptyScore)).value_or(0);
}

}  // namespace pelm
