// The table of the ten best results: eleven rows of name and score texts,
// row 0 the best; rows 0..9 are shown and kept in scores.ini, row 10 is the
// hidden row that catches the row an insertion pushes out. Scores are kept as
// the texts the score counter showed, and compared as numbers.
//
// scores.ini:  [names] "0".."9" = name of row k   (default " ")
//              [scores] "0".."9" = score of row k (default "0")
//              [startlevels] "0".."9" = the level row k's game started at
//                  (default 1); written only for a row that did not start at
//                  level 1 or whose key the file holds already, so a table of
//                  games from level 1 is the file older games wrote, and
//                  older games, which read only the first two sections, show
//                  the names and scores as they are.
//              [replays] "0".."9" = the file name of row k's replay in the
//                  player's replays/ folder; written, as [startlevels], only
//                  for a row that has one or whose key the file holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelm {

class ProfileFile;

inline constexpr int RecordRowCount = 11;    // rows 0 .. 10
inline constexpr int StoredRecordRows = 10;  // rows 0 .. 9 are shown and stored
inline constexpr int NoRecordSlot = 10;      // RecordSlot when no row is new

// The name field's text before the player types anything.
inline constexpr std::string_view DefaultPlayerName = "Ваше имя";

struct RecordRow {
    std::string name = " ";
    std::string score = "0";
    int32_t startLevel = 1;  // the level the game started at
    std::string replay{};    // its replay's file name in replays/; empty: none
};

// A file name a row may name as its replay: a plain name ending in
// ".pelmreplay", nothing that leads out of the replays folder (a hand-edited
// scores.ini must not make the game remove another file).
bool IsReplayFileName(std::string_view name);

class RecordsTable {
public:
    const RecordRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }
    RecordRow& Row(int row) { return rows_.at(static_cast<size_t>(row)); }

    // 0..9: the row of the newest record made since start-up; 10: none.
    int RecordSlot() const { return recordSlot_; }

    // Rows 0..9 from the file (missing keys: " " and "0"); row 10 is not read.
    // Any failure ends the loading silently; the rows read so far stay.
    void LoadRecords(const std::string& path);
    void LoadRecords(const ProfileFile& file);
    // These rows as they stand, over whatever the file holds: names 0,
    // scores 0, names 1, scores 1, ... 9; row 10 never, in one batch. Throws
    // WriteError (the file then holds what it held before this save).
    void SaveRecords(const std::string& path) const;
    void SaveRecords(ProfileFile& file) const;

    // The game's save, for several games that share one scores.ini. Under a
    // lock on the file `path` + ".lock" beside it (FileLock), reads the table
    // the file holds now, puts in the records this table entered (EnterScore)
    // that the file does not hold yet, by the insertion rule and in the order
    // they were entered, gives the newest record's row its current name when
    // the file holds it under the name it was last written with, and writes
    // the ten best rows. So a record written meanwhile by another game stays,
    // and writing one's own table again adds no row twice. These rows then
    // become the merged ones and RecordSlot the newest record's row among
    // them (10 once it has left the table).
    // A lock file that cannot be made (a read-only folder) does not stop the
    // save, which then fails or not on its own. Throws WriteError, also when
    // another game holds the lock for seconds: the rows stay as they were
    // and the records entered wait for the next save.
    void SaveMerged(const std::string& path);

    // The game-over insertion. Row 10's score becomes "0" and the new score
    // walks down while it is less than the row's score; it goes in above the
    // first row it equals or beats, the rows below move down one (row 9 into
    // the hidden row 10), the row takes scoreText unchanged and nameText.
    // Returns the new row (also the RecordSlot), or nullopt when the score
    // did not make the table (RecordSlot 10).
    //   A row score that is no number (a hand-edited scores.ini) counts as 0.
    //   A score text that is no number makes no record. The walk never passes
    //   row 10, also for a negative score.
    // The row keeps `startLevel`, the level the game started at, and the
    // file name of its game's replay.
    std::optional<int> EnterScore(std::string_view scoreText, std::string_view nameText, int32_t startLevel = 1,
                                  std::string_view replay = {});
    // The replays of the rows that left the table at the saves since the
    // last call (pushed out, or entered and never in it): their files go.
    std::vector<std::string> TakeDroppedReplays();

    // Every change of the name field: the newest record takes the text.
    void Rename(std::string_view nameText);
    // The name step of the new-game button: like Rename, but the field's
    // first text (`firstText`: "Ваше имя", or its translation) and the empty
    // text leave the name as it is.
    void ApplyNameBeforeNewGame(std::string_view nameText, std::string_view firstText = DefaultPlayerName);

private:
    // A record this table entered: its score and its name now, and the name
    // the file holds it under once SaveMerged has written it.
    struct Entered {
        RecordRow row;
        std::optional<std::string> storedName;
    };

    std::array<RecordRow, RecordRowCount> rows_{};
    int recordSlot_ = NoRecordSlot;
    // Oldest first. After a save only the newest record stays (it may still
    // be renamed); a record entered while a save fails waits here.
    std::vector<Entered> entered_;
    bool lastIsNewest_ = false;  // entered_.back() is the record in RecordSlot
    std::vector<std::string> dropped_;
};

// The stored best score: scores.ini [scores] "0" as a counter
// (storage/counter_text.h), 0 for no key or a text that is no counter. A
// missing file, or something there that is no plain file (a folder, a FIFO),
// reads as no file: 0. nullopt only when a plain file is there but could not
// be read (no read access, or too large to read): the caller then keeps the
// best score it had.
std::optional<int64_t> ReadBestScore(const std::string& path);
// From a file already read.
int64_t ReadBestScore(const ProfileFile& file);

}  // namespace pelm
