// Every writer of the game's files meets a failed write the same way: the
// error names the full path the game asked for, the file that was there keeps
// its bytes, and nothing is left beside it. One table lists the writers; each
// kind of failure runs through all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "storage/saved_game.h"
#include "temp_folder.h"

namespace pelm {
namespace {

using test::TempFolder;

struct Writer {
    const char* name;
    const char* file;
    // Writes version `v` of the file: the same keys each time, other values.
    std::function<void(const std::string& path, int v)> write;
};

const Writer kWriters[] = {
    {"one key of a profile file", "t.ini",
     [](const std::string& path, int v) {
         ProfileFile file(path);
         file.WriteString("s", "k", std::to_string(v));
     }},
    {"a batch of keys", "t.ini",
     [](const std::string& path, int v) {
         ProfileFile file(path);
         file.BeginBatch();
         file.WriteString("s", "k", std::to_string(v));
         file.WriteInteger("t", "n", v);
         try {
             file.CommitBatch();
         } catch (const WriteError&) {
             EXPECT_FALSE(file.InBatch()) << "a failed commit ends the batch";
             throw;
         }
     }},
    {"the saved game", "game.ini",
     [](const std::string& path, int v) {
         GameState state;
         state.Board[0][RowCount - 1] = v;
         state.Score = v * 100;
         SaveGame(path, state, static_cast<uint16_t>(100 + v));
     }},
    {"the records", "scores.ini",
     [](const std::string& path, int v) {
         RecordsTable table;
         table.Row(0) = {"Ann", std::to_string(v * 1000)};
         table.SaveRecords(path);
     }},
};

// Calls the write and checks that it fails with a WriteError for `path`.
void ExpectWriteErrorFor(const std::function<void()>& write, const std::string& path) {
    try {
        write();
        ADD_FAILURE() << "no error";
    } catch (const WriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
        EXPECT_EQ(error.Path(), path);
    }
}

#if PELM_TEST_HOOKS
// The bytes a writer leaves in a fresh folder.
std::string BytesOf(const Writer& writer, int v) {
    TempFolder folder;
    writer.write(folder.File(writer.file), v);
    return folder.Get(writer.file).value_or("");
}
#endif

TEST(FailedWrite, NoFolderOrAFolderInTheFilesPlaceIsNamedAndLeftAsItWas) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        const std::string missing = folder.File(std::string("gone/") + writer.file);
        ExpectWriteErrorFor([&] { writer.write(missing, 1); }, missing);
        EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));

        const std::string taken = folder.File(writer.file);
        std::filesystem::create_directory(taken);
        ExpectWriteErrorFor([&] { writer.write(taken, 1); }, taken);
        EXPECT_TRUE(std::filesystem::is_directory(taken));
        EXPECT_EQ(folder.Names(), std::vector<std::string>{writer.file});
    }
}

#if PELM_TEST_HOOKS
// A full disk at the start, in the middle or near the end of the new bytes.
TEST(FailedWrite, AFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    for (const Writer& writer : kWriters) {
        const std::string second = BytesOf(writer, 2);
        for (const size_t cut : {size_t{0}, second.size() / 2, second.size() - 1}) {
            SCOPED_TRACE(std::string(writer.name) + ", full after " + std::to_string(cut) + " bytes");
            TempFolder folder;
            const std::string path = folder.File(writer.file);
            writer.write(path, 1);
            const auto before = folder.Get(writer.file);
            ASSERT_NE(before, second);
            InjectWriteFault(WriteFault{cut, WriteFault::Kind::DiskFull});
            ExpectWriteErrorFor([&] { writer.write(path, 2); }, path);
            EXPECT_EQ(folder.Get(writer.file), before);
            EXPECT_EQ(folder.Names(), std::vector<std::string>{writer.file});
            // The fault fired once: the next write goes through.
            writer.write(path, 2);
            EXPECT_EQ(folder.Get(writer.file), second);
        }
        SCOPED_TRACE(std::string(writer.name) + ", full disk and no old file");
        TempFolder folder;
        InjectWriteFault(WriteFault{1, WriteFault::Kind::DiskFull});
        ExpectWriteErrorFor([&] { writer.write(folder.File(writer.file), 2); }, folder.File(writer.file));
        EXPECT_TRUE(folder.Names().empty());
    }
}
#endif

TEST(FailedWrite, AFolderThatTakesNoWritesKeepsTheOldFile) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        const std::string path = folder.File(writer.file);
        writer.write(path, 1);
        const auto before = folder.Get(writer.file);
        test::ImmutableFolder locked(folder.Path());
        if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder immutable here";
        ExpectWriteErrorFor([&] { writer.write(path, 2); }, path);
        EXPECT_EQ(folder.Get(writer.file), before);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{writer.file});
    }
}

}  // namespace
}  // namespace pelm
