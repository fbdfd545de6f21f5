#include "ui/window/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/window/look_names.h"

namespace pelm {
namespace {

QCheckBox* MakeCheck(const QString& name, const QString& caption, const QString& description, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setAccessibleDescription(description);
    return box;
}

QSlider* MakeVolume(const QString& name, const QString& caption, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, 128);  // the mixer's volume steps
    slider->setPageStep(16);
    slider->setMinimumWidth(180);
    slider->setAccessibleName(caption);
    slider->setAccessibleDescription(SettingsDialog::tr("от 0 (тихо) до 128 (полная громкость)"));
    return slider;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Настройки"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    sound_ = MakeCheck(QStringLiteral("SoundCheck"), tr("Звук"), tr("Звуки игры: ряды, бомбы, падение шариков"), this);
    music_ = MakeCheck(QStringLiteral("MusicCheck"), tr("Музыка"), tr("Музыка из папки Music"), this);
    effectsVolume_ = MakeVolume(QStringLiteral("EffectsVolume"), tr("Громкость звуков"), this);
    musicVolume_ = MakeVolume(QStringLiteral("MusicVolume"), tr("Громкость музыки"), this);
    pauseOnFocusLoss_ = MakeCheck(QStringLiteral("PauseOnFocusLoss"), tr("Пауза, когда окно неактивно"),
                                  tr("Игра встаёт на паузу, когда окно теряет фокус"), this);
    form->addRow(sound_);
    form->addRow(tr("Громкость звуков:"), effectsVolume_);
    form->addRow(music_);
    form->addRow(tr("Громкость музыки:"), musicVolume_);
    form->addRow(pauseOnFocusLoss_);
    volumeCaptions_ = {form->labelForField(effectsVolume_), form->labelForField(musicVolume_)};
    for (QCheckBox* check : {sound_, music_}) connect(check, &QCheckBox::toggled, this, &SettingsDialog::EnableVolumes);
    AddLooksLanguageAndPad(form);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SettingsDialog::ShowState(bool sound, bool music, int effectsVolume, int musicVolume, bool pauseOnFocusLoss) {
    const QSignalBlocker b1(sound_), b2(music_), b3(effectsVolume_), b4(musicVolume_), b5(pauseOnFocusLoss_);
    sound_->setChecked(sound);
    music_->setChecked(music);
    effectsVolume_->setValue(effectsVolume);
    musicVolume_->setValue(musicVolume);
    pauseOnFocusLoss_->setChecked(pauseOnFocusLoss);
    EnableVolumes();  // the switches' signals were held
}

// A volume can be set only while its switch is on; its caption greys with it.
void SettingsDialog::EnableVolumes() {
    const bool on[] = {sound_->isChecked(), music_->isChecked()};
    QSlider* const sliders[] = {effectsVolume_, musicVolume_};
    for (int i = 0; i < 2; ++i) {
        sliders[i]->setEnabled(on[i]);
        if (volumeCaptions_[i] != nullptr) volumeCaptions_[i]->setEnabled(on[i]);
    }
}

// The look and the skin apply at once as the menus' items do; the language
// only at the next start, since every text is made once.
void SettingsDialog::AddLooksLanguageAndPad(QFormLayout* form) {
    const auto combo = [this](const QString& name, const QString& caption, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        box->setAccessibleName(caption);
        return box;
    };
    // Every look, skin and language of their tables, in table order.
    QStringList looks, skins, languages{tr("Как в системе")};
    for (const BallLook look : kBallLooks) looks << NameOf(look);
    for (const Skin skin : kSkins) skins << NameOf(skin);
    // Each language under its own name, so it is found whatever the game speaks.
    for (const Language language : kLanguages) languages << OwnNameOf(language);
    ballLook_ = combo(QStringLiteral("BallLookChoice"), tr("Вид шариков"), looks);
    skin_ = combo(QStringLiteral("SkinChoice"), tr("Скин"), skins);
    language_ = combo(QStringLiteral("LanguageChoice"), tr("Язык"), languages);
    const QString languageNote = tr("Язык сменится при следующем запуске игры");
    language_->setAccessibleDescription(languageNote);
    auto* note = new QLabel(languageNote, this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    padName_ = new QLabel(this);
    padName_->setObjectName(QStringLiteral("PadName"));
    padName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowPad({});

    form->addRow(tr("Вид шариков:"), ballLook_);
    form->addRow(tr("Скин:"), skin_);
    form->addRow(tr("Язык:"), language_);
    form->addRow(QString(), note);
    form->addRow(tr("Геймпад:"), padName_);
}

void SettingsDialog::ShowLooks(BallLook look, Skin skin) {
    const QSignalBlocker b1(ballLook_), b2(skin_);
    ballLook_->setCurrentIndex(static_cast<int>(look));
    skin_->setCurrentIndex(static_cast<int>(skin));
}

void SettingsDialog::ShowLanguage(std::optional<Language> language) {
    const QSignalBlocker blocker(language_);
    language_->setCurrentIndex(language ? 1 + static_cast<int>(*language) : 0);
}

void SettingsDialog::ShowPad(const QString& name) {
    padName_->setText(name.isEmpty() ? tr("не подключён") : name);
    padName_->setAccessibleName(tr("Геймпад: %1").arg(padName_->text()));
}

}  // namespace pelm
