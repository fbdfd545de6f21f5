#include "ui/window/popup_menus.h"

#include <QActionGroup>
#include <QFont>

#include "ui/window/flat_menu_style.h"
#include "ui/window/look_names.h"

namespace pelm {
namespace {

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
    action->setIconVisibleInMenu(true);
    return action;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
    auto* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption, FlatMenuStyle* style) {
    QMenu* sub = MakeMenu(name + QStringLiteral("Menu"), menu, style);
    sub->setTitle(caption);
    sub->menuAction()->setObjectName(name);
    menu->addMenu(sub);
    return sub;
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The first items of the looks' and the skins' submenus keep the names the
// window's design gives them (N10, N15, ...).
static_assert(kBallLooks.size() >= 3 && kSkins.size() >= 2, "the design names three looks and two skins");

// Items of which one is ticked at a time, the first at the start.
template <std::size_t N>
void OneTicked(const std::array<QAction*, N>& items, QMenu* menu) {
    auto* group = new QActionGroup(menu);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
    items.front()->setChecked(true);
}

}  // namespace

PopupMenus::PopupMenus(QWidget* owner, const std::function<QIcon(ChromePicture)>& icon) {
    style = new FlatMenuStyle;
    style->setParent(owner);

    PopupMenu1 = MakeMenu(QStringLiteral("PopupMenu1"), owner, style);
    N1 = AddItem(PopupMenu1, QStringLiteral("N1"), tr("Новая"), icon(ChromePicture::MenuNewGame));
    N2 = AddItem(PopupMenu1, QStringLiteral("N2"), tr("Открыть..."), icon(ChromePicture::MenuOpen));
    openFile = AddItem(PopupMenu1, QStringLiteral("openFile"), tr("Открыть файл..."));
    N3 = AddItem(PopupMenu1, QStringLiteral("N3"), tr("Сохранить"), icon(ChromePicture::MenuSave));
    N6 = AddItem(PopupMenu1, QStringLiteral("N6"), tr("Сохранить как..."), icon(ChromePicture::MenuSaveAs));
    N4 = AddSeparator(PopupMenu1, QStringLiteral("N4"));
    N5 = AddItem(PopupMenu1, QStringLiteral("N5"), tr("Выход"), icon(ChromePicture::MenuExit));

    PopupMenu2 = MakeMenu(QStringLiteral("PopupMenu2"), owner, style);
    N7 = AddItem(PopupMenu2, QStringLiteral("N7"), tr("Настройки..."));
    N9Menu = AddSubmenu(PopupMenu2, QStringLiteral("N9"), tr("Вид шариков  "), style);
    N9 = N9Menu->menuAction();
    for (std::size_t i = 0; i < kBallLookTable.size(); ++i)
        lookItems[i] = AddItem(N9Menu, Latin1(kBallLookTable[i].menuItem), NameOf(kBallLookTable[i].look));
    OneTicked(lookItems, N9Menu);
    N10 = lookItems[0];
    N11 = lookItems[1];
    N12 = lookItems[2];
    N8 = AddSeparator(PopupMenu2, QStringLiteral("N8"));
    N13Menu = AddSubmenu(PopupMenu2, QStringLiteral("N13"), tr("Скин"), style);
    N13 = N13Menu->menuAction();
    for (std::size_t i = 0; i < kSkinTable.size(); ++i)
        skinItems[i] = AddItem(N13Menu, Latin1(kSkinTable[i].menuItem), NameOf(kSkinTable[i].skin));
    OneTicked(skinItems, N13Menu);
    N15 = skinItems[0];
    skinNight = skinItems[1];
    N14 = AddSeparator(PopupMenu2, QStringLiteral("N14"));
    sound = AddItem(PopupMenu2, QStringLiteral("sound"), tr("Звук"), icon(ChromePicture::MenuSound));
    music = AddItem(PopupMenu2, QStringLiteral("music"), tr("Музыка"), icon(ChromePicture::MenuMusic));
    for (QAction* item : {sound, music}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    N18 = AddSeparator(PopupMenu2, QStringLiteral("N18"));
    N19 = AddItem(PopupMenu2, QStringLiteral("N19"), tr("Рекорды..."), icon(ChromePicture::MenuRecords));

    PopupMenu3 = MakeMenu(QStringLiteral("PopupMenu3"), owner, style);
    // The tab puts "F1" at the right edge of the item; no key is bound to it.
    N20 = AddItem(PopupMenu3, QStringLiteral("N20"), tr("Содержание\tF1"), icon(ChromePicture::MenuContents));
    N21 = AddSeparator(PopupMenu3, QStringLiteral("N21"));
    N22 = AddItem(PopupMenu3, QStringLiteral("N22"), tr("О программе..."), icon(ChromePicture::MenuAbout));
    N25 = AddSeparator(PopupMenu3, QStringLiteral("N25"));
    N26 =
        AddItem(PopupMenu3, QStringLiteral("N26"), tr("Посетить сайт разработчика"), icon(ChromePicture::MenuWebsite));
}

}  // namespace pelm
