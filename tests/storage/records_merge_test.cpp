// Several running games share one scores.ini: each save reads the file under
// a lock and puts in what this game entered, so no game's record is lost to
// another's write, and writing one's own table again never adds a row twice.
#include "storage/records_table.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/file_lock.h"
#include "storage/profile_file.h"
#include "temp_folder.h"

namespace pelm {
namespace {

using test::TempFolder;

// "name score" for each stored row, best first, as the file holds them.
std::vector<std::string> FileRows(const std::string& path) {
    RecordsTable table;
    table.LoadRecords(path);
    std::vector<std::string> rows;
    for (int k = 0; k < StoredRecordRows; ++k)
        if (table.Row(k).score != "0") rows.push_back(table.Row(k).name + " " + table.Row(k).score);
    return rows;
}

// A game started on the file: it reads the table once, as the window does.
RecordsTable Started(const std::string& path) {
    RecordsTable table;
    table.LoadRecords(path);
    return table;
}

TEST(RecordsMerge, EveryGameOnOneFileKeepsItsRecords) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> play;
        std::vector<std::string> file;
    } cases[] = {
        {"an idle game that closes last keeps the other's new records",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             RecordsTable idle = Started(path);
             a.EnterScore("300", "Ann");
             a.SaveMerged(path);
             a.EnterScore("200", "Ann");
             a.SaveMerged(path);
             idle.SaveMerged(path);
         },
         {"Ann 300", "Ann 200", "Old 50"}},
        {"two games entering in turn",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             RecordsTable b = Started(path);
             for (int round = 0; round < 2; ++round) {
                 a.EnterScore(std::to_string(100 + round), "Ann");
                 a.SaveMerged(path);
                 b.EnterScore(std::to_string(200 + round), "Bob");
                 b.SaveMerged(path);
             }
         },
         {"Bob 201", "Bob 200", "Ann 101", "Ann 100", "Old 50"}},
        {"saving one's own table again adds no row",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             a.EnterScore("70", "Ann");
             a.SaveMerged(path);
             a.SaveMerged(path);
             a.SaveMerged(path);
         },
         {"Ann 70", "Old 50"}},
        {"a record stored at the game's end takes the name given later, in its own row",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             RecordsTable b = Started(path);
             a.EnterScore("100", "Ваше имя");
             a.SaveMerged(path);
             b.EnterScore("100", "Ваше имя");  // the same score and name: another record
             b.SaveMerged(path);
             b.EnterScore("300", "Bob");
             b.SaveMerged(path);
             a.Rename("Ann");
             a.SaveMerged(path);
             a.SaveMerged(path);
         },
         // Of two equal rows either is the one: the file cannot tell them apart.
         {"Bob 300", "Ann 100", "Ваше имя 100", "Old 50"}},
        {"a name the file holds otherwise is renamed all the same",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             a.EnterScore("70", "Ann\xF0\x9F\x98\x80");  // no Windows-1251 character: stored as '?'
             a.SaveMerged(path);
             a.Rename("Ann");
             a.SaveMerged(path);
         },
         {"Ann 70", "Old 50"}},
        {"records entered while a save failed go in with the next one",
         [](const std::string& path) {
             RecordsTable a = Started(path);
             const std::string saved = path + ".saved";
             std::filesystem::rename(path, saved);
             std::filesystem::create_directory(path);  // a folder in the way: saves fail
             a.EnterScore("80", "Ann");
             EXPECT_THROW(a.SaveMerged(path), WriteError);
             a.EnterScore("90", "Bob");
             EXPECT_THROW(a.SaveMerged(path), WriteError);
             std::filesystem::remove(path);
             std::filesystem::rename(saved, path);
             a.SaveMerged(path);
         },
         {"Bob 90", "Ann 80", "Old 50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Put("scores.ini", "[names]\r\n0=Old\r\n[scores]\r\n0=50\r\n");
        c.play(folder.File("scores.ini"));
        EXPECT_EQ(FileRows(folder.File("scores.ini")), c.file);
    }
}

// The ten best of all stay, by the insertion rule (an equal score goes above);
// a record that others have pushed out is not brought back by a rename.
TEST(RecordsMerge, TheTenBestStayAndTheNewestRecordIsFollowed) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    RecordsTable full;
    for (int k = 0; k < StoredRecordRows; ++k) full.Row(k) = {"p" + std::to_string(k), std::to_string(100 - k * 10)};
    full.SaveRecords(path);  // 100 .. 10

    RecordsTable a = Started(path);
    RecordsTable b = Started(path);
    ASSERT_EQ(a.EnterScore("55", "Ann"), 5);
    a.SaveMerged(path);
    EXPECT_EQ(a.RecordSlot(), 5);
    ASSERT_EQ(b.EnterScore("95", "Bob"), 1);
    ASSERT_EQ(b.EnterScore("55", "Bea"), 6);  // b's newest; b has not seen Ann
    b.SaveMerged(path);
    EXPECT_EQ(b.RecordSlot(), 6) << "above Ann's equal 55 read from the file";
    EXPECT_EQ(b.Row(7).name, "Ann");
    b.Rename("Beatrice");
    EXPECT_EQ(b.Row(6).name, "Beatrice");
    b.SaveMerged(path);
    EXPECT_EQ(FileRows(path), (std::vector<std::string>{"p0 100", "Bob 95", "p1 90", "p2 80", "p3 70", "p4 60",
                                                        "Beatrice 55", "Ann 55", "p5 50", "p6 40"}));

    // Three better records push Ann's out; renaming it then adds nothing.
    RecordsTable c = Started(path);
    for (const char* score : {"99", "98", "97"}) c.EnterScore(score, "Cy");
    c.SaveMerged(path);
    a.Rename("Anna");
    a.SaveMerged(path);
    EXPECT_EQ(a.RecordSlot(), NoRecordSlot);
    const std::vector<std::string> rows = FileRows(path);
    ASSERT_EQ(rows.size(), size_t{StoredRecordRows});
    EXPECT_EQ(rows.back(), "Beatrice 55");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Anna 55") + std::count(rows.begin(), rows.end(), "Ann 55"), 0);
    // What the game shows is what the file holds.
    for (int k = 0; k < StoredRecordRows; ++k) EXPECT_EQ(a.Row(k).name + " " + a.Row(k).score, rows[size_t(k)]);
}

// The file's format stays: the merged save writes the bytes the plain save
// writes for the same rows, names then scores; a game that knows no merge
// reads it as it always did.
TEST(RecordsMerge, TheFileKeepsItsFormat) {
    TempFolder folder;
    RecordsTable merged;
    merged.EnterScore("120", "Ёлка");
    merged.EnterScore("30", "Bob");
    merged.SaveMerged(folder.File("merged.ini"));
    RecordsTable plain;
    plain.Row(0) = {"Ёлка", "120"};
    plain.Row(1) = {"Bob", "30"};
    plain.SaveRecords(folder.File("plain.ini"));
    EXPECT_EQ(folder.Get("merged.ini"), folder.Get("plain.ini"));
}

// A folder where no lock file can be made (read-only) still lets the game
// read its table, and the write fails with the reason; a lock held by a
// stalled game makes the save fail after the wait instead of hanging.
TEST(RecordsMerge, NoLockFileOrALockHeldElsewhereFailsTheSaveOnly) {
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    folder.Put("scores.ini", "[names]\r\n0=Old\r\n[scores]\r\n0=50\r\n");
    {
        test::ImmutableFolder locked(folder.Path());
        if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder immutable here";
        RecordsTable a = Started(path);
        a.EnterScore("60", "Ann");
        try {
            a.SaveMerged(path);
            ADD_FAILURE() << "the save went through";
        } catch (const WriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
            EXPECT_EQ(error.Reason(), "Operation not permitted");
        }
        EXPECT_EQ(a.Row(0).name, "Ann") << "the game shows its record all the same";
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"scores.ini"});

    FileLock other(path + ".lock");
    ASSERT_TRUE(other.Held());
    FileLock waiting(path + ".lock", 50);
    EXPECT_FALSE(waiting.Held());
    EXPECT_TRUE(waiting.TimedOut());
}

}  // namespace
}  // namespace pelm

namespace pelm {
namespace {

// Games in processes of their own, all saving at once: every record entered
// anywhere is in the file at the end. Without the lock two saves that
// overlap each write the file they read before the other's record came.
TEST(RecordsMerge, GamesRunningAtOnceInSeveralProcessesLoseNoRecord) {
    constexpr int Games = 5;
    constexpr int RecordsEach = 2;  // ten in all: every one fits the table
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const std::string path = folder.File("scores.ini");
        const std::string go = folder.File("go");
        std::vector<pid_t> games;
        std::vector<std::string> expected;
        for (int game = 0; game < Games; ++game) {
            std::vector<std::string> args{PELM_RECORDS_WRITER, path, go, "g" + std::to_string(game)};
            for (int k = 0; k < RecordsEach; ++k) {
                args.push_back(std::to_string(1000 + k * 100 + game));
                expected.push_back(args[3] + " " + args.back());
            }
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
            games.push_back(pid);
        }
        folder.Put("go", "");
        for (const pid_t pid : games) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "game " << pid << " status " << status;
        }
        std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return a.substr(a.find(' ')) > b.substr(b.find(' '));
        });
        EXPECT_EQ(FileRows(path), expected);
    }
}

}  // namespace
}  // namespace pelm
