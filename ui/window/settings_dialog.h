// The settings dialog ("Настройки..."): the sound and music switches, the two
// volumes and the pause on focus loss; the ball look, the skin and the
// language; the connected gamepad's name. It only shows the choices; the
// window applies and stores each change as it is made.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "assets/looks.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSlider;

namespace pelm {

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent);

    // Shows the stored state without reporting it as changes.
    void ShowState(bool sound, bool music, int effectsVolume, int musicVolume, bool pauseOnFocusLoss);

    QCheckBox* Sound() const { return sound_; }
    QCheckBox* Music() const { return music_; }
    QSlider* EffectsVolume() const { return effectsVolume_; }  // 0..128
    QSlider* MusicVolume() const { return musicVolume_; }      // 0..128
    QCheckBox* PauseOnFocusLoss() const { return pauseOnFocusLoss_; }

    // The look, the skin and the stored language (nothing: the desktop's),
    // shown without reporting them as changes.
    void ShowLooks(BallLook look, Skin skin);
    void ShowLanguage(std::optional<Language> language);
    // The connected pad's name; empty when there is none.
    void ShowPad(const QString& name);

    // Items in the order of kBallLooks and kSkins; the language's first item
    // is the desktop's, then the order of kLanguages.
    QComboBox* BallLookChoice() const { return ballLook_; }
    QComboBox* SkinChoice() const { return skin_; }
    QComboBox* LanguageChoice() const { return language_; }
    QLabel* PadName() const { return padName_; }

private:
    void AddLooksLanguageAndPad(QFormLayout* form);
    void EnableVolumes();

    std::array<QWidget*, 2> volumeCaptions_{};  // "Громкость звуков:", "Громкость музыки:"

    QComboBox* ballLook_ = nullptr;
    QComboBox* skin_ = nullptr;
    QComboBox* language_ = nullptr;
    QLabel* padName_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* music_ = nullptr;
    QSlider* effectsVolume_ = nullptr;
    QSlider* musicVolume_ = nullptr;
    QCheckBox* pauseOnFocusLoss_ = nullptr;
};

}  // namespace pelm
