// The window sees every key before the focused control does (Pause must work
// while the name field has the focus), and the control still gets the key;
// the game keys become the player's actions.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/key_preview.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

TEST(ActionForKey, EveryGameKeyHasItsActionAndNoOtherKeyHasOne) {
    const struct {
        int qtKey;
        std::optional<Action> action;
    } cases[] = {
        {Qt::Key_Left, Action::MoveLeft},
        {Qt::Key_Right, Action::MoveRight},
        {Qt::Key_Up, Action::Rotate},
        {Qt::Key_Down, Action::StepDown},
        {Qt::Key_Pause, Action::TogglePause},
        // P and Escape pause through the window's shortcuts, which the name field may take.
        {Qt::Key_P, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_A, {}},
        {Qt::Key_0, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Menu, {}},
        {Qt::Key_VolumeUp, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        const std::optional<PlayerAction> action = ActionForKey(c.qtKey);
        ASSERT_EQ(action.has_value(), c.action.has_value()) << c.qtKey;
        if (action) {
            EXPECT_EQ(*action, PlayerAction{*c.action}) << c.qtKey;
        }
    }
}

TEST(KeyPreview, SeesEachKeyOnceBeforeTheFocusedFieldWhichStillGetsIt) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    std::vector<int> seen;
    QString fieldTextWhenSeen;
    KeyPreview preview(&window, [&](int key) {
        seen.push_back(key);
        fieldTextWhenSeen = field->text();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();

    QTest::keyClick(window.windowHandle(), Qt::Key_Q);
    EXPECT_EQ(seen, std::vector<int>{Qt::Key_Q});
    EXPECT_TRUE(fieldTextWhenSeen.isEmpty());  // the window saw it first
    EXPECT_EQ(field->text(), QStringLiteral("q"));

    // A held key: every auto-repeat counts.
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window.windowHandle(), &repeat);
    }
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}));
}

TEST_F(MainWindowTest, KeysReachTheGameWhileTheNameFieldHasTheFocus) {
    MainWindow& window = MakeWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnShowRecords();  // records on demand: the game stops, the name field gets the focus
    NameField* name = window.Screen().recordsPanel->Name();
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
