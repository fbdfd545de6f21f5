// The controls table: every default key, gamepad reading and the playfield
// click reach their action, nothing else reaches one, and each row can be
// stored by its action's name with its keys as Qt's portable text.
#include <QKeySequence>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/window/bindings.h"

namespace pelm::test {
namespace {

TEST(Bindings, TheDefaultsAreTheGamesKeysByActionName) {
    const struct {
        const char* name;
        const char* keys;  // portable text
    } expected[] = {
        {"left", "Left"}, {"right", "Right"}, {"rotate", "Up"}, {"drop", "Down"}, {"pause", "Pause"}, {"bomb", ""},
    };
    const std::vector<Binding> rows = DefaultBindings();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(ActionName(rows[i].action), expected[i].name);
        const QString text = QKeySequence::listToString(rows[i].keys, QKeySequence::PortableText);
        EXPECT_EQ(text, QString::fromLatin1(expected[i].keys));
        // What [keys] will hold reads back as the same keys.
        for (const QKeySequence& key : rows[i].keys)
            EXPECT_EQ(QKeySequence::fromString(key.toString(QKeySequence::PortableText), QKeySequence::PortableText),
                      key);
    }
}

TEST(Bindings, EveryDefaultBindingReachesItsAction) {
    const Bindings bindings;
    for (const Binding& row : DefaultBindings()) {
        SCOPED_TRACE(std::string(ActionName(row.action)));
        for (const QKeySequence& key : row.keys) {
            // Also with more held: a Shift or Ctrl does not stop a move, keypad arrows are arrows.
            for (const Qt::KeyboardModifiers held :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)})
                EXPECT_EQ(bindings.ForKey(QKeyCombination(held, key[0].key())), row.action)
                    << key.toString().toStdString();
        }
        for (const PadAction pad : row.pad) EXPECT_EQ(bindings.ForPad(pad), row.action);
    }
    EXPECT_EQ(bindings.ForPlayfieldClick(), Action::Bomb);
}

TEST(Bindings, UnboundKeysAndPadReadingsReachNone) {
    const Bindings bindings;
    // P and Escape pause through the window's pause command, which the name field may take.
    for (const Qt::Key key :
         {Qt::Key_P, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A, Qt::Key_0, Qt::Key_F1,
          Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Menu, Qt::Key_VolumeUp, Qt::Key_unknown})
        EXPECT_EQ(bindings.ForKey(key), std::nullopt) << key;
    // The window's own readings: the menu, the bomb cursor's moves, a pad unplugged.
    for (const PadAction pad :
         {PadAction::Up, PadAction::Cancel, PadAction::Menu, PadAction::AimShow, PadAction::AimLeft,
          PadAction::AimRight, PadAction::AimUp, PadAction::AimDown, PadAction::Disconnected})
        EXPECT_EQ(bindings.ForPad(pad), std::nullopt) << static_cast<int>(pad);
}

// A table the player changed: a key bound with a modifier needs it held,
// and an action left without a key, pad or click has none.
TEST(Bindings, AKeyBoundWithAModifierNeedsIt) {
    const Bindings bindings({{Action::MoveLeft, {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::Key_J)}, {}},
                             {Action::Bomb, {}, {}}});
    EXPECT_EQ(bindings.ForKey(Qt::Key_A), std::nullopt);
    EXPECT_EQ(bindings.ForKey(Qt::CTRL | Qt::Key_A), Action::MoveLeft);
    EXPECT_EQ(bindings.ForKey(Qt::CTRL | Qt::SHIFT | Qt::Key_A), Action::MoveLeft);
    EXPECT_EQ(bindings.ForKey(Qt::Key_J), Action::MoveLeft);
    EXPECT_EQ(bindings.ForKey(Qt::Key_Left), std::nullopt);
    EXPECT_EQ(bindings.ForPad(PadAction::Left), std::nullopt);
    EXPECT_EQ(bindings.ForPlayfieldClick(), std::nullopt);
}

}  // namespace
}  // namespace pelm::test
