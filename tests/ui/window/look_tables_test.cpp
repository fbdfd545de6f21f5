// The menus and the settings dialog follow the tables of assets/looks.h: every
// look and skin is an item of its submenu and a choice of its list, in table
// order, under its row's name, and choosing it by either way selects that row
// and stores the row's number.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "assets/looks.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/look_names.h"
#include "ui/window/popup_menus.h"

namespace pelm::test {
namespace {

class LookTablesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = &MakeWindow();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        window_->Menus().settings->trigger();
        QWidget* dialog = window_->SettingsWindow();
        ASSERT_NE(dialog, nullptr);
        looks_ = dialog->findChild<QComboBox*>(QStringLiteral("BallLookChoice"));
        skins_ = dialog->findChild<QComboBox*>(QStringLiteral("SkinChoice"));
        languages_ = dialog->findChild<QComboBox*>(QStringLiteral("LanguageChoice"));
        ASSERT_TRUE(looks_ && skins_ && languages_);
    }
    std::string Options() const {
        const QString path = Dir() + QStringLiteral("options.ini");
        return QFile::exists(path) ? ReadFile(path) : "";
    }
    static QStringList Texts(const QList<QAction*>& items) {
        QStringList texts;
        for (const QAction* item : items) texts << item->objectName() + QLatin1Char('=') + item->text();
        return texts;
    }
    static QStringList Texts(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }

    MainWindow* window_ = nullptr;
    QComboBox* looks_ = nullptr;
    QComboBox* skins_ = nullptr;
    QComboBox* languages_ = nullptr;
};

TEST_F(LookTablesTest, EveryRowIsAnItemAndAChoiceInTableOrder) {
    PopupMenus& menus = window_->Menus();
    QStringList lookItems, lookChoices, skinItems, skinChoices;
    for (const BallLookEntry& row : kBallLookTable) {
        lookItems << QString::fromLatin1(row.menuItem) + QLatin1Char('=') + QString::fromUtf8(row.name);
        lookChoices << QString::fromUtf8(row.name);
    }
    for (const SkinEntry& row : kSkinTable) {
        skinItems << QString::fromLatin1(row.menuItem) + QLatin1Char('=') + QString::fromUtf8(row.name);
        skinChoices << QString::fromUtf8(row.name);
    }
    // The desktop's language, then Russian and the translations the game
    // carries, each in its own words: named here on purpose, as a player sees them.
    const QStringList languageChoices{QStringLiteral("Как в системе"), QStringLiteral("Русский"),
                                      QStringLiteral("English"), QStringLiteral("Українська")};
    EXPECT_EQ(Texts(menus.ballLookMenu->actions()), lookItems);
    EXPECT_EQ(Texts(menus.skinMenu->actions()), skinItems);
    EXPECT_EQ(Texts(looks_), lookChoices);
    EXPECT_EQ(Texts(skins_), skinChoices);
    EXPECT_EQ(Texts(languages_), languageChoices);
}

// Each row of the looks' and the skins' tables, chosen by its menu item and by
// its choice in the settings, from the last row to the first, so that no row
// passes by staying where the window starts: the window shows it, its item
// alone is ticked, the settings show it and options.ini keeps its number.
TEST_F(LookTablesTest, EachLookAndSkinChosenByItsItemOrItsChoiceIsSelectedTickedShownAndStored) {
    PopupMenus& menus = window_->Menus();
    const struct {
        const char* table;
        QMenu* menu;
        QComboBox* choices;
        std::size_t rows;
        std::string key;
        std::function<std::size_t()> current;
    } tables[] = {
        {"looks", menus.ballLookMenu, looks_, kBallLooks.size(), "balls=",
         [&] { return static_cast<std::size_t>(window_->CurrentBallLook()); }},
        {"skins", menus.skinMenu, skins_, kSkins.size(), "skin=",
         [&] { return static_cast<std::size_t>(window_->CurrentSkin()); }},
    };
    for (const auto& t : tables) {
        for (const bool byMenu : {true, false}) {
            for (std::size_t i = t.rows; i-- > 0;) {
                SCOPED_TRACE(std::string(t.table) + " row " + std::to_string(i) +
                             (byMenu ? " by the menu" : " by the settings"));
                if (byMenu) {
                    t.menu->actions().at(static_cast<qsizetype>(i))->trigger();
                } else {
                    t.choices->setCurrentIndex(static_cast<int>(i));
                }
                EXPECT_EQ(t.current(), i);
                for (std::size_t j = 0; j < t.rows; ++j)
                    EXPECT_EQ(t.menu->actions().at(static_cast<qsizetype>(j))->isChecked(), j == i) << j;
                EXPECT_EQ(t.choices->currentIndex(), static_cast<int>(i));
                EXPECT_NE(Options().find(t.key + std::to_string(i)), std::string::npos) << Options();
            }
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

}  // namespace
}  // namespace pelm::test
