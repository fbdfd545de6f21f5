/*
 * Builds the form for the two sides of a match from the setup passed in and turns the chosen rows
 * back into a setup. Nothing is written to the caller's setup: the choices stay in the combo
 * boxes, and whoever ran the dialog reads them with Sides after it was accepted. The rows and the
 * values are tied together by their order alone, so the item lists and the conversions at both
 * ends have to change together.
 */
#include "ui/window/match_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelm {
namespace {

// The strengths as the dialog lists them, weakest first.
constexpr std::array<Strength, 3> kStrengths{Strength::Novice, Strength::Amateur, Strength::Master};

}  // namespace

MatchDialog::MatchDialog(const std::array<SideSetup, SideCount>& sides, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MatchDialog"));
    setWindowTitle(tr("Игра вдвоём"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const char* titles[] = {QT_TR_NOOP("Игрок 1"), QT_TR_NOOP("Игрок 2")};
    for (size_t i = 0; i < sides.size(); ++i) {
        auto* box = new QGroupBox(tr(titles[i]), this);
        box->setObjectName(QStringLiteral("side%1").arg(i + 1));
        auto* form = new QFormLayout(box);
        auto* who = new QComboBox(box);
        who->setObjectName(QStringLiteral("side%1Who").arg(i + 1));
        who->addItem(tr("Человек"));
        who->addItem(tr("Компьютер"));
        who->setCurrentIndex(sides[i].computer ? 1 : 0);
        auto* strength = new QComboBox(box);
        strength->setObjectName(QStringLiteral("side%1Strength").arg(i + 1));
        strength->addItem(tr("Новичок"));
        strength->addItem(tr("Любитель"));
        strength->addItem(tr("Мастер"));
        // The row is the strength's place in kStrengths, so the items above must keep that order.
        // A strength not in the table gives 3, and 3 % 3 = 0 selects the first row instead of an
        // index past the end.
        strength->setCurrentIndex(
            static_cast<int>(std::find(kStrengths.begin(), kStrengths.end(), sides[i].strength) - kStrengths.begin()) %
            3);
        // Set by hand for the first showing: the row of who was chosen before the connection below
        // existed.
        strength->setEnabled(sides[i].computer);
        connect(who, &QComboBox::currentIndexChanged, strength,
                [strength](int index) { strength->setEnabled(index == 1); });
        form->addRow(tr("Играет:"), who);
        form->addRow(tr("Сила:"), strength);
        row->addWidget(box);
        who_[i] = who;
        strength_[i] = strength;
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(tr("Начать"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("startButton"));
    start->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// A person's side still carries the strength of its greyed box, so that choice is not lost. The
// clamp turns the -1 of a box without a selection into row 0, which keeps at() from throwing.
std::array<SideSetup, SideCount> MatchDialog::Sides() const {
    std::array<SideSetup, SideCount> sides{};
    for (size_t i = 0; i < sides.size(); ++i) {
        sides[i].computer = who_[i]->currentIndex() == 1;
        sides[i].strength = kStrengths.at(static_cast<size_t>(std::clamp(strength_[i]->currentIndex(), 0, 2)));
    }
    return sides;
}

}  // namespace pelm
