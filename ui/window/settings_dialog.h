// The settings dialog ("Настройки..."): a row for every option the table
// (storage/option_table.h) shows in it, in the table's order, then the
// connected gamepad's name, and a "Клавиши..." button that opens the keys
// dialog (keys_dialog.h). It only shows the options; the window applies
// and stores each change as it is made.
#pragma once

#include <QDialog>

#include <functional>
#include <map>

#include "storage/option_store.h"
#include "ui/window/language.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace pelm {

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent);

    // Shows an option's value without reporting it as a change.
    void ShowOption(Option option, const OptionValue& value);
    // Called as the player changes an option: a box ticked, an item chosen,
    // a slider come to rest (not at every step of a drag).
    void OnOptionChosen(std::function<void(Option, const OptionValue&)> chosen) { chosen_ = std::move(chosen); }

    // The box of an option the dialog shows as one; null otherwise.
    QCheckBox* CheckBox(Option option) const;
    QSlider* Slider(Option option) const;
    QComboBox* ComboBox(Option option) const;

    // The connected pad's name; empty when there is none.
    void ShowPad(const QString& name);
    QLabel* PadName() const { return padName_; }

    // Called when the player asks for the keys dialog.
    void OnKeysAsked(std::function<void()> asked) { keysAsked_ = std::move(asked); }
    QPushButton* KeysButton() const { return keysButton_; }

private:
    void AddRow(QFormLayout* form, const OptionRow& row);
    // A combo box's items; the ball looks and the skins in the order of
    // kBallLooks and kSkins, the languages in that of languages_.
    QStringList ItemsOf(const OptionRow& row) const;
    // The word the language's item `item` stores: "" for the desktop's.
    std::string WordOf(int item) const;
    void Choose(Option option, const OptionValue& value);
    // A box whose switch is off cannot be used; its caption greys with it.
    void UpdateUsable();

    QList<Language> languages_;  // the languages the game speaks, after "Как в системе"
    std::map<Option, QWidget*> boxes_;
    std::map<Option, QWidget*> captions_;
    QLabel* padName_ = nullptr;
    QPushButton* keysButton_ = nullptr;
    std::function<void()> keysAsked_;
    std::function<void(Option, const OptionValue&)> chosen_;
};

}  // namespace pelm
