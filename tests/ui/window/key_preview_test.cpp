// The window sees every key before the focused control does (Pause must work
// while the name field has the focus), and the control still gets the key.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/key_preview.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

TEST(VirtualKeyCode, GivesTheGamesKeyCodes) {
    const struct {
        int qtKey;
        uint16_t code;
    } cases[] = {
        {Qt::Key_Pause, 19},  {Qt::Key_Left, 37},  {Qt::Key_Up, 38},  {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_A, 65},   {Qt::Key_Z, 90},       {Qt::Key_0, 48},
        {Qt::Key_F1, 112},    {Qt::Key_Space, 32}, {Qt::Key_Menu, 0}, {Qt::Key_VolumeUp, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyCode(c.qtKey), c.code) << c.qtKey;
}

TEST(KeyPreview, SeesEachKeyOnceBeforeTheFocusedFieldWhichStillGetsIt) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    std::vector<uint16_t> seen;
    QString fieldTextWhenSeen;
    KeyPreview preview(&window, [&](uint16_t key) {
        seen.push_back(key);
        fieldTextWhenSeen = field->text();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();

    QTest::keyClick(window.windowHandle(), Qt::Key_Q);
    EXPECT_EQ(seen, std::vector<uint16_t>{81});
    EXPECT_TRUE(fieldTextWhenSeen.isEmpty());  // the window saw it first
    EXPECT_EQ(field->text(), QStringLiteral("q"));

    // A held key: every auto-repeat counts.
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window.windowHandle(), &repeat);
    }
    EXPECT_EQ(seen, (std::vector<uint16_t>{40, 40, 40}));
}

TEST_F(MainWindowTest, KeysReachTheGameWhileTheNameFieldHasTheFocus) {
    MainWindow& form = MakeForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnShowRecords();  // records on demand: the game stops, the name field gets the focus
    NameField* name = form.Screen().recordsPanel->Name();
    ASSERT_EQ(form.focusWidget(), name);
    ASSERT_FALSE(form.MainTimer().Enabled());
    name->setCursorPosition(static_cast<int>(name->text().size()));
    const int cursorBefore = static_cast<int>(name->cursorPosition());
    const int columnBefore = form.Rules().State().PieceX;

    QTest::keyClick(form.windowHandle(), Qt::Key_Pause);  // resumes the game
    EXPECT_TRUE(form.MainTimer().Enabled());
    QTest::keyClick(form.windowHandle(), Qt::Key_Left);  // moves the column and the text cursor

    EXPECT_EQ(form.Rules().State().PieceX, columnBefore - 1);
    EXPECT_EQ(name->cursorPosition(), cursorBefore - 1);
    QTest::keyClick(form.windowHandle(), Qt::Key_X);
    EXPECT_TRUE(name->text().contains(QLatin1Char('x')));
}

}  // namespace
}  // namespace pelm::test
