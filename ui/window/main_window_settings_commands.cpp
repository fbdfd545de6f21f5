// "Настройки...": the settings dialog over the stored options. Each change
// applies at once and is stored in options.ini as the menu's switches are; a
// failed write is reported as every write is. Losing the focus pauses a
// running game when the player asked for it; opening the dialog pauses one
// as the help does. The language is stored for the next start; the gamepad's
// name follows the pads as they come and go.
#include "ui/window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <cstddef>

#include "media/options.h"
#include "ui/window/gamepad.h"
#include "ui/window/language.h"
#include "ui/window/popup_menus.h"
#include "ui/window/settings_dialog.h"

namespace pelm {

void MainWindow::OnSettings() {
    Handle([this] {
        // Over the game it pauses a running one as the help does, and leaves it paused.
        PauseIfRunning();
        auto* dialog = static_cast<SettingsDialog*>(settingsDialog_);
        if (dialog == nullptr) {
            dialog = new SettingsDialog(this);
            settingsDialog_ = dialog;
            // The switches are the menu's own: the same handlers, the same ticks.
            connect(dialog->Sound(), &QCheckBox::toggled, this, [this](bool on) {
                if (on != options_->Sound()) OnSoundSwitch();
            });
            connect(dialog->Music(), &QCheckBox::toggled, this, [this](bool on) {
                if (on != options_->Music()) OnMusicSwitch();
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
            // The look and the skin go through the menus' setters; the menus
            // chosen while the dialog is open move its choices along (after
            // their own handlers, connected first, have set them).
            connect(dialog->BallLookChoice(), &QComboBox::currentIndexChanged, this, [this](int i) {
                if (i >= 0 && static_cast<size_t>(i) < kBallLooks.size())
                    SetBallLook(kBallLooks[static_cast<size_t>(i)]);
            });
            connect(dialog->SkinChoice(), &QComboBox::currentIndexChanged, this, [this](int i) {
                if (i >= 0 && static_cast<size_t>(i) < kSkins.size()) SetSkin(kSkins[static_cast<size_t>(i)]);
            });
            for (QAction* item : {menus_->lookFirst, menus_->lookSecond, menus_->lookThird, menus_->skinMain, menus_->skinNight})
                connect(item, &QAction::triggered, dialog, [this, dialog] { dialog->ShowLooks(ballLook_, skin_); });
            connect(dialog->LanguageChoice(), &QComboBox::currentIndexChanged, this, [this](int i) {
                // The first item follows the desktop; the others are kLanguages in order.
                if (i < 0 || static_cast<size_t>(i) > kLanguages.size()) return;
                const std::optional<Language> language =
                    i == 0 ? std::nullopt : std::optional(kLanguages[static_cast<size_t>(i - 1)]);
                Handle([this, language] { WriteLanguageChoice(files_->Options(), language); });
            });
            gamepad_->OnPadsChanged([this, dialog] { dialog->ShowPad(gamepad_->ConnectedPadName()); });
        }
        dialog->ShowState(options_->Sound(), options_->Music(), options_->EffectsVolume(), options_->MusicVolume(),
                          options_->PauseOnFocusLoss());
        dialog->ShowLooks(ballLook_, skin_);
        dialog->ShowLanguage(ReadLanguageChoice(files_->Options()));
        dialog->ShowPad(gamepad_->ConnectedPadName());
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

}  // namespace pelm
