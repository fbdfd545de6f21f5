// The chrome's buttons and the menus' own commands: close, minimise, open
// the three pop-up menus, and the music and sound switches.
#include "ui/window/main_window.h"

#include <QMenu>

#include "media/options.h"
#include "ui/window/chrome.h"

namespace pelm {

void TForm1::Image2Click() { close(); }

void TForm1::Image3Click() {
    Handle([this] { showMinimized(); });
}

void TForm1::Image18Click() {
    Handle([this] { menus_->PopupMenu1->popup(MenuPointFor(Image18)); });
}

void TForm1::Image21Click() {
    Handle([this] { menus_->PopupMenu2->popup(MenuPointFor(Image21)); });
}

void TForm1::Image22Click() {
    Handle([this] { menus_->PopupMenu3->popup(MenuPointFor(Image22)); });
}

void TForm1::N5Click() { close(); }

void TForm1::musicClick() {
    Handle([this] { options_->MusicClick(); });
    // The switch has changed even when storing it failed.
    menus_->music->setChecked(options_->Music());
}

void TForm1::soundClick() {
    Handle([this] { options_->SoundClick(); });
    menus_->sound->setChecked(options_->Sound());
}

}  // namespace pelm
