// The window sees every key before the focused control does (Pause must work
// while the name field has the focus), and the control still gets the key;
// the bound keys become the player's actions, a command's key its command.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/bindings.h"
#include "ui/window/key_preview.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

TEST(KeyPreview, SeesEachKeyOnceBeforeTheFocusedFieldWhichStillGetsIt) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    field->setText(QStringLiteral("ab"));
    const Bindings bindings;
    std::vector<PlayerAction> seen;
    int cursorWhenSeen = -1;
    KeyPreview preview(&window, bindings, [&](const PlayerAction& action) {
        seen.push_back(action);
        cursorWhenSeen = field->cursorPosition();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    field->setCursorPosition(2);

    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    EXPECT_EQ(seen, std::vector<PlayerAction>{{Action::MoveLeft}});
    EXPECT_EQ(cursorWhenSeen, 2);  // the window saw it first
    EXPECT_EQ(field->cursorPosition(), 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_Q);  // no action: only the field's
    EXPECT_EQ(seen.size(), 1U);
    EXPECT_EQ(field->text(), QStringLiteral("aqb"));

    // A held key: every auto-repeat counts.
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window.windowHandle(), &repeat);
    }
    EXPECT_EQ(seen, (std::vector<PlayerAction>{{Action::StepDown}, {Action::StepDown}, {Action::StepDown}}));
}

// A command's key triggers it once, is not handed on, and leaves the field
// it is left to alone; the player's actions reach the game all the same.
TEST(KeyPreview, ACommandsKeyTriggersItOnceExceptInItsField) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    const Bindings bindings;
    std::vector<PlayerAction> seen;
    KeyPreview preview(&window, bindings, [&](const PlayerAction& action) { seen.push_back(action); });
    QAction command;
    command.setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_Left)});
    QSignalSpy triggered(&command, &QAction::triggered);
    preview.AddCommand(&command);
    preview.LeaveKeysTo(field);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    other->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_P);
    QTest::keyClick(window.windowHandle(), Qt::Key_Left, Qt::ControlModifier);
    QTest::simulateEvent(window.windowHandle(), true, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
    EXPECT_EQ(triggered.count(), 2) << "once a press, never for a held key's repeat";
    EXPECT_TRUE(other->text().isEmpty()) << "not handed on";
    EXPECT_TRUE(seen.empty()) << "Ctrl+Left is the command's, not a move";

    field->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_P);
    QTest::keyClick(window.windowHandle(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_EQ(field->text(), QStringLiteral("p"));
    EXPECT_EQ(seen, std::vector<PlayerAction>{{Action::MoveLeft}});
}

TEST_F(MainWindowTest, KeysReachTheGameWhileTheNameFieldHasTheFocus) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnShowRecords();  // records on demand: the game stops, the name field gets the focus
    NameField* name = window.RecordsScreen().Name();
    ASSERT_EQ(window.focusWidget(), name);
    ASSERT_FALSE(window.MainTimer().Enabled());
    name->setCursorPosition(static_cast<int>(name->text().size()));
    const int cursorBefore = static_cast<int>(name->cursorPosition());
    const int columnBefore = window.Rules().State().PieceX;

    // Pause reaches the game: the red lamp; the game stays stopped behind the panel.
    QTest::keyClick(window.windowHandle(), Qt::Key_Pause);
    EXPECT_TRUE(window.Rules().State().Paused);
    EXPECT_FALSE(window.MainTimer().Enabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);  // moves the text cursor; the column waits

    EXPECT_EQ(window.Rules().State().PieceX, columnBefore);
    EXPECT_EQ(name->cursorPosition(), cursorBefore - 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_X);
    EXPECT_TRUE(name->text().contains(QLatin1Char('x')));

    // Back to the game: it stays paused until Pause again.
    window.OnNameConfirmed();
    EXPECT_FALSE(window.MainTimer().Enabled());
    QTest::keyClick(window.windowHandle(), Qt::Key_Pause);
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(window.Rules().State().Paused);
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    EXPECT_EQ(window.Rules().State().PieceX, columnBefore - 1);
}

}  // namespace
}  // namespace pelm::test
