// The keys a player expects beside the game's own: P and Escape toggle the
// pause as the pause button does (most laptops have no Pause key), Ctrl+N,
// Ctrl+O, Ctrl+Shift+O, Ctrl+S and Ctrl+Q are the game menu's "Новая",
// "Открыть...", "Открыть файл...", "Сохранить" and "Выход", and F1 is the help
// menu's "Содержание". They are the menu items' own shortcuts, so the menus
// show them; the key preview (ui/window/key_preview.h) runs them. While the
// records panel's name field has the focus none of them acts: the keys are
// the name's.
#include <QAction>
#include <QKeySequence>

#include <vector>

#include "ui/records/records_panel.h"
#include "ui/window/key_preview.h"
#include "ui/window/main_window.h"

namespace pelm {

void MainWindow::BindShortcuts() {
    // The pause's own command, in no menu.
    auto* pause = new QAction(this);
    pause->setObjectName(QStringLiteral("pause"));
    connect(pause, &QAction::triggered, this, [this] { OnPauseButton(); });

    // clang-format off
    const struct {
        QAction* command;
        std::vector<QKeyCombination> keys;  // the first one shows in the command's menu item
    } shortcuts[] = {
        {pause,                 {Qt::Key_P, Qt::Key_Escape}},
        {menus_->newGame,       {Qt::CTRL | Qt::Key_N}},
        {menus_->openGame,      {Qt::CTRL | Qt::Key_O}},
        {menus_->openFile,      {Qt::CTRL | Qt::SHIFT | Qt::Key_O}},
        {menus_->saveGame,      {Qt::CTRL | Qt::Key_S}},
        {menus_->exit,          {Qt::CTRL | Qt::Key_Q}},
        {menus_->helpContents,  {Qt::Key_F1}},
    };
    // clang-format on
    QList<QKeyCombination> named;
    for (const auto& shortcut : shortcuts)
        for (const QKeyCombination key : shortcut.keys) named << key;
    for (const auto& shortcut : shortcuts) {
        QList<QKeySequence> keys(shortcut.keys.begin(), shortcut.keys.end());
        // Shift does not make another key of these (Shift+P pauses too), but
        // for a key named with Shift of its own (Ctrl+Shift+O).
        for (const QKeyCombination key : shortcut.keys) {
            const QKeyCombination shifted(key.keyboardModifiers() | Qt::ShiftModifier, key.key());
            if (!named.contains(shifted)) keys << shifted;
        }
        shortcut.command->setShortcuts(keys);
        // Shown in a menu that no menu bar opens as well.
        shortcut.command->setShortcutVisibleInContextMenu(true);
        keyPreview_->AddCommand(shortcut.command);
    }
    keyPreview_->LeaveKeysTo(screen_.recordsPanel->Name());
}

}  // namespace pelm
