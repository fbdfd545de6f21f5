#include "storage/records_table.h"

#include "storage/profile_file.h"
#include "storage/regular_file.h"
#include "storage/stored_keys.h"
#include "game/counters.h"

#include <utility>

namespace pelm {

void RecordsTable::LoadRecords(const std::string& path) { LoadRecords(ProfileFile(path)); }

void RecordsTable::LoadRecords(const ProfileFile& file) {
    try {
        for (int k = 0; k < StoredRecordRows; ++k) {
            const std::string key = stored::RowKey(k);
            Row(k).name = file.ReadString(stored::NamesSection, key, stored::EmptyName);
            Row(k).score = file.ReadString(stored::ScoresSection, key, stored::EmptyScore);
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
    file.CommitBatch();
}

std::optional<int> RecordsTable::EnterScore(std::string_view scoreText, std::string_view nameText) {
    recordSlot_ = NoRecordSlot;
    Row(NoRecordSlot).score.assign(1, '0');  // (assign: dodges a false -Wrestrict of g++ 12)
    const std::optional<double> score = ParseCounter(scoreText);
    if (!score) return std::nullopt;

    int i = 0;
    // Row 10 ends the walk whatever the texts say.
    while (i < NoRecordSlot && *score < ParseCounter(Row(i).score).value_or(0.0)) ++i;
    if (i == NoRecordSlot) return std::nullopt;

    recordSlot_ = i;
    for (int k = NoRecordSlot; k > i; --k) Row(k) = Row(k - 1);
    Row(i).score = std::string(scoreText);
    Row(i).name = std::string(nameText);
    return i;
}

void RecordsTable::Rename(std::string_view nameText) {
    if (recordSlot_ != NoRecordSlot) Row(recordSlot_).name = std::string(nameText);
}

void RecordsTable::ApplyNameBeforeNewGame(std::string_view nameText, std::string_view firstText) {
    if (nameText != firstText && !nameText.empty()) Rename(nameText);
}

std::optional<std::string> ReadBestScore(const std::string& path) {
    std::string bytes;
    switch (ReadRegularFile(path, bytes, MaxProfileFileSize)) {
        case FileRead::Ok: return ReadBestScore(ProfileFile::FromBytes(std::move(bytes)));
        case FileRead::Failed:
        case FileRead::TooLarge: return std::nullopt;
        case FileRead::Missing:
        case FileRead::NotRegular: break;
    }
    return std::string("0");
}

std::string ReadBestScore(const ProfileFile& file) {
    return file.ReadString(stored::ScoresSection, stored::RowKey(0), stored::EmptyScore);
}

}  // namespace pelm
