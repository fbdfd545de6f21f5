/*
 * Builds the options form from kOptionTable and carries values both ways between its boxes and the
 * window. The constructor makes a box for each shown row and files it in boxes_ under its option,
 * with a caption, if it has one, in captions_; showing, greying and the typed getters look boxes
 * up there. A player's change runs from the box's signal through Choose to chosen_, while
 * ShowOption sets a box with its signals blocked, so a value coming in is not reported back.
 * Either way UpdateUsable follows a switch's change and enables or greys the boxes that depend on
 * it.
 */
#include "ui/window/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/window/language.h"
#include "ui/window/look_names.h"

namespace pelm {
namespace {

constexpr int kSliderSteps = 8;  // Page Up / Page Down: an eighth of the range
constexpr int kSliderMinimumWidth = 180;

// The table's texts in this dialog's context; a text the translation does
// not list stays as written.
QString Translated(const char* text) {
    return QCoreApplication::translate(SettingsDialog::staticMetaObject.className(), text);
}

}  // namespace

// languages_ is filled before the body runs, because AddRow reads it through ItemsOf to fill the
// language box.
SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent), languages_(AvailableLanguages()) {
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Настройки"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const OptionRow& row : kOptionTable)
        if (row.shows != OptionShows::Nowhere) AddRow(form, row);
    padName_ = new QLabel(this);
    padName_->setObjectName(QStringLiteral("PadName"));
    padName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowPad({});
    form->addRow(tr("Геймпад:"), padName_);
    // Runs after the loop, not inside AddRow: a row's switch may stand later in the table, and a
    // switch with no box yet would count as on.
    UpdateUsable();
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The keys have a dialog of their own: a table wider than this form.
    keysButton_ = buttons->addButton(tr("Клавиши..."), QDialogButtonBox::ActionRole);
    keysButton_->setObjectName(QStringLiteral("KeysButton"));
    // A push button in a dialog is auto-default, so Enter could press it; turned off, it opens the
    // keys dialog only when pressed itself.
    keysButton_->setAutoDefault(false);
    connect(keysButton_, &QPushButton::clicked, this, [this] {
        if (keysAsked_) keysAsked_();
    });
    layout->addWidget(buttons);
}

void SettingsDialog::AddRow(QFormLayout* form, const OptionRow& row) {
    const QString label = Translated(row.label);
    const Option option = row.option;
    QWidget* box = nullptr;
    switch (row.shows) {
        case OptionShows::CheckBox: {
            auto* check = new QCheckBox(label, this);
            connect(check, &QCheckBox::toggled, this, [this, option](bool on) {
                // The dependent boxes are brought up to date first, so the callback already finds
                // the dialog matching the new state of the switch.
                UpdateUsable();
                Choose(option, int32_t{on ? 1 : 0});
            });
            form->addRow(check);
            box = check;
            break;
        }
        case OptionShows::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, this);
            slider->setRange(row.low, row.high);
            // Whole division: a range of 0 to 100 gives a page step of 12.
            slider->setPageStep((row.high - row.low) / kSliderSteps);
            slider->setMinimumWidth(kSliderMinimumWidth);
            // Chosen when the slider comes to rest, not at every step of a drag.
            connect(slider, &QSlider::valueChanged, this, [this, slider, option](int value) {
                // Arrow keys and the wheel move the slider without holding it down, so they report
                // here at each step. A drag is skipped here and reports its final value through
                // sliderReleased.
                if (!slider->isSliderDown()) Choose(option, int32_t{value});
            });
            connect(slider, &QSlider::sliderReleased, this,
                    [this, slider, option] { Choose(option, int32_t{slider->value()}); });
            form->addRow(label + QLatin1Char(':'), slider);
            box = slider;
            break;
        }
        case OptionShows::ComboBox: {
            auto* combo = new QComboBox(this);
            // Filled before the signal is connected: the first item added to an empty combo box
            // becomes the current one, which would otherwise be signalled as a choice.
            combo->addItems(ItemsOf(row));
            if (row.kind == OptionKind::Text) {
                // A text's items are its words (the languages' codes after the desktop's "").
                connect(combo, &QComboBox::currentIndexChanged, this, [this, option](int i) {
                    if (i >= 0) Choose(option, WordOf(i));
                });
            } else {
                // Item i is the value low + i (a choice's items start at 0).
                const int32_t low = row.low;
                connect(combo, &QComboBox::currentIndexChanged, this, [this, option, low](int i) {
                    if (i >= 0) Choose(option, int32_t{low + i});
                });
            }
            form->addRow(label + QLatin1Char(':'), combo);
            box = combo;
            break;
        }
        case OptionShows::Nowhere: return;
    }
    box->setObjectName(QString::fromLatin1(row.widget));
    box->setAccessibleName(label);
    if (row.description != nullptr) box->setAccessibleDescription(Translated(row.description));
    boxes_[option] = box;
    // A check box carries its own text and is added without a label, so it gets no entry in
    // captions_; sliders and combo boxes do.
    if (QWidget* caption = form->labelForField(box)) captions_[option] = caption;
    // An option that waits for the next start says so under its box.
    if (row.applies == OptionApplies::NextStart && row.description != nullptr) {
        auto* note = new QLabel(Translated(row.description), this);
        note->setObjectName(QString::fromLatin1(row.noteWidget));
        note->setWordWrap(true);
        form->addRow(QString(), note);
    }
}

// The look and the skin apply at once as the menus' items do. The languages
// are those the game carries translations for, each under its own name.
QStringList SettingsDialog::ItemsOf(const OptionRow& row) const {
    // The order here is a contract: AddRow turns an item's index into a value and ShowOption turns
    // it back. The languages must follow exactly one item of the row's own, the desktop's, because
    // WordOf and ShowOption shift by one. Numbers run from low without gaps, so low 5 and high 7
    // give "5", "6", "7" at indexes 0, 1 and 2.
    QStringList items;
    for (const char* item : row.items) items << Translated(item);
    if (row.option == Option::Language)
        for (const Language& language : languages_) items << OwnName(language);
    if (row.kind == OptionKind::Number)
        for (int32_t n = row.low; n <= row.high; ++n) items << QString::number(n);
    if (row.option == Option::BallLook)
        for (const BallLook look : kBallLooks) items << NameOf(look);
    if (row.option == Option::Skin)
        for (const Skin skin : kSkins) items << NameOf(skin);
    return items;
}

void SettingsDialog::Choose(Option option, const OptionValue& value) {
    // Until OnOptionChosen has set a callback, changes are dropped; calling an empty std::function
    // would throw.
    if (chosen_) chosen_(option, value);
}

std::string SettingsDialog::WordOf(int item) const {
    // Item 1 is languages_[0]. Item 0 and an index past the list both give the empty word, which
    // stands for the desktop's language.
    return item >= 1 && item <= languages_.size() ? languages_.at(item - 1).Code().toStdString() : std::string();
}

void SettingsDialog::ShowOption(Option option, const OptionValue& value) {
    const auto found = boxes_.find(option);
    // An option the dialog does not show has no box, and its value is ignored.
    if (found == boxes_.end()) return;
    if (const auto* word = std::get_if<std::string>(&value)) {
        // a word the list does not hold shows as the first item (the desktop's language)
        const int at = static_cast<int>(languages_.indexOf(Language(QString::fromStdString(*word))));
        const QSignalBlocker blocker(found->second);
        // indexOf gives -1 for an unlisted word, so at + 1 is item 0, while the first language, at
        // 0, becomes item 1.
        if (auto* combo = qobject_cast<QComboBox*>(found->second)) combo->setCurrentIndex(word->empty() ? 0 : at + 1);
        return;
    }
    if (!std::holds_alternative<int32_t>(value)) return;
    const int32_t number = std::get<int32_t>(value);
    // Blocks the box's signals until the function returns; without it the handlers from AddRow
    // would pass the shown value to Choose as if the player had picked it.
    const QSignalBlocker blocker(found->second);
    if (auto* check = qobject_cast<QCheckBox*>(found->second)) check->setChecked(number != 0);
    if (auto* slider = qobject_cast<QSlider*>(found->second)) slider->setValue(number);
    // The reverse of low + i in AddRow: with low 5, the value 7 selects item 2.
    if (auto* combo = qobject_cast<QComboBox*>(found->second)) combo->setCurrentIndex(number - RowOf(option).low);
    UpdateUsable();  // the switch's signal was held
}

// Goes over the whole table, so it can be called after any change without knowing which switch
// moved. Only the row's own switch is asked, and one that has no check box here counts as on,
// leaving the row usable.
void SettingsDialog::UpdateUsable() {
    for (const OptionRow& row : kOptionTable) {
        if (!row.usableWhile || !boxes_.contains(row.option)) continue;
        const QCheckBox* sw = CheckBox(*row.usableWhile);
        const bool on = sw == nullptr || sw->isChecked();
        boxes_.at(row.option)->setEnabled(on);
        if (captions_.contains(row.option)) captions_.at(row.option)->setEnabled(on);
    }
}

QCheckBox* SettingsDialog::CheckBox(Option option) const {
    return boxes_.contains(option) ? qobject_cast<QCheckBox*>(boxes_.at(option)) : nullptr;
}

QSlider* SettingsDialog::Slider(Option option) const {
    return boxes_.contains(option) ? qobject_cast<QSlider*>(boxes_.at(option)) : nullptr;
}

QComboBox* SettingsDialog::ComboBox(Option option) const {
    return boxes_.contains(option) ? qobject_cast<QComboBox*>(boxes_.at(option)) : nullptr;
}

void SettingsDialog::ShowPad(const QString& name) {
    padName_->setText(name.isEmpty() ? tr("не подключён") : name);
    // Built from the label's text after it is set, so a screen reader hears the same name, or the
    // same "not connected" words, as the label shows.
    padName_->setAccessibleName(tr("Геймпад: %1").arg(padName_->text()));
}

}  // namespace pelm
