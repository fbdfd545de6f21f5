// The playlist is every plain file of the Music folder, in name order that
// ignores case; a folder that cannot be read must not stop the game.
#include "media/playlist.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct ListCase {
    const char* what;
    Names files;    // created as small files
    Names folders;  // created as subfolders
    Names expected;
};

// Test names show the case's name, not its bytes.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.what; }

class PlaylistTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PlaylistTest, ListsPlainVisibleFilesSortedWithoutRegardToCase) {
    pelm::test::TempFolder folder;
    for (const auto& name : GetParam().files) pelm::test::WriteText(folder.Path() / name, "x");
    for (const auto& name : GetParam().folders) fs::create_directory(folder.Path() / name);

    const pelm::Playlist list = pelm::Playlist::FromFolder(folder.Path());
    EXPECT_EQ(list.Names(), GetParam().expected);
    EXPECT_EQ(list.Count(), GetParam().expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlaylistTest,
    ::testing::Values(
        ListCase{"CaseIgnored", {"c.wav", "B.wav", "a.wav"}, {}, {"a.wav", "B.wav", "c.wav"}},
        ListCase{"MixedNamesAndExtensions",
                 {"Zeta.ogg", "alpha.MP3", "beta", "ALPHA2.flac"},
                 {},
                 {"alpha.MP3", "ALPHA2.flac", "beta", "Zeta.ogg"}},
        ListCase{"OnlyASubfolder", {}, {"sub.wav"}, {}}, ListCase{"OnlyHiddenFiles", {".hidden.wav", ".b"}, {}, {}},
        ListCase{"FilesBesideFoldersAndHidden", {"b.wav", ".a.wav", "A.mid"}, {"aaa", ".git"}, {"A.mid", "b.wav"}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(PlaylistFolderTest, MissingOrUnlistableFolderGivesAnEmptyList) {
    pelm::test::TempFolder folder;
    pelm::test::WriteText(folder.Path() / "file", "x");
    for (const fs::path& place : {folder.Path() / "missing", folder.Path() / "file", fs::path()}) {
        SCOPED_TRACE(place.string());
        EXPECT_EQ(pelm::Playlist::FromFolder(place).Count(), 0u);
    }
}

TEST(PlaylistFolderTest, PathAtGivesTheEntryInsideTheFolderAndNothingOutside) {
    pelm::test::TempFolder folder;
    for (const char* name : {"b.wav", "a.wav"}) pelm::test::WriteText(folder.Path() / name, "x");
    const pelm::Playlist list = pelm::Playlist::FromFolder(folder.Path());
    EXPECT_EQ(list.PathAt(0), folder.Path() / "a.wav");
    EXPECT_EQ(list.PathAt(1), folder.Path() / "b.wav");
    for (long long outside : {-1LL, 2LL, 1LL << 40}) EXPECT_EQ(list.PathAt(outside), std::nullopt) << outside;
    EXPECT_EQ(pelm::Playlist().PathAt(0), std::nullopt);
}

// The installed game plays the shipped Music folder and the player's own as
// one list in name order; the player's file of a shipped name replaces it.
TEST(PlaylistFolderTest, TwoFoldersMakeOneListAndTheLaterFolderWinsAName) {
    pelm::test::TempFolder folder;
    const fs::path shipped = folder.Path() / "shipped";
    const fs::path own = folder.Path() / "own";
    fs::create_directories(shipped);
    fs::create_directories(own);
    for (const char* name : {"b.wav", "Same.wav"}) pelm::test::WriteText(shipped / name, "x");
    for (const char* name : {"a.ogg", "Same.wav", "C.mid", ".hidden"}) pelm::test::WriteText(own / name, "x");
    const pelm::Playlist list = pelm::Playlist::FromFolders({shipped, own, folder.Path() / "missing"});
    EXPECT_EQ(list.Names(), (Names{"a.ogg", "b.wav", "C.mid", "Same.wav"}));
    EXPECT_EQ(list.PathAt(0), own / "a.ogg");
    EXPECT_EQ(list.PathAt(1), shipped / "b.wav");
    EXPECT_EQ(list.PathAt(3), own / "Same.wav");
    // A missing player's folder leaves the shipped tracks alone.
    EXPECT_EQ(pelm::Playlist::FromFolders({shipped, folder.Path() / "missing"}).Names(), (Names{"b.wav", "Same.wav"}));
}

}  // namespace
