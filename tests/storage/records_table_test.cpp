// The records table is what a player comes back for: a score must land in
// the right row, push the right row out, and reach scores.ini intact.
#include "storage/records_table.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/profile_file.h"
#include "temp_folder.h"

namespace pelm {
namespace {

using test::TempFolder;

RecordsTable TableWithScores(const std::vector<std::string>& scores) {
    RecordsTable table;
    for (size_t k = 0; k < scores.size(); ++k) {
        table.Row(static_cast<int>(k)).name = "p" + std::to_string(k);
        table.Row(static_cast<int>(k)).score = scores[k];
    }
    return table;
}

std::vector<std::string> Scores(const RecordsTable& table) {
    std::vector<std::string> scores;
    for (int k = 0; k < RecordRowCount; ++k) scores.push_back(table.Row(k).score);
    return scores;
}

const std::vector<std::string> TenToHundred = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};

TEST(RecordsInsertion, FindsTheRowAndShiftsTheRest) {
    const struct {
        const char* what;
        std::vector<std::string> rows;  // scores of rows 0.. (the rest stay "0")
        const char* score;
        std::optional<int> row;
        std::vector<std::string> after;  // all eleven score texts
    } cases[] = {
        {"empty table, score 0 goes to the top", {}, "0", 0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"equal score goes above",
         TenToHundred,
         "50",
         5,
         {"100", "90", "80", "70", "60", "50", "50", "40", "30", "20", "10"}},
        {"best of all", TenToHundred, "1000", 0, {"1000", "100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}},
        {"row 9 pushes the old row 9 into the hidden row",
         TenToHundred,
         "15",
         9,
         {"100", "90", "80", "70", "60", "50", "40", "30", "20", "15", "10"}},
        {"below all ten changes nothing",
         TenToHundred,
         "5",
         std::nullopt,
         {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}},
        {"score text kept unchanged, compared as a number",
         TenToHundred,
         "50.0",
         5,
         {"100", "90", "80", "70", "60", "50.0", "50", "40", "30", "20", "10"}},
        {"a row that is no number counts as 0",
         {"100", "abc", "80", "", "nan", "inf", "1e999", "0x10", " 5", "5 "},
         "1",
         1,
         {"100", "1", "abc", "80", "", "nan", "inf", "1e999", "0x10", " 5", "5 "}},
        {"numbers too large or not decimal count as 0",
         {"inf", "1e999", "nan", "0x10"},
         "5",
         0,
         {"5", "inf", "1e999", "nan", "0x10", "0", "0", "0", "0", "0", "0"}},
        {"a negative score never walks past the hidden row",
         {},
         "-5",
         std::nullopt,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"a negative row score is beaten by a negative score",
         {"-10"},
         "-5",
         0,
         {"-5", "-10", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"a score text that is no number makes no record",
         {},
         "abc",
         std::nullopt,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"NaN makes no record", {}, "NaN", std::nullopt, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        RecordsTable table = TableWithScores(c.rows);
        table.Row(NoRecordSlot).score = "999999";  // whatever row 10 held, the walk resets it
        const std::optional<int> row = table.EnterScore(c.score, "New");
        EXPECT_EQ(row, c.row) << c.what;
        EXPECT_EQ(table.RecordSlot(), c.row.value_or(NoRecordSlot)) << c.what;
        EXPECT_EQ(Scores(table), c.after) << c.what;
        if (c.row) {
            EXPECT_EQ(table.Row(*c.row).name, "New") << c.what;
            EXPECT_EQ(table.Row(*c.row + 1).name,
                      *c.row < static_cast<int>(c.rows.size()) ? "p" + std::to_string(*c.row) : " ")
                << c.what;
        }
    }
}

TEST(RecordsNames, TheNewestRecordFollowsTheField) {
    const auto rename = [](RecordsTable& t, std::string_view text) { t.Rename(text); };
    const auto button = [](RecordsTable& t, std::string_view text) { t.ApplyNameBeforeNewGame(text); };
    // The field's first text in English (the window passes the one it shows).
    const auto englishButton = [](RecordsTable& t, std::string_view text) {
        t.ApplyNameBeforeNewGame(text, "Your name");
    };
    const struct {
        const char* what;
        std::function<void(RecordsTable&, std::string_view)> step;
        const char* text;
        const char* name;
    } cases[] = {
        {"typing", rename, "Вася", "Вася"},
        {"emptied field", rename, "", ""},
        {"field's first text on typing", rename, "Ваше имя", "Ваше имя"},
        {"button: a typed name", button, "Петя", "Петя"},
        {"button: the field's first text keeps the name", button, "Ваше имя", "Old"},
        {"button: an empty field keeps the name", button, "", "Old"},
        {"English button: the field's first text keeps the name", englishButton, "Your name", "Old"},
        {"English button: a typed name", englishButton, "Pete", "Pete"},
        {"English button: the Russian first text is a name there", englishButton, "Ваше имя", "Ваше имя"},
        {"English button: an empty field keeps the name", englishButton, "", "Old"},
    };
    for (const auto& c : cases) {
        RecordsTable table = TableWithScores(TenToHundred);
        ASSERT_EQ(table.EnterScore("55", "Old"), 5);
        c.step(table, c.text);
        EXPECT_EQ(table.Row(5).name, c.name) << c.what;
        EXPECT_EQ(table.Row(4).name, "p4") << c.what;
    }
}

// After a game that entered the table, the next game's score that does not
// enter it ends that record's naming: typing in the field, or the new-game
// button, must not rename the earlier record.
TEST(RecordsNames, AGameOutsideTheTableEndsTheEarlierRecordsNaming) {
    for (const char* score : {"5", "abc", "-5"}) {
        RecordsTable table = TableWithScores(TenToHundred);
        ASSERT_EQ(table.EnterScore("55", "Old"), 5);
        ASSERT_EQ(table.EnterScore(score, "Ваше имя"), std::nullopt) << score;
        EXPECT_EQ(table.RecordSlot(), NoRecordSlot) << score;
        table.Rename("Вася");
        table.ApplyNameBeforeNewGame("Петя");
        EXPECT_EQ(table.Row(5).name, "Old") << score;
        for (int k = 0; k < RecordRowCount; ++k) {
            EXPECT_NE(table.Row(k).name, "Вася") << score << " row " << k;
            EXPECT_NE(table.Row(k).name, "Петя") << score << " row " << k;
        }
    }
}

TEST(RecordsFile, AFileWrittenFromNothingHoldsNamesThenScores) {
    TempFolder folder;
    RecordsTable table = TableWithScores(TenToHundred);
    table.Row(NoRecordSlot).name = "hidden";
    table.Row(0).name = "Ёлка";
    table.SaveRecords(folder.File("scores.ini"));
    std::string expected = "[names]\r\n0=\xA8\xEB\xEA\xE0\r\n";
    for (int k = 1; k < 10; ++k) expected += std::to_string(k) + "=p" + std::to_string(k) + "\r\n";
    expected += "[scores]\r\n";
    for (int k = 0; k < 10; ++k) expected += std::to_string(k) + "=" + TenToHundred[static_cast<size_t>(k)] + "\r\n";
    EXPECT_EQ(folder.Get("scores.ini"), expected);
}

TEST(RecordsFile, RoundTripKeepsTheTableAndDropsThePushedOutRow) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    RecordsTable table = TableWithScores(TenToHundred);
    table.SaveRecords(path);
    ASSERT_EQ(table.EnterScore("15", "Last"), 9);
    table.Rename("");  // the player empties the field: saved empty
    table.SaveRecords(path);

    RecordsTable loaded;
    loaded.LoadRecords(path);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(loaded.Row(k).name, "p" + std::to_string(k));
        EXPECT_EQ(loaded.Row(k).score, TenToHundred[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(loaded.Row(9).name, "");
    EXPECT_EQ(loaded.Row(9).score, "15");
    EXPECT_EQ(loaded.Row(NoRecordSlot).score, "0");  // the pushed-out "10" is gone
    EXPECT_EQ(folder.Get("scores.ini")->find("p9"), std::string::npos);
    EXPECT_EQ(loaded.RecordSlot(), NoRecordSlot);
}

// A game that started above level 1 keeps its level beside its row, in a
// section of its own after the two that older games read (they show the row
// by its name and score as before); a table of level-1 games writes no such
// section. The levels move with their rows, and a hand-edited level is
// brought into 1..10.
TEST(RecordsFile, AStartingLevelIsKeptInASectionOfItsOwn) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    TableWithScores(TenToHundred).SaveRecords(path);
    RecordsTable table;
    table.LoadRecords(path);
    ASSERT_EQ(table.EnterScore("75", "Pro", 5), 3);
    table.SaveMerged(path);
    std::string oldFormat = "[names]\r\n";
    for (int k = 0; k < 10; ++k) oldFormat += std::to_string(k) + "=" + table.Row(k).name + "\r\n";
    oldFormat += "[scores]\r\n";
    for (int k = 0; k < 10; ++k) oldFormat += std::to_string(k) + "=" + table.Row(k).score + "\r\n";
    EXPECT_EQ(folder.Get("scores.ini"), oldFormat + "[startlevels]\r\n3=5\r\n");

    RecordsTable loaded;
    loaded.LoadRecords(path);
    for (int k = 0; k < StoredRecordRows; ++k) EXPECT_EQ(loaded.Row(k).startLevel, k == 3 ? 5 : 1) << k;
    EXPECT_EQ(loaded.Row(3).name, "Pro");

    // A better game from level 1 pushes it down a row: the level goes along.
    ASSERT_EQ(loaded.EnterScore("1000", "Top"), 0);
    loaded.SaveMerged(path);
    RecordsTable again;
    again.LoadRecords(path);
    for (int k = 0; k < StoredRecordRows; ++k) EXPECT_EQ(again.Row(k).startLevel, k == 4 ? 5 : 1) << k;

    const struct {
        const char* text;
        int32_t level;
    } edited[] = {{"7", 7}, {"x", 1}, {"0", 1}, {"-3", 1}, {"99", 10}};
    for (const auto& c : edited) {
        folder.Put("edited.ini",
                   std::string("[names]\r\n0=A\r\n[scores]\r\n0=9\r\n[startlevels]\r\n0=") + c.text + "\r\n");
        RecordsTable read;
        read.LoadRecords(folder.File("edited.ini"));
        EXPECT_EQ(read.Row(0).startLevel, c.level) << c.text;
    }
}

TEST(RecordsFile, LoadingFillsMissingKeysWithDefaultsAndNeverReadsRow10) {
    TempFolder folder;
    folder.Put("scores.ini", "[NAMES]\r\n1=\xC0\xED\xFF\r\n10=ten\r\n[scores]\r\n1=500\r\n2=abc\r\n10=77\r\n");
    RecordsTable table;
    table.LoadRecords(folder.File("scores.ini"));
    EXPECT_EQ(table.Row(0).name, " ");
    EXPECT_EQ(table.Row(0).score, "0");
    EXPECT_EQ(table.Row(1).name, "Аня");
    EXPECT_EQ(table.Row(1).score, "500");
    EXPECT_EQ(table.Row(2).score, "abc");  // kept as it stands; the walk reads it as 0
    EXPECT_EQ(table.Row(10).name, " ");
    EXPECT_EQ(table.Row(10).score, "0");

    RecordsTable none;
    none.LoadRecords(folder.File("missing.ini"));
    for (int k = 0; k < RecordRowCount; ++k) {
        EXPECT_EQ(none.Row(k).name, " ");
        EXPECT_EQ(none.Row(k).score, "0");
    }
}

// A scores.ini saved by a text editor as UTF-8 with a byte-order mark: row
// 0's name shows, and the next save keeps one [names] section.
TEST(RecordsFile, AFileWithAByteOrderMarkLoadsRowZeroAndSavesOneNamesSection) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    folder.Put("scores.ini", "\xEF\xBB\xBF[names]\r\n0=Аня\r\n1=Bob\r\n[scores]\r\n0=900\r\n1=500\r\n");
    RecordsTable table;
    table.LoadRecords(path);
    EXPECT_EQ(table.Row(0).name, "Аня");
    EXPECT_EQ(table.Row(1).name, "Bob");
    EXPECT_EQ(table.Row(0).score, "900");
    table.SaveRecords(path);
    const std::string saved = folder.Get("scores.ini").value_or("");
    EXPECT_TRUE(saved.starts_with("[names]\r\n0=\xC0\xED\xFF\r\n1=Bob\r\n")) << ::testing::PrintToString(saved);
    EXPECT_EQ(saved.find("[names]", 1), std::string::npos);
    RecordsTable loaded;
    loaded.LoadRecords(path);
    for (int k = 0; k < StoredRecordRows; ++k) {
        EXPECT_EQ(loaded.Row(k).name, table.Row(k).name) << k;
        EXPECT_EQ(loaded.Row(k).score, table.Row(k).score) << k;
    }
}

// The best score beside the game: what "could not be read" means decides
// whether a new game shows 0 or keeps the best score it had. No file, or a
// thing that is no plain file in its place, is no table: 0; so is a row zero
// that is no counter. A plain file that the game may not read is a failed
// read: nothing, and the old best score stays.
TEST(RecordsFile, BestScoreIsTheStoredRowZero) {
    GTEST_FLAG_SET(death_test_style, "fast");
    namespace fs = std::filesystem;
    constexpr int NoValue = 100;
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        std::optional<int64_t> best;
    } cases[] = {
        {"no file", [](const TempFolder&) {}, 0},
        {"a file without the key", [](const TempFolder& f) { f.Put("scores.ini", "[names]\r\n0=Ann\r\n"); }, 0},
        {"row zero", [](const TempFolder& f) { f.Put("scores.ini", "[scores]\r\n0=1234\r\n1=5\r\n"); }, 1234},
        {"row zero no counter", [](const TempFolder& f) { f.Put("scores.ini", "[scores]\r\n0=12.5x\r\n"); }, 0},
        {"a folder in its place", [](const TempFolder& f) { fs::create_directory(f.File("scores.ini")); }, 0},
        {"a file the game may not read",
         [](const TempFolder& f) {
             f.Put("scores.ini", "[scores]\r\n0=1234\r\n");
             fs::permissions(f.File("scores.ini"), fs::perms::owner_write);
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        fs::permissions(folder.Path(), fs::perms::all);  // an ordinary user may look inside
        c.make(folder);
        // Read as an ordinary user (root reads any file): the exit code is
        // the score, or NoValue for nothing.
        EXPECT_EXIT(
            {
                constexpr uid_t Nobody = 65534;
                if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) std::_Exit(101);
                const std::optional<int64_t> best = ReadBestScore(folder.File("scores.ini"));
                std::_Exit(!best ? NoValue : *best == 0 ? 0 : *best == 1234 ? 1 : 102);
            },
            ::testing::ExitedWithCode(!c.best        ? NoValue
                                      : *c.best == 0 ? 0
                                                     : 1),
            "")
            << c.what << " (101: could not leave root, 102: another text)";
    }
}

}  // namespace
}  // namespace pelm

namespace pelm {
namespace {

// A row keeps its game's replay through the file and the moves of the
// table; a row pushed out of the table gives its replay up, once.
TEST(RecordsFile, ARowsReplayGoesWithItAndLeavesWithIt) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    TableWithScores(TenToHundred).SaveRecords(path);
    RecordsTable table;
    table.LoadRecords(path);
    ASSERT_EQ(table.EnterScore("75", "Pro", 5, "pro.pelmreplay"), 3);
    ASSERT_EQ(table.EnterScore("25", "Low", 1, "low.pelmreplay"), 9);
    table.SaveMerged(path);
    EXPECT_EQ(table.TakeDroppedReplays(), std::vector<std::string>{});
    RecordsTable loaded;
    loaded.LoadRecords(path);
    EXPECT_EQ(loaded.Row(3).replay, "pro.pelmreplay");
    EXPECT_EQ(loaded.Row(9).replay, "low.pelmreplay");
    EXPECT_EQ(loaded.Row(8).replay, "");

    // A better game pushes both down a row: the lowest leaves the table, and its replay with it.
    ASSERT_EQ(loaded.EnterScore("1000", "Top", 1, "top.pelmreplay"), 0);
    loaded.SaveMerged(path);
    EXPECT_EQ(loaded.TakeDroppedReplays(), std::vector<std::string>{"low.pelmreplay"});
    EXPECT_EQ(loaded.TakeDroppedReplays(), std::vector<std::string>{}) << "given up once";
    RecordsTable again;
    again.LoadRecords(path);
    EXPECT_EQ(again.Row(0).replay, "top.pelmreplay");
    EXPECT_EQ(again.Row(4).replay, "pro.pelmreplay");
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(again.Row(k).replay, "") << k;

    // A hand-edited name that leads anywhere else is no replay of a row.
    for (const char* name :
         {"../scores.pelmreplay", "/tmp/x.pelmreplay", "notes.txt", ".pelmreplay", "a/b.pelmreplay"}) {
        folder.Put("edited.ini", std::string("[names]\r\n0=A\r\n[scores]\r\n0=9\r\n[replays]\r\n0=") + name + "\r\n");
        RecordsTable read;
        read.LoadRecords(folder.File("edited.ini"));
        EXPECT_EQ(read.Row(0).replay, "") << name;
    }
}

}  // namespace
}  // namespace pelm
