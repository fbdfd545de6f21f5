// The menus and the settings dialog follow the tables of assets/looks.h: every
// look and skin is an item of its submenu and a choice of its list, in table
// order, under its row's name, and choosing it by either way selects that row
// and stores the row's number.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTest>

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
    QStringList lookItems, lookChoices, skinItems, skinChoices, languageChoices{QStringLiteral("Как в системе")};
    for (const BallLookEntry& row : kBallLookTable) {
        lookItems << QString::fromLatin1(row.menuItem) + QLatin1Char('=') + QString::fromUtf8(row.name);
        lookChoices << QString::fromUtf8(row.name);
    }
    for (const SkinEntry& row : kSkinTable) {
        skinItems << QString::fromLatin1(row.menuItem) + QLatin1Char('=') + QString::fromUtf8(row.name);
        skinChoices << QString::fromUtf8(row.name);
    }
    for (const LanguageEntry& row : kLanguageTable) languageChoices << QString::fromUtf8(row.ownName);
    EXPECT_EQ(Texts(menus.ballLookMenu->actions()), lookItems);
    EXPECT_EQ(Texts(menus.skinMenu->actions()), skinItems);
    EXPECT_EQ(Texts(looks_), lookChoices);
    EXPECT_EQ(Texts(skins_), skinChoices);
    EXPECT_EQ(Texts(languages_), languageChoices);
}

// Each table from its last row to its first, so that no row passes by staying
// where the window starts.
TEST_F(LookTablesTest, EachLookChosenByItsItemOrItsChoiceIsSelectedTickedShownAndStored) {
    PopupMenus& menus = window_->Menus();
    for (const bool byMenu : {true, false}) {
        for (std::size_t i = kBallLooks.size(); i-- > 0;) {
            const BallLook look = kBallLooks[i];
            SCOPED_TRACE(NameOf(look).toStdString() + (byMenu ? " by the menu" : " by the settings"));
            if (byMenu) {
                menus.ballLookMenu->actions().at(static_cast<qsizetype>(i))->trigger();
            } else {
                looks_->setCurrentIndex(static_cast<int>(i));
            }
            EXPECT_EQ(window_->CurrentBallLook(), look);
            for (std::size_t j = 0; j < kBallLooks.size(); ++j)
                EXPECT_EQ(menus.ballLookMenu->actions().at(static_cast<qsizetype>(j))->isChecked(), j == i) << j;
            EXPECT_EQ(looks_->currentIndex(), static_cast<int>(i));
            EXPECT_NE(Options().find("balls=" + std::to_string(i)), std::string::npos) << Options();
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(LookTablesTest, EachSkinChosenByItsItemOrItsChoiceIsSelectedTickedShownAndStored) {
    PopupMenus& menus = window_->Menus();
    for (const bool byMenu : {true, false}) {
        for (std::size_t i = kSkins.size(); i-- > 0;) {
            const Skin skin = kSkins[i];
            SCOPED_TRACE(NameOf(skin).toStdString() + (byMenu ? " by the menu" : " by the settings"));
            if (byMenu) {
                menus.skinMenu->actions().at(static_cast<qsizetype>(i))->trigger();
            } else {
                skins_->setCurrentIndex(static_cast<int>(i));
            }
            EXPECT_EQ(window_->CurrentSkin(), skin);
            for (std::size_t j = 0; j < kSkins.size(); ++j)
                EXPECT_EQ(menus.skinMenu->actions().at(static_cast<qsizetype>(j))->isChecked(), j == i) << j;
            EXPECT_EQ(skins_->currentIndex(), static_cast<int>(i));
            EXPECT_NE(Options().find("skin=" + std::to_string(i)), std::string::npos) << Options();
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

}  // namespace
}  // namespace pelm::test
