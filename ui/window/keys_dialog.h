// "Клавиши": the player's keys, one row an action (move left, right, turn,
// drop, pause), each with two key cells and the gamepad's button; the bomb's
// row names its click and button. Click a cell and press a key to bind it. A
// key another action holds is swapped: that action takes the cell's old key
// (the key cannot leave an action with none, and a key of one of the window's
// commands, such as P or Ctrl+N, is refused); the line under the table says
// what happened. Backspace clears a second key. "По умолчанию" brings back
// the game's keys. Every change is reported at once; the window applies and
// stores it.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "ui/window/bindings.h"

class QLabel;
class QPushButton;

namespace pelm {

class KeyCapture;

class KeysDialog : public QDialog {
    Q_OBJECT

public:
    // `commandKeys`: the window's own shortcuts, which no action may take.
    KeysDialog(QList<QKeySequence> commandKeys, QWidget* parent);

    // Shows the table without reporting it as a change.
    void ShowBindings(const std::vector<Binding>& rows);
    void OnChanged(std::function<void(const std::vector<Binding>&)> changed) { changed_ = std::move(changed); }

    // The cell of an action's first (0) or second (1) key; null for an action without keys.
    KeyCapture* Cell(Action action, int slot) const;
    QPushButton* DefaultsButton() const { return defaults_; }
    QLabel* Note() const { return note_; }

private:
    void Bind(Action action, int slot, QKeyCombination key);
    void Clear(Action action, int slot);
    void RestoreDefaults();
    Binding* RowOf(Action action);
    void ShowCells();
    void Changed();

    std::vector<Binding> rows_;
    std::map<std::pair<Action, int>, KeyCapture*> cells_;
    QList<QKeySequence> commandKeys_;
    QPushButton* defaults_ = nullptr;
    QLabel* note_ = nullptr;
    std::function<void(const std::vector<Binding>&)> changed_;
};

// An action's name as the dialog shows it ("Влево", ...).
QString ShownName(Action action);

}  // namespace pelm
