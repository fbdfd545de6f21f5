// The INI files are the game's only memory between runs: a misread number
// loses a setting, a badly placed line loses a record, a torn write loses
// the whole file.
#include "storage/profile_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "temp_folder.h"

namespace pelm {
namespace {

using test::TempFolder;

// Reading from a fresh folder that holds one file, t.ini.
class ProfileFileRead : public ::testing::Test {
protected:
    ProfileFile Holding(const std::string& bytes) const {
        folder.Put("t.ini", bytes);
        return ProfileFile(folder.File("t.ini"));
    }

    TempFolder folder;
};

// One file holds every number form; each case reads one key.
TEST_F(ProfileFileRead, IntegersTakeTheirValueOrTheDefault) {
    const ProfileFile file = Holding(
        "[n]\r\n"
        "dollar=$1F\r\nhex=0x1F\r\nHEX=0X1f\r\nzx=0x\r\nmax=2147483647\r\nover=2147483648\r\n"
        "min=-2147483648\r\nunder=-2147483649\r\nplus=+12\r\nword=abc\r\nempty=\r\n"
        "blanks= 42 \r\nneghex=-$10\r\ndollaronly=$\r\ntail=12abc\r\nminushex=0x-1\r\n"
        "bighex=$80000000\r\nsignonly=-\r\nzero=0\r\nneg=-1\r\n");
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"dollar", 31},     {"hex", 31},      {"zx", 77},         {"max", 2147483647}, {"over", 77},
        {"min", INT32_MIN}, {"under", 77},    {"plus", 12},       {"word", 77},        {"empty", 77},
        {"blanks", 42},     {"neghex", -16},  {"dollaronly", 77}, {"tail", 77},        {"minushex", 77},
        {"bighex", 77},     {"signonly", 77}, {"zero", 0},        {"neg", -1},         {"missing", 77},
    };
    for (const auto& c : cases) EXPECT_EQ(file.ReadInteger("n", c.key, 77), c.expected) << c.key;
}

TEST_F(ProfileFileRead, FlagsAreAnyNonZeroNumber) {
    const ProfileFile file = Holding("[f]\r\ntwo=2\r\nzero=0\r\nminus=-1\r\nword=yes\r\nempty=\r\n");
    const struct {
        const char* key;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"two", false, true},   {"zero", true, false}, {"minus", false, true},  {"word", true, true},
        {"word", false, false}, {"empty", true, true}, {"missing", true, true}, {"missing", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.ReadBool("f", c.key, c.defaultValue), c.expected) << c.key << " " << c.defaultValue;
}

TEST_F(ProfileFileRead, StringsComeBackAsWrittenOrAsTheDefault) {
    const ProfileFile file = Holding(
        "top=outside any section\r\n"
        "[Names]\r\nempty=\r\nEquals=a=b\r\nspaced= x \r\n;hidden=no\r\nnoequals\r\n"
        "[other]\r\nempty=other\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"names", "empty", ""},                                     // present and empty: not the default
        {"NAMES", "EMPTY", ""},                                     // names match whatever their case
        {"names", "equals", "a=b"},                                 // everything after the first '='
        {"names", "spaced", " x "},   {"names", ";hidden", "def"},  // comment lines hold no keys
        {"names", "noequals", "def"}, {"names", "top", "def"},
        {"other", "empty", "other"},  {"missing", "empty", "def"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.ReadString(c.section, c.key, "def"), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(ProfileFile(folder.File("none.ini")).ReadString("names", "empty", "def"), "def");
}

TEST_F(ProfileFileRead, LongValuesAreCutAt2047Characters) {
    const std::string cyrillic(3000, '\xC0');  // 3000 x 'А' in Windows-1251
    const std::string value = Holding("[s]\r\nk=" + cyrillic + "\r\n").ReadString("s", "k", "");
    std::string expected;
    for (int i = 0; i < 2047; ++i) expected += "А";
    EXPECT_EQ(value, expected);
}

TEST_F(ProfileFileRead, LfOnlyAndMixedLineEndsRead) {
    const ProfileFile file = Holding("[a]\nx=1\ny=two\r\n[b]\nz=3");
    EXPECT_EQ(file.ReadInteger("a", "x", 0), 1);
    EXPECT_EQ(file.ReadString("a", "y", ""), "two");
    EXPECT_EQ(file.ReadInteger("b", "z", 0), 3);
}

TEST_F(ProfileFileRead, ReadingNeverCreatesAFile) {
    const ProfileFile file(folder.File("t.ini"));
    EXPECT_EQ(file.ReadString("s", "k", "d"), "d");
    EXPECT_EQ(file.ReadInteger("s", "k", 5), 5);
    EXPECT_FALSE(folder.Get("t.ini").has_value());
}

// Each case: the bytes before (nullopt: no file), one write, the bytes after.
TEST(ProfileFileWrite, PutsTheLineInItsPlaceAndLeavesEveryOtherLine) {
    const struct {
        const char* what;
        std::optional<std::string> before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"new file", std::nullopt, "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"present key", "[s]\r\nk=old\r\nz=1\r\n", "s", "k", "new", "[s]\r\nk=new\r\nz=1\r\n"},
        {"present key, other case", "[S]\r\n K =old\r\n", "s", "k", "new", "[S]\r\n K =new\r\n"},
        {"missing section", "[a]\r\nx=1\r\n", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"missing key, blank line and section after", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
         "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        {"missing key, comment after", "[a]\r\nx=1\r\n;note\r\n[b]\r\n", "A", "z", "3",
         "[a]\r\nx=1\r\nz=3\r\n;note\r\n[b]\r\n"},
        {"section without keys", "[a]\r\n\r\n[b]\r\ny=2\r\n", "a", "k", "v", "[a]\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
        {"no line end at the end, same section", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        {"no line end at the end, new section", "[a]\r\nx=1", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"LF-only lines keep their ends", "[a]\nx=1\ny=2\n", "a", "x", "5", "[a]\nx=5\ny=2\n"},
        {"LF-only file, new key", "[a]\nx=1\n", "a", "y", "2", "[a]\nx=1\ny=2\r\n"},
        {"key in a later section of the same name", "[a]\r\nx=1\r\n[b]\r\n[a]\r\ny=2\r\n", "a", "y", "3",
         "[a]\r\nx=1\r\n[b]\r\n[a]\r\ny=3\r\n"},
        {"line feeds in a value", std::nullopt, "s", "k", "a\r\n[s]\nb", "[s]\r\nk=a\r [s] b\r\n"},
        {"empty file", "", "s", "k", "", "[s]\r\nk=\r\n"},
        {"odd bytes elsewhere stay", "junk\x98\r\n[s]\r\nk=\x98\xFF\r\n", "t", "k", "1",
         "junk\x98\r\n[s]\r\nk=\x98\xFF\r\n[t]\r\nk=1\r\n"},
        // A last line that ends with a lone CR needs only the LF: another CR
        // would become part of its value.
        {"lone CR at the end, new key", "[a]\r\nx=1\r", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        {"lone CR at the end, new section", "[a]\r\nx=1\r", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"value ending in CR on a last line without line end", "[a]\r\nx=1", "a", "x", "v\r", "[a]\r\nx=v\r\r\n"},
        {"value ending in CR on an LF-only line", "[a]\nx=1\ny=2\n", "a", "x", "v\r", "[a]\nx=v\r\r\ny=2\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.before) folder.Put("t.ini", *c.before);
        ProfileFile(folder.File("t.ini")).WriteString(c.section, c.key, c.value);
        EXPECT_EQ(folder.Get("t.ini"), c.after) << c.what;
    }
}

// Whatever the file held, the key written reads back as written and every
// other key keeps its value: files from every kind of end of line, times
// values that stress the line end.
TEST(ProfileFileWrite, TheWrittenKeyReadsBackAndNoOtherKeyChanges) {
    const std::string starts[] = {
        "",
        "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n",
        "[a]\r\nx=1",
        "[a]\r\nx=1\r",
        "[a]\nx=1\n[b]\ny=\r\r\n",
        "[b]\r\ny=4\r\n[a]\r\ny=5\r\n[a]\r\nx=6\r",
        "x=0\r\n[A]\r\n;x=7\r\n X = 8 \r\n[a",
    };
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } writes[] = {{"a", "x", "v"}, {"a", "x", "v\r"}, {"a", "new", "w\r"}, {"c", "x", ""}, {"b", "y", "\r"}};
    const std::pair<const char*, const char*> probes[] = {{"a", "x"}, {"a", "y"},   {"b", "y"},
                                                          {"b", "z"}, {"a", "new"}, {"c", "x"}};
    for (const std::string& start : starts) {
        for (const auto& w : writes) {
            TempFolder folder;
            folder.Put("t.ini", start);
            std::vector<std::string> before;
            for (const auto& [section, key] : probes)
                before.push_back(ProfileFile(folder.File("t.ini")).ReadString(section, key, "-"));
            ProfileFile(folder.File("t.ini")).WriteString(w.section, w.key, w.value);
            const ProfileFile after(folder.File("t.ini"));
            for (size_t i = 0; i < std::size(probes); ++i) {
                const auto& [section, key] = probes[i];
                const bool written = std::string(section) == w.section && std::string(key) == w.key;
                EXPECT_EQ(after.ReadString(section, key, "-"), written ? w.value : before[i])
                    << ::testing::PrintToString(start) << " write " << w.section << "/" << w.key << "="
                    << ::testing::PrintToString(std::string(w.value)) << ", read " << section << "/" << key;
            }
        }
    }
}

TEST(ProfileFileWrite, NumbersAndFlagsAreWrittenAsDecimalText) {
    TempFolder folder;
    ProfileFile file(folder.File("t.ini"));
    file.WriteInteger("g", "a", -1);
    file.WriteInteger("g", "b", INT32_MIN);
    file.WriteBool("g", "c", true);
    file.WriteBool("g", "d", false);
    EXPECT_EQ(folder.Get("t.ini"), "[g]\r\na=-1\r\nb=-2147483648\r\nc=1\r\nd=0\r\n");
    EXPECT_EQ(file.ReadInteger("g", "b", 0), INT32_MIN);
    EXPECT_TRUE(file.ReadBool("g", "c", false));
    EXPECT_FALSE(file.ReadBool("g", "d", true));
}

// A value is written no longer than a read gives back: a name pasted a
// million characters long cannot make a file too large to read again.
TEST(ProfileFileWrite, LongValuesAreCutAt2047CharactersOnWriteToo) {
    const struct {
        const char* what;
        size_t length;
        size_t written;
    } cases[] = {{"at the cut", 2047, 2047}, {"one over", 2048, 2047}, {"a million", 1000000, 2047}};
    for (const auto& c : cases) {
        TempFolder folder;
        std::string value;
        for (size_t i = 0; i < c.length; ++i) value += "Ё";  // one byte each on disk
        ProfileFile(folder.File("t.ini")).WriteString("names", "0", value);
        EXPECT_EQ(folder.Get("t.ini"), "[names]\r\n0=" + std::string(c.written, '\xA8') + "\r\n") << c.what;
        EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString("names", "0", "").size(), c.written * 2) << c.what;
    }
}

TEST(ProfileFileText, CyrillicIsWindows1251OnDiskAndMatchesWithoutCase) {
    TempFolder folder;
    ProfileFile file(folder.File("t.ini"));
    file.WriteString("Имена", "Ключ", "Ваше имя Ёж");
    // Имена / Ключ / Ваше имя Ёж in Windows-1251.
    EXPECT_EQ(folder.Get("t.ini"),
              "[\xC8\xEC\xE5\xED\xE0]\r\n\xCA\xEB\xFE\xF7="
              "\xC2\xE0\xF8\xE5 \xE8\xEC\xFF \xA8\xE6\r\n");
    EXPECT_EQ(file.ReadString("ИМЕНА", "ключ", ""), "Ваше имя Ёж");
    EXPECT_EQ(file.ReadString("имена", "КЛЮЧ", ""), "Ваше имя Ёж");

    file.WriteString("имена", "КЛЮЧ", "ёлка");  // same key, other case: replaced in place
    EXPECT_EQ(folder.Get("t.ini"), "[\xC8\xEC\xE5\xED\xE0]\r\n\xCA\xEB\xFE\xF7=\xB8\xEB\xEA\xE0\r\n");
}

// A text editor saves the file as UTF-8 with a byte-order mark in front: the
// mark must not hide the first section, and the next write puts the file
// back into the game's own Windows-1251 without the mark.
TEST(ProfileFileText, AFileWithAByteOrderMarkReadsAsUtf8AndIsWrittenBackInWindows1251) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string bytes;
        const char* section;
        const char* key;
        const char* expected;
    } reads[] = {
        {"first key of the first section", bom + "[names]\r\n0=Ёж\r\n", "names", "0", "Ёж"},
        {"any case, LF-only lines", bom + "[Имена]\nКлюч=ёлка\n", "ИМЕНА", "ключ", "ёлка"},
        {"broken UTF-8 becomes '?'", bom + "[s]\r\nk=a\xFF\xC3z\r\n", "s", "k", "a??z"},
        {"only the mark: an empty file", bom, "s", "k", "default"},
        {"a mark later in the file is no mark", "[s]\r\nk=" + bom + "\r\n", "s", "k", "\xD0\xBF\xC2\xBB\xD1\x97"},
        {"Windows-1251 without the mark stays Windows-1251", "[s]\r\nk=\xC0\r\n", "s", "k", "А"},
    };
    for (const auto& c : reads) {
        TempFolder folder;
        folder.Put("t.ini", c.bytes);
        EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString(c.section, c.key, "default"), c.expected) << c.what;
        EXPECT_EQ(ProfileFile::FromBytes(c.bytes).ReadString(c.section, c.key, "default"), c.expected) << c.what;
    }

    TempFolder folder;
    folder.Put("t.ini", bom + "[names]\r\n0=Ёж\r\n1=Bob\r\n[scores]\r\n0=1500\r\n");
    ProfileFile file(folder.File("t.ini"));
    EXPECT_EQ(file.ReadInteger("scores", "0", 0), 1500);
    file.WriteString("names", "0", "Юля");
    EXPECT_EQ(folder.Get("t.ini"), "[names]\r\n0=\xDE\xEB\xFF\r\n1=Bob\r\n[scores]\r\n0=1500\r\n");
    EXPECT_EQ(file.ReadString("names", "1", ""), "Bob");
}

TEST(ProfileFileText, BytesWithoutACharacterAndCharactersWithoutAByte) {
    TempFolder folder;
    folder.Put("t.ini", "[s]\r\nodd=a\x98z\r\n");
    ProfileFile file(folder.File("t.ini"));
    // 0x98 reads as U+0098 and goes back to disk as the same byte.
    const std::string odd = file.ReadString("s", "odd", "");
    EXPECT_EQ(odd, "a\xC2\x98z");
    file.WriteString("s", "copy", odd);
    // Characters that Windows-1251 has no byte for, and broken UTF-8, become '?'.
    file.WriteString("s", "cjk", "日本-€");
    file.WriteString("s", "broken", "x\xFF\xC3");
    EXPECT_EQ(folder.Get("t.ini"),
              "[s]\r\nodd=a\x98z\r\ncopy=a\x98z\r\ncjk=?"
              "?-\x88\r\nbroken=x??\r\n");
}

// An object reads the file once and then answers from what it read; its own
// writes must show at once, in every form they take.
TEST(ProfileFileView, AReadAfterAWriteThroughTheSameObjectSeesTheNewValue) {
    const struct {
        const char* what;
        std::function<void(ProfileFile&)> write;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"string", [](ProfileFile& f) { f.WriteString("s", "k", "new"); }, "s", "k", "new"},
        {"integer", [](ProfileFile& f) { f.WriteInteger("s", "k", -12); }, "s", "k", "-12"},
        {"flag", [](ProfileFile& f) { f.WriteBool("s", "k", false); }, "s", "k", "0"},
        {"new key", [](ProfileFile& f) { f.WriteString("s", "j", "2"); }, "s", "j", "2"},
        {"new section", [](ProfileFile& f) { f.WriteString("t", "k", "3"); }, "t", "k", "3"},
        {"other key keeps its value", [](ProfileFile& f) { f.WriteString("s", "j", "2"); }, "s", "k", "old"},
        {"batch",
         [](ProfileFile& f) {
             f.BeginBatch();
             f.WriteString("s", "k", "first");
             f.WriteString("s", "k", "second");
             f.CommitBatch();
         },
         "s", "k", "second"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Put("t.ini", "[s]\r\nk=old\r\n");
        ProfileFile file(folder.File("t.ini"));
        ASSERT_EQ(file.ReadString("s", "k", ""), "old") << c.what;
        ASSERT_EQ(file.ReadString("s", "j", "none"), "none") << c.what;
        c.write(file);
        EXPECT_EQ(file.ReadString(c.section, c.key, "missing"), c.expected) << c.what;
        EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString(c.section, c.key, "missing"), c.expected) << c.what;
    }
}

TEST(ProfileFileView, AnObjectSeesWhatAnotherObjectWroteBeforeItsFirstRead) {
    TempFolder folder;
    folder.Put("t.ini", "[s]\r\nk=old\r\n");
    const ProfileFile early(folder.File("t.ini"));  // made before the write, read after it
    const ProfileFile reader(folder.File("t.ini"));
    ASSERT_EQ(reader.ReadString("s", "k", ""), "old");
    ProfileFile(folder.File("t.ini")).WriteString("s", "k", "new");
    EXPECT_EQ(early.ReadString("s", "k", ""), "new");
    EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString("s", "k", ""), "new");
    // A write starts from the file, not from what this object read before.
    ProfileFile(folder.File("t.ini")).WriteString("s", "j", "2");
    ProfileFile writer(folder.File("t.ini"));
    ASSERT_EQ(writer.ReadString("s", "j", ""), "2");
    ProfileFile(folder.File("t.ini")).WriteString("s", "j", "3");
    writer.WriteString("s", "i", "1");
    EXPECT_EQ(writer.ReadString("s", "j", ""), "3");
    EXPECT_EQ(folder.Get("t.ini"), "[s]\r\nk=new\r\nj=3\r\ni=1\r\n");
}

#if PELM_TEST_HOOKS
// After a write that failed the object must not answer from the text it did
// not manage to store: it reads what the file holds.
TEST(ProfileFileView, AfterAFailedWriteReadsSeeTheFile) {
    TempFolder folder;
    folder.Put("t.ini", "[s]\r\nk=old\r\n");
    ProfileFile file(folder.File("t.ini"));
    ASSERT_EQ(file.ReadString("s", "k", ""), "old");
    ProfileFile(folder.File("t.ini")).WriteString("s", "k", "other");
    InjectWriteFault(WriteFault{3, WriteFault::Kind::DiskFull});
    EXPECT_THROW(file.WriteString("s", "k", "lost"), WriteError);
    EXPECT_EQ(file.ReadString("s", "k", ""), "other");

    file.BeginBatch();
    file.WriteString("s", "k", "lost too");
    InjectWriteFault(WriteFault{3, WriteFault::Kind::DiskFull});
    EXPECT_THROW(file.CommitBatch(), WriteError);
    EXPECT_EQ(file.ReadString("s", "k", ""), "other");
}
#endif

// A text held in memory is read and changed by the same rules as a file.
TEST(ProfileFileMemory, BytesInMemoryReadAndChangeAsTheFileDoes) {
    const std::string starts[] = {"", "[a]\r\nx=1\r\n\r\n[b]\ny=\xC0\n", "[A]\r\n X =2\r",
                                  "\xEF\xBB\xBF[a]\r\nx=\xD0\x81\r\n[b]\r\ny=1\r\n"};
    const auto writes = [](ProfileFile& f) {
        f.WriteString("a", "x", "Ёж");
        f.WriteInteger("b", "z", -3);
        f.BeginBatch();
        f.WriteString("c", "k", "line\nfeed");
        f.WriteBool("a", "w", true);
        f.CommitBatch();
    };
    const std::pair<const char*, const char*> probes[] = {{"a", "x"}, {"b", "y"}, {"b", "z"}, {"c", "k"}, {"a", "w"}};
    for (const std::string& start : starts) {
        TempFolder folder;
        folder.Put("t.ini", start);
        ProfileFile disk(folder.File("t.ini"));
        ProfileFile memory = ProfileFile::FromBytes(start);
        for (const auto& [section, key] : probes)
            EXPECT_EQ(memory.ReadString(section, key, "-"), disk.ReadString(section, key, "-")) << section << key;
        writes(disk);
        writes(memory);
        EXPECT_EQ(memory.Bytes(), folder.Get("t.ini")) << ::testing::PrintToString(start);
        for (const auto& [section, key] : probes)
            EXPECT_EQ(memory.ReadString(section, key, "-"), disk.ReadString(section, key, "-")) << section << key;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.ini"});  // memory wrote no file of its own
    }
}

#if PELM_TEST_HOOKS
// A crash while the new text is on its way to the disk must leave the old
// file whole; the reader then still finds every old key.
TEST(ProfileFileAtomicWrite, CrashMidWriteLeavesTheOldFileWhole) {
    // "fast" forks the running test, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string old = "[s]\r\nkey=old value\r\nother=1\r\n";
    const size_t newSize = std::string("[s]\r\nkey=new value that is longer\r\nother=1\r\n").size();
    for (const size_t cut : {size_t{0}, size_t{1}, newSize / 2, newSize - 1}) {
        TempFolder folder;
        folder.Put("t.ini", old);
        EXPECT_EXIT(
            {
                InjectWriteFault(WriteFault{cut, WriteFault::Kind::Crash});
                ProfileFile(folder.File("t.ini")).WriteString("s", "key", "new value that is longer");
            },
            ::testing::ExitedWithCode(CrashExitCode), "")
            << "cut at " << cut;
        EXPECT_EQ(folder.Get("t.ini"), old) << "cut at " << cut;
        EXPECT_EQ(ProfileFile(folder.File("t.ini")).ReadString("s", "key", ""), "old value");
        // The crash left the temporary file behind, and it sits beside the
        // file: a rename from another folder would fail across file systems.
        std::vector<std::string> names = folder.Names();
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(names[0].rfind(".t.ini.", 0), 0u) << names[0];
        EXPECT_EQ(names[1], "t.ini");
    }
}
#endif

TEST(ProfileFileAtomicWrite, ReplacementKeepsThePermissions) {
    TempFolder folder;
    folder.Put("t.ini", "[s]\r\nk=1\r\n");
    namespace fs = std::filesystem;
    fs::permissions(folder.File("t.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ProfileFile(folder.File("t.ini")).WriteString("s", "k", "2");
    EXPECT_EQ(fs::status(folder.File("t.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file the player made read-only (to keep a records table, say) cannot be
// written, even though the folder would let a new file be renamed over it.
// The writer runs as an ordinary user: root may write any file.
TEST(ProfileFileAtomicWrite, AReadOnlyFileIsNotReplaced) {
    GTEST_FLAG_SET(death_test_style, "fast");
    namespace fs = std::filesystem;
    const std::string old = "[s]\r\nk=1\r\n";
    const struct {
        const char* what;
        std::function<void(ProfileFile&)> write;
    } cases[] = {
        {"one key", [](ProfileFile& f) { f.WriteString("s", "k", "2"); }},
        {"a batch",
         [](ProfileFile& f) {
             f.BeginBatch();
             f.WriteString("s", "k", "2");
             f.WriteString("s", "new", "3");
             f.CommitBatch();
         }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Put("t.ini", old);
        fs::permissions(folder.Path(), fs::perms::all);  // anyone may make files in the folder
        fs::permissions(folder.File("t.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EXIT(
            {
                constexpr uid_t Nobody = 65534;
                if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) std::_Exit(3);
                ProfileFile file(folder.File("t.ini"));
                try {
                    c.write(file);
                } catch (const WriteError& error) {
                    std::_Exit(error.Path() == folder.File("t.ini") ? 0 : 2);
                }
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.what << " (1: written, 3: could not leave root)";
        EXPECT_EQ(folder.Get("t.ini"), old) << c.what;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.ini"}) << c.what << ": no temporary file left";
    }
}

// The batch is only a faster road: it must end at the same bytes.
TEST(ProfileFileBatch, GivesTheBytesOfTheSameWritesMadeOneByOne) {
    const std::string start = "[b]\r\nx=1\r\n\r\n[a]\nold=1\n";
    TempFolder folder;
    folder.Put("single.ini", start);
    folder.Put("batch.ini", start);
    ProfileFile single(folder.File("single.ini"));
    ProfileFile batch(folder.File("batch.ini"));
    batch.BeginBatch();
    const auto write = [](ProfileFile& file) {
        file.WriteString("a", "new", "v");
        file.WriteInteger("c", "1", 1);
        file.WriteInteger("b", "x", 2);
        file.WriteInteger("c", "2", 2);
        file.WriteString("A", "OLD", "ё");
    };
    write(single);
    write(batch);
    EXPECT_EQ(batch.ReadInteger("c", "2", 0), 2);  // reads see the pending writes
    EXPECT_EQ(folder.Get("batch.ini"), start);     // the file is untouched so far
    batch.CommitBatch();
    EXPECT_FALSE(batch.InBatch());
    EXPECT_EQ(folder.Get("batch.ini"), folder.Get("single.ini"));
}

TEST(ProfileFileBatch, ABatchWithoutWritesCreatesNothing) {
    TempFolder folder;
    ProfileFile file(folder.File("t.ini"));
    file.BeginBatch();
    file.CommitBatch();
    EXPECT_FALSE(folder.Get("t.ini").has_value());
}

}  // namespace
}  // namespace pelm
