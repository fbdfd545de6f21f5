// What a player may leave where a profile file should be: a FIFO or a link to
// a device (must never hang the game or fill its memory), a file of a
// gigabyte (refused from its size, unread), a link into a
// synced folder (must stay a link and get the new text), and the hidden
// temporary files of a save that was killed (must not pile up).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "storage/regular_file.h"
#include "temp_folder.h"

namespace pelm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr uid_t Nobody = 65534;

// Exit codes of the child processes below.
enum Outcome : int { Passed = 0, WrongResult = 1, NotNobody = 3 };

// Runs `body` in a forked child that may neither block nor eat the machine's
// memory: it is killed after a few seconds and (outside the sanitizer build,
// whose shadow memory a limit would break) cannot grow past 512 MiB. A child
// that ran as root drops to an ordinary user first when `asNobody` is set,
// as the game never runs as root: a write that went wrong then cannot reach
// /dev.
[[noreturn]] void RunLimited(const std::function<bool()>& body, bool asNobody) {
    alarm(5);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{rlim_t{512} << 20, rlim_t{512} << 20};
    setrlimit(RLIMIT_AS, &limit);
#endif
    if (asNobody && geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) std::_Exit(NotNobody);
    std::_Exit(body() ? Passed : WrongResult);
}

void ExpectPassesInChild(const std::function<bool()>& body, bool asNobody, const std::string& what) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(RunLimited(body, asNobody), ::testing::ExitedWithCode(Passed), "")
        << what << " (1: wrong result, 3: could not leave root; killed: it blocked or ran out of memory)";
}

// Something that is no plain file, put at t.ini. `make` returns a
// descriptor that the test holds open while it runs (-1: none).
struct OddThing {
    const char* what;
    std::function<int(const TempFolder&)> make;
    std::function<bool(const TempFolder&)> stillThere;
};

std::vector<std::string> SortedNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A FIFO anyone may open, so that only its type keeps a write out.
void MakeFifo(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
}

bool IsFifo(const std::string& path) { return fs::is_fifo(fs::symlink_status(path)); }
bool LinksTo(const std::string& path, const std::string& target) {
    return fs::is_symlink(fs::symlink_status(path)) && fs::read_symlink(path) == target;
}

const std::vector<OddThing>& OddThings() {
    static const std::vector<OddThing> things = {
        {"a FIFO",
         [](const TempFolder& f) {
             MakeFifo(f.File("t.ini"));
             return -1;
         },
         [](const TempFolder& f) { return IsFifo(f.File("t.ini")); }},
        // A reader at the other end: the FIFO opens for writing at once.
        {"a FIFO that something reads",
         [](const TempFolder& f) {
             MakeFifo(f.File("t.ini"));
             return open(f.File("t.ini").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         },
         [](const TempFolder& f) { return IsFifo(f.File("t.ini")); }},
        {"a link to /dev/zero",
         [](const TempFolder& f) {
             fs::create_symlink("/dev/zero", f.File("t.ini"));
             return -1;
         },
         [](const TempFolder& f) { return LinksTo(f.File("t.ini"), "/dev/zero"); }},
        {"a link to a FIFO",
         [](const TempFolder& f) {
             MakeFifo(f.File("pipe"));
             fs::create_symlink("pipe", f.File("t.ini"));
             return -1;
         },
         [](const TempFolder& f) { return LinksTo(f.File("t.ini"), "pipe") && IsFifo(f.File("pipe")); }},
    };
    return things;
}

TEST(OddFiles, AFifoOrADeviceReadsAsMissingAtOnce) {
    for (const OddThing& thing : OddThings()) {
        TempFolder folder;
        const int held = thing.make(folder);
        ExpectPassesInChild(
            [&] {
                std::string bytes = "left over";
                const ProfileFile file(folder.File("t.ini"));
                return ReadRegularFile(folder.File("t.ini"), bytes, MaxProfileFileSize) == FileRead::NotRegular &&
                       bytes.empty() &&
                       file.ReadString("s", "k", "default") == "default" && file.ReadInteger("s", "k", 7) == 7;
            },
            false, thing.what);
        EXPECT_TRUE(thing.stillThere(folder)) << thing.what;
        if (held >= 0) close(held);
    }
}

// Opening a FIFO wakes a writer blocked at its other end, so its type is
// looked at before any open. The kernel reports every open of a file to a
// watch on it, at once and in this process: none may come from the read.
TEST(OddFiles, AFifoIsNeverOpenedToReadIt) {
    for (const OddThing& thing : OddThings()) {
        TempFolder folder;
        const int held = thing.make(folder);
        const std::string path = folder.File("t.ini");
        // A device is opened by the rest of the system all the time: only
        // our own FIFOs are watched.
        if (!fs::is_fifo(fs::status(path))) {
            if (held >= 0) close(held);
            continue;
        }
        SCOPED_TRACE(thing.what);
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
        char events[4096];

        std::string bytes;
        EXPECT_EQ(ReadRegularFile(path, bytes, 1 << 20), FileRead::NotRegular);
        EXPECT_EQ(ProfileFile(path).ReadString("s", "k", "default"), "default");
        errno = 0;
        EXPECT_EQ(read(watch, events, sizeof events), -1) << "the FIFO was opened";
        EXPECT_EQ(errno, EAGAIN);

        // The watch does see an open.
        const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        close(reader);
        EXPECT_GT(read(watch, events, sizeof events), 0);
        close(watch);
        if (held >= 0) close(held);
    }
}

TEST(OddFiles, AWriteToAFifoOrADeviceFailsAndLeavesItAlone) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> write;
    } writers[] = {
        {"a key", [](const std::string& path) { ProfileFile(path).WriteString("s", "k", "v"); }},
        {"a batch",
         [](const std::string& path) {
             ProfileFile file(path);
             file.BeginBatch();
             file.WriteInteger("s", "k", 1);
             file.CommitBatch();
         }},
        // The replacement itself refuses too, whoever calls it.
        {"a replacement", [](const std::string& path) { ReplaceFileAtomically(path, "[s]\r\nk=v\r\n"); }},
    };
    for (const OddThing& thing : OddThings()) {
        for (const auto& writer : writers) {
            TempFolder folder;
            fs::permissions(folder.Path(), fs::perms::all);  // the child's ordinary user may make files here
            const int held = thing.make(folder);
            const std::vector<std::string> namesBefore = SortedNames(folder.Path());
            const std::string path = folder.File("t.ini");
            ExpectPassesInChild(
                [&] {
                    try {
                        writer.write(path);
                    } catch (const WriteError& error) {
                        return std::string(error.what()) == "Unable to write to " + path;
                    }
                    return false;
                },
                true, std::string(thing.what) + ", " + writer.what);
            EXPECT_TRUE(thing.stillThere(folder)) << thing.what << ", " << writer.what;
            EXPECT_EQ(SortedNames(folder.Path()), namesBefore) << thing.what << ", " << writer.what << ": nothing new";
            if (held >= 0) close(held);
        }
    }
}

// A file of `size` bytes that takes no room on the disk (a hole).
void MakeSparse(const std::string& path, off_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(write(fd, "[s]\r\nk=v\r\n", 10), 10);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// A file far bigger than any the game writes is refused from its size: a
// gigabyte in place of a profile file must not be read into memory (the
// child may not grow past 512 MiB, nor take long). The bound is exact: a
// file of the bound reads whole.
TEST(OddFiles, AFileOverTheBoundIsRefusedWithoutBeingRead) {
    const struct {
        const char* what;
        off_t size;
        FileRead expected;
    } cases[] = {
        {"a gigabyte", off_t{1} << 30, FileRead::TooLarge},
        {"one byte over", static_cast<off_t>(MaxProfileFileSize) + 1, FileRead::TooLarge},
        {"at the bound", static_cast<off_t>(MaxProfileFileSize), FileRead::Ok},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        MakeSparse(folder.File("t.ini"), c.size);
        ExpectPassesInChild(
            [&] {
                std::string bytes = "left over";
                const FileRead read = ReadRegularFile(folder.File("t.ini"), bytes, MaxProfileFileSize);
                return read == c.expected &&
                       bytes.size() == (c.expected == FileRead::Ok ? static_cast<size_t>(c.size) : 0u);
            },
            false, c.what);
    }
}

// What the game does with a profile file too large to read: as with one it
// may not read, every key takes its default, the best score keeps the text
// it had, and no write replaces the player's file.
TEST(OddFiles, ATooLargeProfileFileReadsAsUnreadableAndIsNotReplaced) {
    const off_t size = off_t{1} << 30;
    TempFolder folder;
    const std::string path = folder.File("scores.ini");
    MakeSparse(path, size);
    ExpectPassesInChild(
        [&] {
            const ProfileFile file(path);
            if (file.ReadString("s", "k", "default") != "default") return false;
            if (ReadBestScore(path).has_value()) return false;
            try {
                ProfileFile(path).WriteString("s", "k", "new");
            } catch (const WriteError& error) {
                return std::string(error.what()) == "Unable to write to " + path;
            }
            return false;
        },
        false, "a gigabyte scores.ini");
    EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(size));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"scores.ini"});
}

// A file that tells no size (those under /proc) or grows while it is read
// stops being read at the bound.
TEST(OddFiles, AFileWithoutASizeIsReadOnlyUpToTheBound) {
    std::string whole;
    ASSERT_EQ(ReadRegularFile("/proc/self/maps", whole, MaxProfileFileSize), FileRead::Ok);
    ASSERT_GT(whole.size(), 64u);
    std::string bytes = "left over";
    EXPECT_EQ(ReadRegularFile("/proc/self/maps", bytes, 64), FileRead::TooLarge);
    EXPECT_TRUE(bytes.empty());
}

// A scores.ini kept in a synced folder through a link: the write goes to the
// file the link leads to, made in that file's folder, and the link stays.
TEST(OddFiles, AWriteGoesThroughALinkAndTheLinkStays) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name, where it points
        std::string target;                                      // relative to the folder
    } cases[] = {
        {"relative link", {{"t.ini", "synced/t.ini"}}, "synced/t.ini"},
        {"absolute link", {{"t.ini", "<abs>/synced/t.ini"}}, "synced/t.ini"},
        {"chain of two, the second relative to its own folder",
         {{"t.ini", "synced/link.ini"}, {"synced/link.ini", "t.ini"}},
         "synced/t.ini"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        fs::create_directory(folder.File("synced"));
        folder.Put(c.target, "[s]\r\nk=old\r\nj=1\r\n");
        fs::permissions(folder.File(c.target), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        for (const auto& [name, to] : c.links) {
            std::string pointsTo = to;
            if (pointsTo.starts_with("<abs>")) pointsTo = folder.Path() + pointsTo.substr(5);
            fs::create_symlink(pointsTo, folder.File(name));
        }
        const std::vector<std::string> topBefore = SortedNames(folder.Path());

        ProfileFile file(folder.File("t.ini"));
        file.WriteString("s", "k", "new");

        EXPECT_EQ(folder.Get(c.target), "[s]\r\nk=new\r\nj=1\r\n") << c.what;
        for (const auto& [name, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File(name)))) << c.what << ": " << name;
        EXPECT_EQ(fs::status(folder.File(c.target)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
            << c.what;
        // No temporary file left on either side.
        EXPECT_EQ(SortedNames(folder.Path()), topBefore) << c.what;
        const std::vector<std::string> synced =
            c.links.size() > 1 ? std::vector<std::string>{"link.ini", "t.ini"} : std::vector<std::string>{"t.ini"};
        EXPECT_EQ(SortedNames(folder.File("synced")), synced) << c.what;
        EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString("s", "k", ""), "new") << c.what;
    }
}

// A link that leads nowhere yet: the write creates the file it names, as
// writing through the link would. A link into a missing folder, or a loop,
// is a write that cannot be done; the links stay as they were.
TEST(OddFiles, ALinkToNothingCreatesItsTargetAndABrokenOneFails) {
    {
        TempFolder folder;
        fs::create_directory(folder.File("synced"));
        fs::create_symlink("synced/new.ini", folder.File("t.ini"));
        ProfileFile(folder.File("t.ini")).WriteString("s", "k", "v");
        EXPECT_EQ(folder.Get("synced/new.ini"), "[s]\r\nk=v\r\n");
        EXPECT_TRUE(LinksTo(folder.File("t.ini"), "synced/new.ini"));
    }
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;
    } broken[] = {
        {"into a missing folder", {{"t.ini", "nowhere/t.ini"}}},
        {"a loop", {{"t.ini", "u.ini"}, {"u.ini", "t.ini"}}},
    };
    for (const auto& c : broken) {
        TempFolder folder;
        for (const auto& [name, to] : c.links) fs::create_symlink(to, folder.File(name));
        const std::string path = folder.File("t.ini");
        try {
            ProfileFile(path).WriteString("s", "k", "v");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const WriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path) << c.what;
        }
        for (const auto& [name, to] : c.links) EXPECT_TRUE(LinksTo(folder.File(name), to)) << c.what;
        EXPECT_EQ(folder.Names().size(), c.links.size()) << c.what;
    }
}

void MakeOld(const std::string& path) {
    const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};  // an hour ago
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Only our own dead temporary files of the file being written go; everything
// that merely looks like one stays.
TEST(OddFiles, StaleTemporaryFilesOfTheFileWrittenAreRemovedAndNothingElse) {
    TempFolder folder;
    folder.Put("t.ini", "[s]\r\nk=1\r\n");
    const std::string big(100000, 'x');
    const struct {
        const char* name;
        bool removed;
        std::function<void(const std::string&)> make;  // default: an hour-old plain file
    } cases[] = {
        {".t.ini.Ab3dE9", true, nullptr},
        {".t.ini.000000", true, nullptr},
        {".t.ini.fresh1", false, [&](const std::string& p) { folder.Put(fs::path(p).filename().string(), big); }},
        {".u.ini.Ab3dE9", false, nullptr},  // another file's
        {".t.ini.Ab3dE", false, nullptr},   // not six letters
        {".t.ini.Ab3dE90", false, nullptr},
        {".t.ini.Ab-dE9", false, nullptr},
        {"t.ini.Ab3dE9", false, nullptr},  // not hidden
        {".T.INI.Ab3dE9", false, nullptr},
        {".t.ini.link01", false,
         [&](const std::string& p) {
             folder.Put("victim", big);
             MakeOld(folder.File("victim"));
             fs::create_symlink("victim", p);
             MakeOld(p);
         }},
        {".t.ini.dir001", false,
         [](const std::string& p) {
             fs::create_directory(p);
             MakeOld(p);
         }},
    };
    for (const auto& c : cases) {
        const std::string path = folder.File(c.name);
        if (c.make) {
            c.make(path);
        } else {
            folder.Put(c.name, big);
            MakeOld(path);
        }
    }
    // One that a live writer still holds, however old it looks.
    folder.Put(".t.ini.locked", big);
    MakeOld(folder.File(".t.ini.locked"));
    const int held = open(folder.File(".t.ini.locked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // One of another user (only root can make it here).
    const bool otherUser = geteuid() == 0;
    if (otherUser) {
        folder.Put(".t.ini.other1", big);
        ASSERT_EQ(chown(folder.File(".t.ini.other1").c_str(), Nobody, Nobody), 0);
        MakeOld(folder.File(".t.ini.other1"));
    }

    ProfileFile(folder.File("t.ini")).WriteString("s", "k", "2");
    close(held);

    for (const auto& c : cases) EXPECT_EQ(fs::exists(fs::symlink_status(folder.File(c.name))), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(folder.File(".t.ini.locked")));
    if (otherUser) {
        EXPECT_TRUE(fs::exists(folder.File(".t.ini.other1")));
    }
    EXPECT_EQ(folder.Get("victim"), big);
    EXPECT_EQ(folder.Get("t.ini"), "[s]\r\nk=2\r\n");
}

#if PELM_TEST_HOOKS
// The whole story: a save killed half-way leaves its temporary file; a save
// made later (once it is clearly dead) clears it, here and, for a linked
// file, in the folder of the link's target.
TEST(OddFiles, TheTemporaryFileOfAKilledSaveGoesAtALaterSave) {
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const bool linked : {false, true}) {
        TempFolder folder;
        fs::create_directory(folder.File("synced"));
        const std::string real = linked ? "synced/t.ini" : "t.ini";
        folder.Put(real, "[s]\r\nk=old\r\n");
        if (linked) fs::create_symlink("synced/t.ini", folder.File("t.ini"));
        EXPECT_EXIT(
            {
                InjectWriteFault(WriteFault{4, WriteFault::Kind::Crash});
                ProfileFile(folder.File("t.ini")).WriteString("s", "k", "new");
            },
            ::testing::ExitedWithCode(CrashExitCode), "");
        const fs::path realFolder = fs::path(folder.File(real)).parent_path();
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(realFolder))
            if (entry.path().filename().string().starts_with(".t.ini.")) left.push_back(entry.path());
        ASSERT_EQ(left.size(), 1u) << "linked " << linked;
        MakeOld(left.front().string());

        ProfileFile(folder.File("t.ini")).WriteString("s", "k", "later");
        EXPECT_FALSE(fs::exists(left.front())) << "linked " << linked;
        EXPECT_EQ(folder.Get(real), "[s]\r\nk=later\r\n") << "linked " << linked;
    }
}
#endif

}  // namespace
}  // namespace pelm
