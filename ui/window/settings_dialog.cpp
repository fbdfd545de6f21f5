#include "ui/window/settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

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
    sound_ = MakeCheck(QStringLiteral("SoundCheck"), tr("Звук"),
                       tr("Звуки игры: ряды, бомбы, падение шариков"), this);
    music_ = MakeCheck(QStringLiteral("MusicCheck"), tr("Музыка"),
                       tr("Музыка из папки Music"), this);
    effectsVolume_ = MakeVolume(QStringLiteral("EffectsVolume"), tr("Громкость звуков"), this);
    musicVolume_ = MakeVolume(QStringLiteral("MusicVolume"), tr("Громкость музыки"), this);
    pauseOnFocusLoss_ = MakeCheck(QStringLiteral("PauseOnFocusLoss"), tr("Пауза, когда окно неактивно"),
                                  tr("Игра встаёт на паузу, когда окно теряет фокус"), this);
    form->addRow(sound_);
    form->addRow(tr("Громкость звуков:"), effectsVolume_);
    form->addRow(music_);
    form->addRow(tr("Громкость музыки:"), musicVolume_);
    form->addRow(pauseOnFocusLoss_);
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
}

}  // namespace pelm
