/*
 * Builds the whole menu tree in one pass of the constructor, through small helpers that create an
 * entry, give it an object name and return it to be kept in a field. Entries appear in the order
 * of the calls, so moving a call moves the item on screen. One style object is shared by the menus
 * and submenus alike. No signal is connected here, so an action does nothing until other code
 * connects to it.
 */
#include "ui/window/popup_menus.h"

#include <QActionGroup>
#include <QFont>

#include "ui/window/flat_menu_style.h"
#include "ui/window/look_names.h"

namespace pelm {
namespace {

// Style and font are set on each menu, submenus included, because a style set on a widget does not
// pass down to its children.
QMenu* MakeMenu(const QString& name, QWidget* parent, FlatMenuStyle* style) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    menu->setStyle(style);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);  // a Tahoma-sized 8 pt at 96 dpi
    menu->setFont(font);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QIcon& icon = {}) {
    auto* action = menu->addAction(icon, caption);
    action->setObjectName(name);
    // Set on the action itself, so that a platform or application default of hiding menu icons
    // does not apply.
    action->setIconVisibleInMenu(true);
    return action;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
    auto* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

// The name goes to the entry in the parent menu, and the submenu gets it with "Menu" added:
// "skinItem" opens "skinItemMenu". addMenu takes no ownership; the submenu is freed with `menu`
// because that is its parent.
QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption, FlatMenuStyle* style) {
    QMenu* sub = MakeMenu(name + QStringLiteral("Menu"), menu, style);
    sub->setTitle(caption);
    sub->menuAction()->setObjectName(name);
    menu->addMenu(sub);
    return sub;
}

// The size is passed along because a string_view need not end in a zero byte.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Items of which one is ticked at a time, the first at the start.
template <std::size_t N>
void OneTicked(const std::array<QAction*, N>& items, QMenu* menu) {
    // A QActionGroup is exclusive by default: ticking one item unticks the last, and clicking the
    // ticked one leaves it ticked.
    auto* group = new QActionGroup(menu);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
    // Needs at least one item, and must follow setCheckable, since an action that is not checkable
    // ignores setChecked.
    items.front()->setChecked(true);
}

}  // namespace

// `icon` is called only while the constructor runs and is not kept, so a temporary will do. It
// must hold a callable: an empty std::function throws at the first item that asks for a picture.
PopupMenus::PopupMenus(QWidget* owner, const std::function<QIcon(ChromePicture)>& icon) {
    style = new FlatMenuStyle;
    // setStyle leaves ownership with the caller, so the owner widget is made the parent to free
    // the style.
    style->setParent(owner);

    gameMenu = MakeMenu(QStringLiteral("gameMenu"), owner, style);
    newGame = AddItem(gameMenu, QStringLiteral("newGame"), tr("Новая"), icon(ChromePicture::MenuNewGame));
    openGame = AddItem(gameMenu, QStringLiteral("openGame"), tr("Открыть..."), icon(ChromePicture::MenuOpen));
    openFile = AddItem(gameMenu, QStringLiteral("openFile"), tr("Открыть файл..."));
    saveGame = AddItem(gameMenu, QStringLiteral("saveGame"), tr("Сохранить"), icon(ChromePicture::MenuSave));
    saveGameAs = AddItem(gameMenu, QStringLiteral("saveGameAs"), tr("Сохранить как..."), icon(ChromePicture::MenuSaveAs));
    watchLastGame = AddItem(gameMenu, QStringLiteral("watchLastGame"), tr("Посмотреть последнюю игру"));
    saveReplayAs = AddItem(gameMenu, QStringLiteral("saveReplayAs"), tr("Сохранить повтор как..."));
    playSameBalls = AddItem(gameMenu, QStringLiteral("playSameBalls"), tr("Сыграть те же шарики"));
    showDemo = AddItem(gameMenu, QStringLiteral("showDemo"), tr("Показать игру компьютера"));
    matchSeparator = AddSeparator(gameMenu, QStringLiteral("matchSeparator"));
    playTogether = AddItem(gameMenu, QStringLiteral("playTogether"), tr("Игра вдвоём..."));
    leaveMatch = AddItem(gameMenu, QStringLiteral("leaveMatch"), tr("Выйти из матча"));
    // Hidden but already in its place, so a match only has to make it visible.
    leaveMatch->setVisible(false);
    exitSeparator = AddSeparator(gameMenu, QStringLiteral("exitSeparator"));
    exit = AddItem(gameMenu, QStringLiteral("exit"), tr("Выход"), icon(ChromePicture::MenuExit));

    optionsMenu = MakeMenu(QStringLiteral("optionsMenu"), owner, style);
    settings = AddItem(optionsMenu, QStringLiteral("settings"), tr("Настройки..."));
    // The item stands two spaces wider than its words, in every language.
    ballLookMenu = AddSubmenu(optionsMenu, QStringLiteral("ballLookItem"), tr("Вид шариков") + QStringLiteral("  "), style);
    ballLookItem = ballLookMenu->menuAction();
    // Row i of the table fills slot i, so an item's index is also its look's index. The array is
    // sized by kBallLooks, so the table must not have more rows than that.
    for (std::size_t i = 0; i < kBallLookTable.size(); ++i)
        lookItems[i] = AddItem(ballLookMenu, Latin1(kBallLookTable[i].menuItem), NameOf(kBallLookTable[i].look));
    // The first look is ticked whatever the options hold; a stored choice has to be ticked
    // afterwards.
    OneTicked(lookItems, ballLookMenu);
    looksSeparator = AddSeparator(optionsMenu, QStringLiteral("looksSeparator"));
    skinMenu = AddSubmenu(optionsMenu, QStringLiteral("skinItem"), tr("Скин"), style);
    skinItem = skinMenu->menuAction();
    for (std::size_t i = 0; i < kSkinTable.size(); ++i)
        skinItems[i] = AddItem(skinMenu, Latin1(kSkinTable[i].menuItem), NameOf(kSkinTable[i].skin));
    OneTicked(skinItems, skinMenu);
    soundSeparator = AddSeparator(optionsMenu, QStringLiteral("soundSeparator"));
    sound = AddItem(optionsMenu, QStringLiteral("sound"), tr("Звук"), icon(ChromePicture::MenuSound));
    music = AddItem(optionsMenu, QStringLiteral("music"), tr("Музыка"), icon(ChromePicture::MenuMusic));
    // These two tick independently, so they join no group. They are ticked before anything can be
    // connected, so no handler hears of it.
    for (QAction* item : {sound, music}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    recordsSeparator = AddSeparator(optionsMenu, QStringLiteral("recordsSeparator"));
    records = AddItem(optionsMenu, QStringLiteral("records"), tr("Рекорды..."), icon(ChromePicture::MenuRecords));

    helpMenu = MakeMenu(QStringLiteral("helpMenu"), owner, style);
    helpContents = AddItem(helpMenu, QStringLiteral("helpContents"), tr("Содержание"), icon(ChromePicture::MenuContents));
    aboutSeparator = AddSeparator(helpMenu, QStringLiteral("aboutSeparator"));
    about = AddItem(helpMenu, QStringLiteral("about"), tr("О программе..."), icon(ChromePicture::MenuAbout));
    homePageSeparator = AddSeparator(helpMenu, QStringLiteral("homePageSeparator"));
    homePage =
        AddItem(helpMenu, QStringLiteral("homePage"), tr("Посетить сайт разработчика"), icon(ChromePicture::MenuWebsite));
}

}  // namespace pelm
