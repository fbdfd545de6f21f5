// The settings dialog ("Настройки..."): the sound and music switches, the two
// volumes and the pause on focus loss. It only shows the choices; the window
// applies and stores each change as it is made.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QSlider;

namespace pelm {

class SettingsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(pelm::SettingsDialog)

public:
    explicit SettingsDialog(QWidget* parent);

    // Shows the stored state without reporting it as changes.
    void ShowState(bool sound, bool music, int effectsVolume, int musicVolume, bool pauseOnFocusLoss);

    QCheckBox* Sound() const { return sound_; }
    QCheckBox* Music() const { return music_; }
    QSlider* EffectsVolume() const { return effectsVolume_; }  // 0..128
    QSlider* MusicVolume() const { return musicVolume_; }      // 0..128
    QCheckBox* PauseOnFocusLoss() const { return pauseOnFocusLoss_; }

private:
    QCheckBox* sound_ = nullptr;
    QCheckBox* music_ = nullptr;
    QSlider* effectsVolume_ = nullptr;
    QSlider* musicVolume_ = nullptr;
    QCheckBox* pauseOnFocusLoss_ = nullptr;
};

}  // namespace pelm
