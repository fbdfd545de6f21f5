// The three pop-up menus of the bottom bar: the game menu, the options menu and
// the help menu, each item named for what it does (separators for where they
// stand). Items without an action do nothing.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include <array>
#include <functional>

#include "assets/chrome_pictures.h"
#include "assets/looks.h"

namespace pelm {

class FlatMenuStyle;

struct PopupMenus {
    Q_DECLARE_TR_FUNCTIONS(PopupMenus)

public:
    // `icon` gives the small picture of an item by its role (ChromePicture::MenuNewGame, ...).
    PopupMenus(QWidget* owner, const std::function<QIcon(ChromePicture icon)>& icon);

    FlatMenuStyle* style = nullptr;  // owned by the owner widget

    QMenu* gameMenu = nullptr;
    QAction* newGame = nullptr;        // "Новая"
    QAction* openGame = nullptr;        // "Открыть..."
    QAction* openFile = nullptr;  // "Открыть файл...": any saved game, through a file dialog
    QAction* saveGame = nullptr;        // "Сохранить"
    QAction* saveGameAs = nullptr;        // "Сохранить как..."
    QAction* watchLastGame = nullptr;     // "Посмотреть последнюю игру"
    QAction* saveReplayAs = nullptr;      // "Сохранить повтор как..."
    QAction* playSameBalls = nullptr;     // "Сыграть те же шарики"
    QAction* showDemo = nullptr;          // "Показать игру компьютера"
    QAction* matchSeparator = nullptr;
    QAction* playTogether = nullptr;  // "Игра вдвоём...": a match of two wells
    QAction* leaveMatch = nullptr;    // "Выйти из матча": shown only during a match
    QAction* exitSeparator = nullptr;
    QAction* exit = nullptr;  // "Выход"

    QMenu* optionsMenu = nullptr;
    QAction* settings = nullptr;  // "Настройки..."
    QMenu* ballLookMenu = nullptr;
    QAction* ballLookItem = nullptr;  // "Вид шариков", two spaces wider
    // One item a look of kBallLookTable, in its order, named and worded by its
    // row; they tick one at a time.
    std::array<QAction*, kBallLooks.size()> lookItems{};
    QAction* looksSeparator = nullptr;
    QMenu* skinMenu = nullptr;
    QAction* skinItem = nullptr;  // "Скин"
    // One item a skin of kSkinTable, as for the looks.
    std::array<QAction*, kSkins.size()> skinItems{};
    QAction* soundSeparator = nullptr;
    QAction* sound = nullptr;  // "Звук", ticked while on
    QAction* music = nullptr;  // "Музыка", ticked while on
    QAction* recordsSeparator = nullptr;
    QAction* records = nullptr;  // "Рекорды..."

    QMenu* helpMenu = nullptr;
    QAction* helpContents = nullptr;  // "Содержание"
    QAction* aboutSeparator = nullptr;
    QAction* about = nullptr;  // "О программе..."
    QAction* homePageSeparator = nullptr;
    QAction* homePage = nullptr;  // "Посетить сайт разработчика"
};

}  // namespace pelm
