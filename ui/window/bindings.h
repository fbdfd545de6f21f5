// The player's controls in one table: which keys, gamepad buttons and mouse
// clicks stand for which of the rules' actions (game/player_action.h). The
// key preview, the gamepad's handler and the playfield's click all look their
// input up here and hand the action to the rules.
//
// The player may change the keys (keys_dialog.h); options.ini keeps them
// by the action's lasting name (ActionName: left, right, rotate, drop, pause)
// as Qt's portable key text (stored_bindings.h). The window's own
// commands (P and Escape for the pause, Ctrl+N, F1, ...) are not player
// actions: they are the menu items' shortcuts (main_window_shortcuts.cpp).
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>

#include <optional>
#include <vector>

#include "game/match.h"
#include "game/player_action.h"
#include "ui/window/pad_action.h"

namespace pelm {

struct Binding {
    Action action;
    QList<QKeySequence> keys;     // at most two, of one key each (with or without modifiers)
    QList<PadAction> pad;         // what the gamepad reads (ui/window/pad_action.h)
    bool playfieldClick = false;  // any mouse button on a cell of the playfield, at that cell
};

// The game's own controls: Left, Right, Up (turn), Down (a quarter row down),
// Pause; the gamepad's D-pad or stick, A or Y, Start; a bomb by a click on
// the ball, or the pad's bomb cursor.
std::vector<Binding> DefaultBindings();
// A person's side of a match ("Игра вдвоём"), one keyboard half each: the
// left side A and D to move, W to turn, S to drop; the right side the
// arrows; and a click on that side's well for a bomb. The pause is the
// match's (P, Pause, Escape), no side's.
std::vector<Binding> MatchSideBindings(Side side);

class Bindings {
public:
    explicit Bindings(std::vector<Binding> rows = DefaultBindings());

    // The action of a key press: a bound key whose modifiers are all held; more
    // do not matter (a held Shift does not stop a move, and the keypad's
    // arrows are arrows). Nullopt for an unbound key.
    std::optional<Action> ForKey(QKeyCombination press) const;
    // The action a gamepad reading stands for; nullopt for one of the window's.
    std::optional<Action> ForPad(PadAction pad) const;
    // The action of a click on the playfield, done at the clicked cell.
    std::optional<Action> ForPlayfieldClick() const;

    const std::vector<Binding>& Rows() const { return rows_; }

private:
    std::vector<Binding> rows_;
};

}  // namespace pelm
