/*
 * Builds the tables of controls and looks up an action by key press, gamepad reading or playfield
 * click. Each lookup walks the rows in table order and returns the first that fits, so the order
 * decides when two rows share an input. An input that fits no row gives nullopt.
 */
#include "ui/window/bindings.h"

#include <utility>

namespace pelm {

std::vector<Binding> DefaultBindings() {
    return {
        {Action::MoveLeft, {QKeySequence(Qt::Key_Left)}, {PadAction::Left}},
        {Action::MoveRight, {QKeySequence(Qt::Key_Right)}, {PadAction::Right}},
        {Action::Rotate, {QKeySequence(Qt::Key_Up)}, {PadAction::Rotate}},
        {Action::StepDown, {QKeySequence(Qt::Key_Down)}, {PadAction::Down}},
        {Action::TogglePause, {QKeySequence(Qt::Key_Pause)}, {PadAction::Pause}},
        {Action::Bomb, {}, {PadAction::AimFire}, true},
    };
}

// The pad lists and the bomb's keys stay empty, so with this table ForPad finds nothing and a bomb
// comes only through ForPlayfieldClick.
std::vector<Binding> MatchSideBindings(Side side) {
    const bool left = side == Side::Left;
    return {
        {Action::MoveLeft, {QKeySequence(left ? Qt::Key_A : Qt::Key_Left)}, {}},
        {Action::MoveRight, {QKeySequence(left ? Qt::Key_D : Qt::Key_Right)}, {}},
        {Action::Rotate, {QKeySequence(left ? Qt::Key_W : Qt::Key_Up)}, {}},
        {Action::StepDown, {QKeySequence(left ? Qt::Key_S : Qt::Key_Down)}, {}},
        {Action::Bomb, {}, {}, true},
    };
}

Bindings::Bindings(std::vector<Binding> rows) : rows_(std::move(rows)) {}

std::optional<Action> Bindings::ForKey(QKeyCombination press) const {
    for (const Binding& row : rows_)
        for (const QKeySequence& key : row.keys) {
            if (key.isEmpty()) continue;
            const QKeyCombination bound = key[0];
            // Bound Left accepts Shift+Left, since Shift & 0 is 0; bound Ctrl+Left refuses plain
            // Left, since 0 is not Ctrl. A plain key therefore hides a later row's Ctrl form of
            // it.
            if (bound.key() == press.key() &&
                (press.keyboardModifiers() & bound.keyboardModifiers()) == bound.keyboardModifiers())
                return row.action;
        }
    return std::nullopt;
}

std::optional<Action> Bindings::ForPad(PadAction pad) const {
    for (const Binding& row : rows_)
        if (row.pad.contains(pad)) return row.action;
    return std::nullopt;
}

std::optional<Action> Bindings::ForPlayfieldClick() const {
    for (const Binding& row : rows_)
        if (row.playfieldClick) return row.action;
    return std::nullopt;
}

}  // namespace pelm
