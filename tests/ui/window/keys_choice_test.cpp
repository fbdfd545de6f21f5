// The player's keys, driven through the keys dialog the settings dialog opens
// and through options.ini: a rebound key moves the column and the old one no
// longer does, the choice survives a restart, a key another action holds is
// swapped, a window command's key is refused, "По умолчанию" brings the
// game's keys back, and a [keys] value that is no key reads as the default.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

#include "media/options.h"
#include "storage/profile_file.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/key_capture.h"
#include "ui/window/keys_dialog.h"
#include "ui/window/popup_menus.h"
#include "ui/window/settings_dialog.h"
#include "ui/window/stored_bindings.h"

namespace pelm::test {
namespace {

class KeysChoiceTest : public MainWindowTest {
protected:
    // The keys dialog, opened by the settings dialog's "Клавиши..." button.
    static KeysDialog& OpenKeys(MainWindow& window) {
        window.Menus().settings->trigger();
        auto* settings = static_cast<SettingsDialog*>(window.SettingsWindow());
        EXPECT_NE(settings, nullptr);
        QTest::mouseClick(settings->KeysButton(), Qt::LeftButton);
        auto* keys = static_cast<KeysDialog*>(window.KeysWindow());
        EXPECT_TRUE(keys != nullptr && keys->isVisible());
        return *keys;
    }
    // Clicks the cell and presses the key, as a player does.
    static void Rebind(KeysDialog& dialog, Action action, int slot, Qt::Key key,
                       Qt::KeyboardModifiers held = Qt::NoModifier) {
        KeyCapture* cell = dialog.Cell(action, slot);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_TRUE(cell->Waiting());
        QTest::keyClick(cell, key, held);
        EXPECT_FALSE(cell->Waiting());
    }
    // Closes the dialogs and lets the game run again.
    static void BackToTheGame(MainWindow& window) {
        window.KeysWindow()->close();
        window.SettingsWindow()->close();
        if (window.Rules().State().Paused) window.OnPauseButton();
        ASSERT_FALSE(window.Rules().State().Paused);
    }
    // How far one press of `key` at the main window moves the column.
    static int Moves(MainWindow& window, Qt::Key key) {
        const int before = window.Rules().State().PieceX;
        QTest::keyClick(window.windowHandle(), key);
        return window.Rules().State().PieceX - before;
    }
    QString Keys(const std::vector<Binding>& rows, Action action) const {
        for (const Binding& row : rows)
            if (row.action == action) return KeysText(row.keys);
        return QStringLiteral("?");
    }
    std::string Stored(std::string_view name) const {
        return ProfileFile((Dir() + QStringLiteral("options.ini")).toStdString()).ReadString("keys", name, "(none)");
    }
};

TEST_F(KeysChoiceTest, AReboundKeyMovesTheColumnTheOldOneNoLongerAndItSurvivesARestart) {
    {
        MainWindow& window = ShownWindow();
        KeysDialog& dialog = OpenKeys(window);
        EXPECT_EQ(dialog.Cell(Action::MoveLeft, 0)->text(), QStringLiteral("Left"));
        Rebind(dialog, Action::MoveLeft, 0, Qt::Key_J);
        Rebind(dialog, Action::MoveLeft, 1, Qt::Key_A);
        EXPECT_EQ(dialog.Cell(Action::MoveLeft, 0)->text(), QStringLiteral("J"));
        EXPECT_EQ(Stored("left"), "J, A");
        BackToTheGame(window);
        EXPECT_EQ(Moves(window, Qt::Key_Left), 0);
        EXPECT_EQ(Moves(window, Qt::Key_J), -1);
        EXPECT_EQ(Moves(window, Qt::Key_A), -1);
        EXPECT_EQ(Moves(window, Qt::Key_Right), 1);
        window_.reset();
    }
    // A new window on the same folder reads them back.
    MainWindow& window = ShownWindow();
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::MoveLeft), QStringLiteral("J, A"));
    EXPECT_EQ(Moves(window, Qt::Key_J), -1);
    EXPECT_EQ(Moves(window, Qt::Key_Left), 0);
    KeysDialog& dialog = OpenKeys(window);
    EXPECT_EQ(dialog.Cell(Action::MoveLeft, 1)->text(), QStringLiteral("A"));
}

TEST_F(KeysChoiceTest, AKeyAnotherActionHoldsIsSwappedAWindowCommandsKeyRefused) {
    MainWindow& window = ShownWindow();
    KeysDialog& dialog = OpenKeys(window);
    // Up is the turn's: the turn takes Left, the key it gave up.
    Rebind(dialog, Action::MoveLeft, 0, Qt::Key_Up);
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::MoveLeft), QStringLiteral("Up"));
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::Rotate), QStringLiteral("Left"));
    EXPECT_EQ(dialog.Cell(Action::Rotate, 0)->text(), QStringLiteral("Left"));
    EXPECT_TRUE(dialog.Note()->text().contains(QStringLiteral("Повернуть цвета")))
        << dialog.Note()->text().toStdString();
    EXPECT_EQ(Stored("left"), "Up");
    EXPECT_EQ(Stored("rotate"), "Left");
    // A second key taken from an action with two keys leaves it its other one;
    // from an action with one it is refused.
    Rebind(dialog, Action::StepDown, 1, Qt::Key_S);
    Rebind(dialog, Action::MoveRight, 1, Qt::Key_S);
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::StepDown), QStringLiteral("Down"));
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::MoveRight), QStringLiteral("Right, S"));
    Rebind(dialog, Action::StepDown, 1, Qt::Key_Pause);
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::StepDown), QStringLiteral("Down"));
    EXPECT_EQ(Keys(window.Controls().Rows(), Action::TogglePause), QStringLiteral("Pause"));
    // The window's commands keep their keys: P pauses, Ctrl+N starts a game.
    for (const auto& [key, held] : {std::pair{Qt::Key_P, Qt::NoModifier}, std::pair{Qt::Key_N, Qt::ControlModifier},
                                    std::pair{Qt::Key_Escape, Qt::ShiftModifier}}) {
        SCOPED_TRACE(key);
        Rebind(dialog, Action::Rotate, 0, key, held);
        EXPECT_EQ(Keys(window.Controls().Rows(), Action::Rotate), QStringLiteral("Left"));
        EXPECT_EQ(dialog.Cell(Action::Rotate, 0)->text(), QStringLiteral("Left"));
    }
    EXPECT_EQ(Stored("rotate"), "Left");
    BackToTheGame(window);
    EXPECT_EQ(Moves(window, Qt::Key_Up), -1);
    const int turned = window.Rules().State().PieceX;
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);  // turns now: the column stays
    EXPECT_EQ(window.Rules().State().PieceX, turned);
}

TEST_F(KeysChoiceTest, DefaultsRestoreTheGamesKeys) {
    MainWindow& window = ShownWindow();
    KeysDialog& dialog = OpenKeys(window);
    Rebind(dialog, Action::MoveLeft, 0, Qt::Key_Right);
    Rebind(dialog, Action::TogglePause, 1, Qt::Key_Space);
    ASSERT_EQ(Stored("left"), "Right");
    QTest::mouseClick(dialog.DefaultsButton(), Qt::LeftButton);
    for (const Binding& row : DefaultBindings()) {
        SCOPED_TRACE(std::string(ActionName(row.action)));
        EXPECT_EQ(Keys(window.Controls().Rows(), row.action), KeysText(row.keys));
        if (row.keys.isEmpty()) continue;
        EXPECT_EQ(Stored(ActionName(row.action)), KeysText(row.keys).toStdString());
        EXPECT_EQ(dialog.Cell(row.action, 0)->text(), row.keys[0].toString());
        EXPECT_EQ(dialog.Cell(row.action, 1)->text(), QStringLiteral("—"));
    }
    BackToTheGame(window);
    EXPECT_EQ(Moves(window, Qt::Key_Left), -1);
}

// What a hand-edited [keys] reads as: a value that is no key, too many keys,
// a key twice or one an earlier action holds is the action's default.
TEST(StoredKeys, AValueThatIsNoKeysReadsAsTheDefault) {
    const struct {
        const char* stored;
        const char* left;
        const char* rotate;
    } cases[] = {
        {"", "Left", "Up"},
        {"left=J, A\r\nrotate=Space\r\n", "J, A", "Space"},
        {"left=,, Ctrl+Left\r\n", ",, Ctrl+Left", "Up"},
        {"left=garbage\r\nrotate=\r\n", "Left", "Up"},
        {"left=A, B, C\r\nrotate=Shift+\r\n", "Left", "Up"},
        {"left=A, A\r\nrotate=Left\r\n", "Left", "Up"},  // rotate's Left is left's again
        {"left=Up\r\nrotate=Up\r\n", "Up", "Up"},        // rotate's default Up stays: left took it first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const ProfileFile file = ProfileFile::FromBytes("[options]\r\nsound=1\r\n[keys]\r\n" + std::string(c.stored));
        const std::vector<Binding> rows = ReadBindings(file);
        ASSERT_EQ(rows.size(), DefaultBindings().size());
        EXPECT_EQ(KeysText(rows[0].keys), QString::fromLatin1(c.left));
        EXPECT_EQ(KeysText(rows[2].keys), QString::fromLatin1(c.rotate));
        EXPECT_EQ(KeysText(rows[1].keys), QStringLiteral("Right"));
    }
}

TEST_F(KeysChoiceTest, AGarbageValueInOptionsIniPlaysWithTheDefaultKey) {
    WriteFile(Dir() + QStringLiteral("options.ini"), "[options]\r\nsound=0\r\n[keys]\r\nleft=\xff??\r\nright=D\r\n");
    MainWindow& window = ShownWindow();
    EXPECT_EQ(Moves(window, Qt::Key_Left), -1);
    EXPECT_EQ(Moves(window, Qt::Key_D), 1);
    EXPECT_EQ(Moves(window, Qt::Key_Right), 0);
    // The present options stay as they were.
    EXPECT_FALSE(window.Options().Store().Get<bool>(Option::Sound));
}

}  // namespace
}  // namespace pelm::test
