// The keys a player expects beside the game's own: P and Escape toggle the
// pause as the pause button does (most laptops have no Pause key), Ctrl+N,
// Ctrl+O, Ctrl+Shift+O, Ctrl+S and Ctrl+Q are the game menu's "Новая",
// "Открыть...", "Открыть файл...", "Сохранить" and "Выход", and F1 opens the
// help. While the records panel's
// name field has the focus none of them acts: the keys are the name's.
#include "ui/window/main_window.h"

#include "ui/records/records_panel.h"

namespace pelm {

bool MainWindow::OnShortcut(int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    if (screen_.recordsPanel->isVisible() && screen_.recordsPanel->Name()->hasFocus()) return false;
    // Shift and the keypad do not make another key of these, but for Ctrl+Shift+O.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    std::function<void()> command;
    if (mods == Qt::NoModifier) {
        switch (qtKey) {
            case Qt::Key_P:
            case Qt::Key_Escape: command = [this] { OnPauseButton(); }; break;
            case Qt::Key_F1: command = [this] { OnHelpContents(); }; break;
            default: return false;
        }
    } else if (mods == Qt::ControlModifier) {
        switch (qtKey) {
            case Qt::Key_N: command = [this] { OnNewGame(); }; break;
            case Qt::Key_O:
                if (shift)
                    command = [this] { OnOpenFile(); };
                else
                    command = [this] { OnOpenGame(); };
                break;
            case Qt::Key_S: command = [this] { OnSaveGame(); }; break;
            case Qt::Key_Q: command = [this] { OnExit(); }; break;
            default: return false;
        }
    } else {
        return false;
    }
    // A held key acts once: a held P does not flicker the pause.
    if (!autoRepeat) command();
    return true;
}

}  // namespace pelm
