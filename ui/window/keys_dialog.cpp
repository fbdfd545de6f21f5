/*
 * Edits a working copy of the bindings, rows_, through a grid of key cells. A cell's signal
 * reaches Bind or Clear with its action and slot; these alter rows_ or refuse, and on success
 * refill the cells from it and pass the whole table to the callback. The cells hold no binding of
 * their own, so every change to rows_ must be followed by ShowCells.
 */
#include "ui/window/keys_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window/key_capture.h"

namespace pelm {
namespace {

// Key cells per row, in grid columns 1 and 2; the gamepad text's fixed column 3 relies on this
// being 2.
constexpr int kSlots = 2;

QString Shown(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// What the gamepad does for an action, as the README's table says it.
QString PadText(const QList<PadAction>& pad) {
    // Buttons without a text below are skipped; if none is left the cell shows a dash.
    QStringList texts;
    for (const PadAction button : pad) switch (button) {
            case PadAction::Left: texts << KeysDialog::tr("крестовина или стик влево"); break;
            case PadAction::Right: texts << KeysDialog::tr("крестовина или стик вправо"); break;
            case PadAction::Down: texts << KeysDialog::tr("крестовина или стик вниз"); break;
            case PadAction::Rotate: texts << KeysDialog::tr("A или Y"); break;
            case PadAction::Pause: texts << QStringLiteral("Start"); break;
            case PadAction::AimFire: texts << KeysDialog::tr("держать плечевую кнопку"); break;
            default: break;
        }
    return texts.isEmpty() ? QStringLiteral("—") : texts.join(QStringLiteral(", "));
}

}  // namespace

QString ShownName(Action action) {
    switch (action) {
        case Action::MoveLeft: return KeysDialog::tr("Влево");
        case Action::MoveRight: return KeysDialog::tr("Вправо");
        case Action::Rotate: return KeysDialog::tr("Повернуть цвета");
        case Action::StepDown: return KeysDialog::tr("Вниз");
        case Action::TogglePause: return KeysDialog::tr("Пауза");
        case Action::Bomb: return KeysDialog::tr("Бомба");
    }
    return {};
}

// The default bindings settle here, once, which actions get cells. Rows shown later only refill
// these cells, so an action without default keys stays without any.
KeysDialog::KeysDialog(QList<QKeySequence> commandKeys, QWidget* parent)
    : QDialog(parent), rows_(DefaultBindings()), commandKeys_(std::move(commandKeys)) {
    setObjectName(QStringLiteral("KeysDialog"));
    setWindowTitle(tr("Клавиши"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString headers[] = {tr("Действие"), tr("Клавиша"), tr("Вторая клавиша"), tr("Геймпад")};
    for (int column = 0; column < 4; ++column) {
        auto* header = new QLabel(QStringLiteral("<b>%1</b>").arg(headers[column].toHtmlEscaped()), this);
        grid->addWidget(header, 0, column);
    }
    int line = 1;
    for (const Binding& row : rows_) {
        const Action action = row.action;
        const QString name = ShownName(action);
        grid->addWidget(new QLabel(name, this), line, 0);
        if (row.keys.isEmpty()) {
            // The bomb: a click on the ball, no key.
            grid->addWidget(new QLabel(tr("щелчок по шарику"), this), line, 1, 1, kSlots);
        } else {
            for (int slot = 0; slot < kSlots; ++slot) {
                auto* cell = new KeyCapture(this);
                cell->setObjectName(QStringLiteral("Key_%1_%2").arg(QString::fromLatin1(ActionName(action))).arg(slot));
                cell->setAccessibleName(slot == 0 ? tr("%1: клавиша").arg(name) : tr("%1: вторая клавиша").arg(name));
                // In a dialog a push button is auto-default, and Enter could click it; that would
                // start a wait nobody asked for.
                cell->setAutoDefault(false);
                connect(cell, &KeyCapture::KeyPressed, this,
                        [this, action, slot](QKeyCombination key) { Bind(action, slot, key); });
                connect(cell, &KeyCapture::ClearAsked, this, [this, action, slot] { Clear(action, slot); });
                grid->addWidget(cell, line, 1 + slot);
                cells_[{action, slot}] = cell;
            }
        }
        grid->addWidget(new QLabel(PadText(row.pad), this), line, 3);
        ++line;
    }
    layout->addLayout(grid);
    auto* hint = new QLabel(tr("Щёлкните клавишу и нажмите новую; Backspace убирает вторую."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("KeysNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Close, this);
    defaults_ = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults_->setText(tr("По умолчанию"));
    defaults_->setObjectName(QStringLiteral("KeysDefaults"));
    defaults_->setAutoDefault(false);
    connect(defaults_, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    // Qt gives Close the reject role, hence rejected. Changes were already reported, so closing
    // undoes nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowCells();
}

void KeysDialog::ShowBindings(const std::vector<Binding>& rows) {
    rows_ = rows;
    ShowCells();
}

KeyCapture* KeysDialog::Cell(Action action, int slot) const {
    const auto found = cells_.find({action, slot});
    return found == cells_.end() ? nullptr : found->second;
}

// The pointer leads into rows_ and holds only until the table is replaced as a whole.
Binding* KeysDialog::RowOf(Action action) {
    for (Binding& row : rows_)
        if (row.action == action) return &row;
    return nullptr;
}

// A slot past the end of its row's keys shows as empty. ShowKey also ends the wait of a cell still
// waiting.
void KeysDialog::ShowCells() {
    for (const auto& [at, cell] : cells_) {
        const Binding* row = RowOf(at.first);
        cell->ShowKey(row != nullptr && at.second < row->keys.size() ? row->keys[at.second] : QKeySequence());
    }
}

// Gives the cell its key and settles who held it before. With Left on A and Right on B, pressing B
// in Left's first cell leaves Left on B and Right on A. In Left's empty second cell there is
// nothing to trade: Right loses B if it has another key, otherwise the press is refused.
void KeysDialog::Bind(Action action, int slot, QKeyCombination key) {
    const QKeySequence wanted(key);
    Binding* row = RowOf(action);
    if (row == nullptr) return;
    if (commandKeys_.contains(wanted)) {
        note_->setText(tr("%1 — клавиша команды окна, её нельзя назначить.").arg(Shown(wanted)));
        ShowCells();
        return;
    }
    // Read before the loop, which hands this key to the previous holder.
    const QKeySequence old = slot < row->keys.size() ? row->keys[slot] : QKeySequence();
    QString note;
    for (Binding& other : rows_)
        for (qsizetype i = 0; i < other.keys.size(); ++i) {
            // Only the key code is compared, so Ctrl+A clashes with A. The cell itself is skipped,
            // which lets its own key gain or lose a modifier.
            if (other.keys[i][0].key() != key.key() || (&other == row && i == slot)) continue;
            if (&other == row) {
                // The action's other key: the two change places.
                if (old.isEmpty()) {
                    // The empty second cell was given the key the first already has: nothing
                    // changes.
                    ShowCells();
                    return;
                }
                // With keys A, B and B pressed in the first cell, the second takes A here and the
                // first takes B after the loop.
                other.keys[i] = old;
            } else if (!old.isEmpty()) {
                other.keys[i] = old;
                note = tr("%1 была у действия «%2»: теперь у него %3.")
                           .arg(Shown(wanted), ShownName(other.action), Shown(old));
            } else if (other.keys.size() > 1) {
                other.keys.removeAt(i);
                note = tr("%1 больше не у действия «%2».").arg(Shown(wanted), ShownName(other.action));
            } else {
                note_->setText(
                    tr("%1 — единственная клавиша действия «%2».").arg(Shown(wanted), ShownName(other.action)));
                ShowCells();
                return;
            }
            // Leaves this row only; the other rows are still searched. After removeAt the indexes
            // have shifted.
            break;
        }
    // A one-key row has no index 1 yet, so its second key is appended.
    if (slot < row->keys.size())
        row->keys[slot] = wanted;
    else
        row->keys << wanted;
    // Set even when empty, to wipe the message of an earlier press.
    note_->setText(note);
    ShowCells();
    Changed();
}

void KeysDialog::Clear(Action action, int slot) {
    Binding* row = RowOf(action);
    if (row == nullptr || slot >= row->keys.size()) return;
    // No refill needed: the cell went back to showing its key before it asked.
    if (row->keys.size() == 1) {
        note_->setText(tr("У действия остаётся хотя бы одна клавиша."));
        return;
    }
    // Clearing the first of A, B moves B into the first cell.
    row->keys.removeAt(slot);
    note_->clear();
    ShowCells();
    Changed();
}

void KeysDialog::RestoreDefaults() {
    rows_ = DefaultBindings();
    note_->clear();
    ShowCells();
    Changed();
}

// Comes last in each change, once rows_ and the cells agree. Does nothing until OnChanged has set
// a callback.
void KeysDialog::Changed() {
    if (changed_) changed_(rows_);
}

}  // namespace pelm
