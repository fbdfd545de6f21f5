// The three pop-up menus of the bottom bar: the game menu (PopupMenu1), the
// options menu (PopupMenu2) and the help menu (PopupMenu3), with their items
// named as the window's design names them. Items without an action do nothing.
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

    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;        // "Новая"
    QAction* N2 = nullptr;        // "Открыть..."
    QAction* openFile = nullptr;  // "Открыть файл...": any saved game, through a file dialog
    QAction* N3 = nullptr;        // "Сохранить"
    QAction* N6 = nullptr;        // "Сохранить как..."
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;  // "Выход"

    QMenu* PopupMenu2 = nullptr;
    QAction* N7 = nullptr;  // "Настройки..."
    QMenu* N9Menu = nullptr;
    QAction* N9 = nullptr;  // "Вид шариков  "
    // One item a look of kBallLookTable, in its order, named and worded by its
    // row; they tick one at a time.
    std::array<QAction*, kBallLooks.size()> lookItems{};
    QAction* N10 = nullptr;  // "Первый": the first three of lookItems
    QAction* N11 = nullptr;  // "Второй"
    QAction* N12 = nullptr;  // "Третий"
    QAction* N8 = nullptr;
    QMenu* N13Menu = nullptr;
    QAction* N13 = nullptr;  // "Скин"
    // One item a skin of kSkinTable, as for the looks.
    std::array<QAction*, kSkins.size()> skinItems{};
    QAction* N15 = nullptr;        // "Основной": the two of skinItems
    QAction* skinNight = nullptr;  // "Ночной"
    QAction* N14 = nullptr;
    QAction* sound = nullptr;  // "Звук", ticked while on
    QAction* music = nullptr;  // "Музыка", ticked while on
    QAction* N18 = nullptr;
    QAction* N19 = nullptr;  // "Рекорды..."

    QMenu* PopupMenu3 = nullptr;
    QAction* N20 = nullptr;  // "Содержание", shows F1 but is bound to no key
    QAction* N21 = nullptr;
    QAction* N22 = nullptr;  // "О программе..."
    QAction* N25 = nullptr;
    QAction* N26 = nullptr;  // "Посетить сайт разработчика"
};

}  // namespace pelm
