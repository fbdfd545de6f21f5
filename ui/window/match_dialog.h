// "Игра вдвоём": who plays each side of a match. For "Игрок 1" (the left
// well) and "Игрок 2" (the right one): a person ("Человек") or the computer
// ("Компьютер") and its strength ("Новичок", "Любитель", "Мастер"); "Начать"
// starts the match, "Отмена" leaves the single game as it was.
#pragma once

#include <QDialog>

#include <array>

#include "game/match.h"

class QComboBox;

namespace pelm {

class MatchDialog : public QDialog {
    Q_OBJECT

public:
    // Shows `sides` as chosen (the last match's, or a person against the computer).
    MatchDialog(const std::array<SideSetup, SideCount>& sides, QWidget* parent);

    std::array<SideSetup, SideCount> Sides() const;

    // Each side's choices: "side1Who" and "side1Strength" for the left side,
    // "side2..." for the right one.
    QComboBox* Who(Side side) const { return who_[static_cast<size_t>(side)]; }
    QComboBox* StrengthBox(Side side) const { return strength_[static_cast<size_t>(side)]; }

private:
    std::array<QComboBox*, SideCount> who_{};
    std::array<QComboBox*, SideCount> strength_{};
};

}  // namespace pelm
