// "Настройки...": the settings dialog over the stored options. Each change
// goes through SetOption as the menus' do: it applies at once and is stored
// in options.ini; a failed write is reported as every write is. Losing the
// focus pauses a running game when the player asked for it; opening the
// dialog pauses one as the help does. The language is stored for the next
// start; the gamepad's name follows the pads as they come and go.
#include "ui/window/main_window.h"

#include "media/options.h"
#include "ui/window/gamepad.h"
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
            dialog->OnOptionChosen([this](Option option, const OptionValue& value) { SetOption(option, value); });
            dialog->OnKeysAsked([this] { OnKeys(); });
            gamepad_->OnPadsChanged([this, dialog] { dialog->ShowPad(gamepad_->ConnectedPadName()); });
        }
        for (const OptionRow& row : kOptionTable) {
            // What the running game does not use yet is shown as the file holds it.
            if (row.applies == OptionApplies::NextStart) options_->Store().Reload(row.option);
            ShowOption(row.option);
        }
        dialog->ShowPad(gamepad_->ConnectedPadName());
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

}  // namespace pelm
