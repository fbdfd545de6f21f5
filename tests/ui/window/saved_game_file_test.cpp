// A saved game handed to the game as a file: what the player is told for
// every kind of file that holds none, and the name of a dropped file taken
// byte for byte.
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "storage/profile_file.h"
#include "ui/window/saved_game_file.h"

namespace pelm::test {
namespace {

namespace fs = std::filesystem;

const std::string SavedGame = "[game]\r\nscores=42\r\n";

// A fresh folder; its helpers are public for the cases' makers.
class SavedGameFileTest : public ::testing::Test {
public:
    std::string File(const std::string& name) const {
        return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    static QString NoGame(const std::string& path, const char* reason) {
        return QStringLiteral("Нет сохранённой игры\n") + ShownPath(path) + QLatin1Char('\n') +
               QString::fromUtf8(reason);
    }

    // Qt's own removal cannot name a file whose name is no UTF-8: these go first.
    ~SavedGameFileTest() override {
        std::error_code ignored;
        fs::remove_all(dir_.path().toStdString(), ignored);
    }

    QTemporaryDir dir_;
};

TEST_F(SavedGameFileTest, EachFileWithoutAGameIsToldWithItsNameAndWhy) {
    const struct {
        const char* what;
        std::function<void(const SavedGameFileTest&)> make;  // makes "f"
        const char* reason;                                  // nullptr: it holds a game
        bool reasonForGameIni;                               // also told so for game.ini, which the player did not name
    } cases[] = {
        {"a saved game", [](const SavedGameFileTest& t) { t.Put("f", SavedGame); }, nullptr, false},
        {"a saved game with a byte-order mark",
         [](const SavedGameFileTest& t) { t.Put("f", "\xEF\xBB\xBF" + SavedGame); }, nullptr, false},
        {"no file", [](const SavedGameFileTest&) {}, "нет такого файла", false},
        {"an empty file", [](const SavedGameFileTest& t) { t.Put("f", ""); }, "в нём нет сохранённой игры", false},
        {"other sections only", [](const SavedGameFileTest& t) { t.Put("f", "[options]\r\nmusic=0\r\n"); },
         "в нём нет сохранённой игры", false},
        {"a binary file",
         [](const SavedGameFileTest& t) {
             std::string bytes;
             for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
             t.Put("f", bytes);
         },
         "в нём нет сохранённой игры", false},
        {"a folder", [](const SavedGameFileTest& t) { fs::create_directory(t.File("f")); }, "не обычный файл", true},
        {"a FIFO", [](const SavedGameFileTest& t) { ASSERT_EQ(mkfifo(t.File("f").c_str(), 0600), 0); },
         "не обычный файл", true},
        {"a link to a device", [](const SavedGameFileTest& t) { fs::create_symlink("/dev/zero", t.File("f")); },
         "не обычный файл", true},
        // A good game at its start, then a gigabyte of nothing (a hole that
        // takes no room on the disk): refused from its size.
        {"a gigabyte",
         [](const SavedGameFileTest& t) {
             t.Put("f", SavedGame);
             fs::resize_file(t.File("f"), uintmax_t{1} << 30);
         },
         "слишком большой файл", true},
        {"one byte over the bound",
         [](const SavedGameFileTest& t) {
             t.Put("f", SavedGame);
             fs::resize_file(t.File("f"), MaxProfileFileSize + 1);
         },
         "слишком большой файл", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::remove_all(File("f"), ignored);
        c.make(*this);
        for (const bool named : {true, false}) {
            SCOPED_TRACE(named ? "named by the player" : "game.ini");
            const SavedGameFile file = ReadSavedGameFile(File("f"), named);
            if (c.reason == nullptr) {
                ASSERT_TRUE(file.bytes.has_value());
                EXPECT_TRUE(file.bytes->ends_with(SavedGame));
                EXPECT_TRUE(file.message.isEmpty());
                continue;
            }
            EXPECT_FALSE(file.bytes.has_value());
            EXPECT_EQ(file.message, named || c.reasonForGameIni ? NoGame(File("f"), c.reason)
                                                                : QStringLiteral("Нет сохранённой игры"));
        }
    }
}

// Root reads every file: the game is run by an ordinary user, and so is this
// check, in a child process.
TEST_F(SavedGameFileTest, AFileThePlayerMayNotReadSaysPermissionDenied) {
    GTEST_FLAG_SET(death_test_style, "fast");
    Put("f", SavedGame);
    fs::permissions(File("f"), fs::perms::owner_write);
    fs::permissions(dir_.path().toStdString(), fs::perms::all);
    const QString expected = NoGame(File("f"), "нет доступа");
    EXPECT_EXIT(
        {
            constexpr uid_t Nobody = 65534;
            if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) std::_Exit(3);
            const SavedGameFile file = ReadSavedGameFile(File("f"), true);
            std::_Exit(!file.bytes && file.message == expected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "1: another message, 3: could not leave root";
}

// A name that is no UTF-8 (here the byte 0xFF) is the file's name all the
// same: its game loads, and a message shows the name as well as it can.
TEST_F(SavedGameFileTest, ANameThatIsNoUtf8IsTakenAsTheSystemGivesIt) {
    Put("\xFF.ini", SavedGame);
    const SavedGameFile file = ReadSavedGameFile(File("\xFF.ini"), true);
    ASSERT_TRUE(file.bytes.has_value());
    EXPECT_EQ(*file.bytes, SavedGame);
    const SavedGameFile missing = ReadSavedGameFile(File("\xFE.ini"), true);
    EXPECT_EQ(missing.message,
              QStringLiteral("Нет сохранённой игры\n") + dir_.path() + QStringLiteral("/\uFFFD.ini\nнет такого файла"));
}

TEST(LocalFilePath, TheAddressGivesTheNameByteForByte) {
    const struct {
        QUrl url;
        std::string path;
    } cases[] = {
        {QUrl::fromLocalFile(QStringLiteral("/tmp/my game.ini")), "/tmp/my game.ini"},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/Шарики.ini")),
         "/tmp/\xD0\xA8\xD0\xB0\xD1\x80\xD0\xB8\xD0\xBA\xD0\xB8.ini"},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/100%.ini")), "/tmp/100%.ini"},
        {QUrl::fromEncoded("file:///tmp/a%FFb%20c.ini"),
         "/tmp/a\xFF"
         "b c.ini"},
        {QUrl::fromEncoded("file://server/share/g.ini"), "//server/share/g.ini"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalFilePath(c.url), c.path) << c.url.toString().toStdString();
}

}  // namespace
}  // namespace pelm::test
