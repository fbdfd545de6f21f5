// The settings dialog's look, skin, language and gamepad rows, driven through
// the dialog the menu opens: a look or a skin applies at once, ticks its menu
// item and is stored; the language is stored for the next start; the pad row
// says when there is no pad.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

#include "storage/profile_file.h"
#include "storage/stored_keys.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/gamepad.h"
#include "ui/window/language.h"
#include "ui/window/popup_menus.h"
#include "ui/window/settings_dialog.h"

namespace pelm::test {
namespace {

class SettingsChoicesTest : public MainWindowTest {
protected:
    // The window shown with its settings dialog open.
    QWidget& OpenSettings(MainWindow& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Menus().settings->trigger();
        QWidget* dialog = form.SettingsWindow();
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return *dialog;
    }
    static QComboBox* Combo(QWidget& dialog, const char* name) {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    std::string OptionsPath() const { return (Dir() + QStringLiteral("options.ini")).toStdString(); }
    std::string OptionsText() const {
        return QFile::exists(Dir() + QStringLiteral("options.ini")) ? ReadFile(Dir() + QStringLiteral("options.ini"))
                                                                    : "";
    }
};

TEST_F(SettingsChoicesTest, ALookAndASkinChosenInTheDialogApplyTickTheMenusAndAreStored) {
    MainWindow& form = MakeForm();
    QWidget& dialog = OpenSettings(form);
    QComboBox* looks = Combo(dialog, "BallLookChoice");
    QComboBox* skins = Combo(dialog, "SkinChoice");
    ASSERT_TRUE(looks && skins);
    EXPECT_EQ(looks->currentText(), QStringLiteral("Первый"));
    EXPECT_EQ(skins->currentText(), QStringLiteral("Основной"));
    PopupMenus& menus = form.Menus();
    const struct {
        int look, skin;
        QAction* lookItem;
        QAction* skinItem;
        const char* storedLook;
        const char* storedSkin;
    } cases[] = {{2, 1, menus.lookThird, menus.skinNight, "balls=2", "skin=1"},
                 {1, 0, menus.lookSecond, menus.skinMain, "balls=1", "skin=0"},
                 {0, 1, menus.lookFirst, menus.skinNight, "balls=0", "skin=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLook + std::string(" ") + c.storedSkin);
        looks->setCurrentIndex(c.look);
        skins->setCurrentIndex(c.skin);
        EXPECT_EQ(form.CurrentBallLook(), kBallLooks[static_cast<size_t>(c.look)]);
        EXPECT_EQ(form.CurrentSkin(), kSkins[static_cast<size_t>(c.skin)]);
        for (QAction* item : {menus.lookFirst, menus.lookSecond, menus.lookThird}) EXPECT_EQ(item->isChecked(), item == c.lookItem);
        for (QAction* item : {menus.skinMain, menus.skinNight}) EXPECT_EQ(item->isChecked(), item == c.skinItem);
        EXPECT_NE(OptionsText().find(c.storedLook), std::string::npos) << OptionsText();
        EXPECT_NE(OptionsText().find(c.storedSkin), std::string::npos) << OptionsText();
    }
    // The menus chosen while the dialog is open move its choices along.
    menus.lookSecond->trigger();
    menus.skinMain->trigger();
    EXPECT_EQ(looks->currentText(), QStringLiteral("Второй"));
    EXPECT_EQ(skins->currentText(), QStringLiteral("Основной"));
    EXPECT_TRUE(messages_.texts.isEmpty());

    // A restart's dialog shows the stored ones.
    MainWindow& again = MakeForm();
    QWidget& reopened = OpenSettings(again);
    EXPECT_EQ(Combo(reopened, "BallLookChoice")->currentIndex(), 1);
    EXPECT_EQ(Combo(reopened, "SkinChoice")->currentIndex(), 0);
}

TEST_F(SettingsChoicesTest, TheLanguageIsStoredForTheNextStartAndShownAsStored) {
    MainWindow& form = MakeForm();
    QWidget& dialog = OpenSettings(form);
    QComboBox* language = Combo(dialog, "LanguageChoice");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentText(), QStringLiteral("Как в системе"));  // nothing stored yet
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("LanguageNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QStringLiteral("при следующем запуске")));

    const stored::TextKey key = stored::LanguageChoice;
    const struct {
        int index;
        const char* stored;
        std::optional<Language> read;
    } cases[] = {{2, "en", Language::English}, {1, "ru", Language::Russian}, {0, "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        language->setCurrentIndex(c.index);
        EXPECT_EQ(ProfileFile(OptionsPath()).ReadString(key.section, key.key, "missing"), c.stored);
        EXPECT_EQ(ReadLanguageChoice(OptionsPath()), c.read);
        EXPECT_EQ(CurrentLanguage(), Language::Russian);  // the running game keeps its words
    }
    EXPECT_TRUE(messages_.texts.isEmpty());

    // The dialog opens on what is stored.
    for (const auto& [word, index] : {std::pair{"en", 2}, std::pair{"ru", 1}, std::pair{"fr", 0}}) {
        SCOPED_TRACE(word);
        WriteFile(Dir() + QStringLiteral("options.ini"), std::string("[options]\r\nlanguage=") + word + "\r\n");
        form.SettingsWindow()->hide();
        form.Menus().settings->trigger();
        EXPECT_EQ(language->currentIndex(), index);
        EXPECT_NE(OptionsText().find(std::string("language=") + word), std::string::npos);  // shown, not rewritten
    }
}

TEST_F(SettingsChoicesTest, ThePadRowSaysWhenNoPadIsConnected) {
    MainWindow& form = MakeForm();
    ASSERT_FALSE(form.Pad().Connected());
    QWidget& dialog = OpenSettings(form);
    auto* pad = dialog.findChild<QLabel*>(QStringLiteral("PadName"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text(), QStringLiteral("не подключён"));
}

// A volume slider and its caption are usable only while their switch is on,
// as stored and as the switch is clicked.
TEST(SettingsDialogVolumes, AVolumeIsDisabledWhileItsSwitchIsOff) {
    SettingsDialog dialog(nullptr);
    auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    const auto usable = [&](QSlider* slider) {
        QWidget* caption = form->labelForField(slider);
        EXPECT_NE(caption, nullptr);
        EXPECT_EQ(caption != nullptr && caption->isEnabled(), slider->isEnabled()) << "the caption greys with it";
        return slider->isEnabled();
    };
    const struct { bool sound, music; } stored[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : stored) {
        SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.music));
        dialog.ShowState(c.sound, c.music, 100, 50, false);
        EXPECT_EQ(usable(dialog.EffectsVolume()), c.sound);
        EXPECT_EQ(usable(dialog.MusicVolume()), c.music);
        dialog.Sound()->click();
        EXPECT_EQ(usable(dialog.EffectsVolume()), !c.sound);
        EXPECT_EQ(usable(dialog.MusicVolume()), c.music);
        dialog.Music()->click();
        EXPECT_EQ(usable(dialog.MusicVolume()), !c.music);
    }
}

}  // namespace
}  // namespace pelm::test
