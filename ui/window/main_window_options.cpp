// Every option's change, whether from the options menu or the settings
// dialog: the one place where the window applies an option, stores it and
// shows it in the menus and the dialog.
#include "ui/window/main_window.h"

#include <QAction>

#include <algorithm>

#include "media/options.h"
#include "ui/window/settings_dialog.h"

namespace pelm {

void MainWindow::SetOption(Option option, const OptionValue& value) {
    Handle([this, option, &value] { options_->Set(option, value); });
    // The choice holds even when storing it failed.
    ShowOption(option);
}

void MainWindow::OnMenuSwitch(Option option) { SetOption(option, !options_->Get<bool>(option)); }

void MainWindow::ApplyOption(Option option) {
    switch (option) {
        case Option::BallLook: ApplyBallLook(kBallLooks.at(static_cast<size_t>(options_->Get<int>(option)))); break;
        case Option::Skin: ApplySkin(kSkins.at(static_cast<size_t>(options_->Get<int>(option)))); break;
        case Option::LandingGuide:
            if (painter_) {
                painter_->SetLandingGuide(options_->Get<bool>(option));
                PaintField();
            }
            break;
        case Option::Zoom:
            // The full screen keeps its own zoom; the stored one comes back after it.
            if (painter_ && !fullScreen_) {
                const int zoom = std::min(kZooms.at(static_cast<size_t>(options_->Get<int>(option))), LargestZoom());
                if (zoom != zoom_) ApplyZoom(zoom);
            }
            break;
        default:
            // The sound options are the players' (OptionSwitches); the pause on
            // focus loss is read as the focus goes; the starting level at the
            // next new game; the language waits for the next start.
            break;
    }
}

void MainWindow::ShowOption(Option option) {
    if (QAction* item = MenuSwitch(option)) item->setChecked(options_->Get<bool>(option));
    if (option == Option::BallLook || option == Option::Skin) TickLookAndSkin();
    if (option == Option::Zoom) GreyZoomsBeyondScreen();
    if (auto* dialog = static_cast<SettingsDialog*>(settingsDialog_))
        dialog->ShowOption(option, options_->Value(option));
}

QAction* MainWindow::MenuSwitch(Option option) const {
    if (!RowOf(option).menuSwitch) return nullptr;
    switch (option) {
        case Option::Sound: return menus_->sound;
        case Option::Music: return menus_->music;
        default: return nullptr;
    }
}

}  // namespace pelm
