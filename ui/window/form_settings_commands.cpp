// "Настройки...": the settings dialog over the stored options. Each change
// applies at once and is stored in options.ini as the menu's switches are; a
// failed write is reported as every write is. Losing the focus pauses a
// running game when the player asked for it.
#include "ui/window/main_window.h"

#include <QCheckBox>
#include <QSlider>

#include "media/options.h"
#include "ui/window/settings_dialog.h"

namespace pelm {

void TForm1::N7Click() {
    Handle([this] {
        auto* dialog = static_cast<SettingsDialog*>(settingsDialog_);
        if (dialog == nullptr) {
            dialog = new SettingsDialog(this);
            settingsDialog_ = dialog;
            // The switches are the menu's own: the same handlers, the same ticks.
            connect(dialog->Sound(), &QCheckBox::toggled, this, [this](bool on) {
                if (on != options_->Sound()) soundClick();
            });
            connect(dialog->Music(), &QCheckBox::toggled, this, [this](bool on) {
                if (on != options_->Music()) musicClick();
            });
            // A volume is stored when the slider comes to rest, not at every step of a drag.
            const auto volume = [this](QSlider* slider, void (OptionSwitches::*set)(int)) {
                connect(slider, &QSlider::valueChanged, this, [this, slider, set](int value) {
                    if (!slider->isSliderDown()) Handle([this, set, value] { (options_.get()->*set)(value); });
                });
                connect(slider, &QSlider::sliderReleased, this, [this, slider, set] {
                    Handle([this, set, value = slider->value()] { (options_.get()->*set)(value); });
                });
            };
            volume(dialog->EffectsVolume(), &OptionSwitches::SetEffectsVolume);
            volume(dialog->MusicVolume(), &OptionSwitches::SetMusicVolume);
            connect(dialog->PauseOnFocusLoss(), &QCheckBox::toggled, this,
                    [this](bool on) { Handle([this, on] { options_->SetPauseOnFocusLoss(on); }); });
        }
        dialog->ShowState(options_->Sound(), options_->Music(), options_->EffectsVolume(), options_->MusicVolume(),
                          options_->PauseOnFocusLoss());
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

}  // namespace pelm
