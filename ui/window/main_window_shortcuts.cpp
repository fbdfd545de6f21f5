// The keys a player expects beside the game's own: P and Escape toggle the
// pause as the pause button does (most laptops have no Pause key; in the full
// screen Escape first leaves it), Ctrl+= (Ctrl++) and Ctrl+- step the zoom
// and Ctrl+0 sets 100 %, F11 enters and leaves the full screen, Ctrl+N,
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
    // Escape: out of the full screen first, else the pause.
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("escape"));
    connect(escape, &QAction::triggered, this, [this] { OnEscape(); });
    // The zoom and the full screen, in no menu either.
    auto* zoomIn = new QAction(this);
    zoomIn->setObjectName(QStringLiteral("zoomIn"));
    connect(zoomIn, &QAction::triggered, this, [this] { StepZoom(+1); });
    auto* zoomOut = new QAction(this);
    zoomOut->setObjectName(QStringLiteral("zoomOut"));
    connect(zoomOut, &QAction::triggered, this, [this] { StepZoom(-1); });
    auto* zoomReset = new QAction(this);
    zoomReset->setObjectName(QStringLiteral("zoomReset"));
    connect(zoomReset, &QAction::triggered, this, [this] { StepZoom(0); });
    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("fullScreen"));
    connect(fullScreen, &QAction::triggered, this, [this] { Handle([this] { ToggleFullScreen(); }); });

    // clang-format off
    const struct {
        QAction* command;
        std::vector<QKeyCombination> keys;  // the first one shows in the command's menu item
    } shortcuts[] = {
        {pause,                 {Qt::Key_P}},
        {escape,                {Qt::Key_Escape}},
        {zoomIn,                {Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus}},
        {zoomOut,               {Qt::CTRL | Qt::Key_Minus}},
        {zoomReset,             {Qt::CTRL | Qt::Key_0}},
        {fullScreen,            {Qt::Key_F11}},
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
}

}  // namespace pelm
