// "Клавиши...": the keys dialog over the settings dialog. Each change applies
// at once (the key preview looks the window's table up) and is stored under
// [keys] in options.ini; a failed write is reported as every write is.
#include "ui/window/main_window.h"

#include "media/options.h"
#include "storage/profile_file.h"
#include "ui/window/key_preview.h"
#include "ui/window/keys_dialog.h"
#include "ui/window/stored_bindings.h"

namespace pelm {

void MainWindow::OnKeys() {
    Handle([this] {
        auto* dialog = static_cast<KeysDialog*>(keysDialog_);
        if (dialog == nullptr) {
            QWidget* over = settingsDialog_ != nullptr ? settingsDialog_ : static_cast<QWidget*>(this);
            dialog = new KeysDialog(keyPreview_->CommandKeys(), over);
            keysDialog_ = dialog;
            dialog->OnChanged([this](const std::vector<Binding>& rows) { SetBindings(rows); });
        }
        dialog->ShowBindings(bindings_.Rows());
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

void MainWindow::SetBindings(const std::vector<Binding>& rows) {
    bindings_ = Bindings(rows);
    Handle([this] {
        ProfileFile file(options_->Store().Path());
        WriteBindings(file, bindings_.Rows());
    });
}

}  // namespace pelm
