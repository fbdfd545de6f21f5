// The chrome's buttons and the menus' own commands: close, minimise, open
// the three pop-up menus (the music and sound switches are options,
// main_window_options.cpp).
#include "ui/window/main_window.h"

#include <QMenu>

#include "media/options.h"
#include "ui/window/chrome.h"

namespace pelm {

void MainWindow::OnCloseButton() { close(); }

void MainWindow::OnMinimiseButton() {
    Handle([this] { showMinimized(); });
}

void MainWindow::OnGameMenuButton() {
    Handle([this] { menus_->gameMenu->popup(MenuPointFor(screen_.gameMenuButton)); });
}

void MainWindow::OnOptionsMenuButton() {
    Handle([this] { menus_->optionsMenu->popup(MenuPointFor(screen_.optionsMenuButton)); });
}

void MainWindow::OnHelpMenuButton() {
    Handle([this] { menus_->helpMenu->popup(MenuPointFor(screen_.helpMenuButton)); });
}

void MainWindow::OnExit() { close(); }

}  // namespace pelm
