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
#include "storage/option_table.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/gamepad.h"
#include "ui/window/language.h"
#include "ui/window/popup_menus.h"
#include "ui/window/settings_dialog.h"

namespace pelm::test {
namespace {

// Drives the settings widgets as a player would and checks each change where it should arrive: the
// running window, the menu ticks and the text of options.ini. The cases on this fixture open the
// dialog from a main window whose files lie in Dir(), so a second window made in the same case
// starts from what the first one stored. The last two cases build a SettingsDialog on its own,
// with no window behind it, and feed or inspect its rows directly. Widgets are found by object
// name throughout, so renaming one in the dialog breaks these cases.
class SettingsChoicesTest : public MainWindowTest {
protected:
    // Gives null when the dialog holds no combo box of that name, so a caller has to check the
    // result before using it.
    static QComboBox* Combo(QWidget& dialog, const char* name) {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    std::string OptionsPath() const { return (Dir() + QStringLiteral("options.ini")).toStdString(); }
    // An options file that does not exist yet reads as empty text, so a search in it simply finds
    // nothing and the check prints what was there.
    std::string OptionsText() const {
        return QFile::exists(Dir() + QStringLiteral("options.ini")) ? ReadFile(Dir() + QStringLiteral("options.ini"))
                                                                    : "";
    }
};

TEST_F(SettingsChoicesTest, ALookAndASkinChosenInTheDialogApplyTickTheMenusAndAreStored) {
    MainWindow& window = MakeWindow();
    QWidget& dialog = OpenSettings(window);
    QComboBox* looks = Combo(dialog, "BallLookChoice");
    QComboBox* skins = Combo(dialog, "SkinChoice");
    ASSERT_TRUE(looks && skins);
    EXPECT_EQ(looks->currentText(), QStringLiteral("Первый"));
    EXPECT_EQ(skins->currentText(), QStringLiteral("Основной"));
    PopupMenus& menus = window.Menus();
    // Each row changes both indexes from the row before, (2,1), (1,0), (0,1), because a combo box
    // sends no change signal when it is set to the index it already has.
    const struct {
        int look, skin;
        QAction* lookItem;
        QAction* skinItem;
        const char* storedLook;
        const char* storedSkin;
    } cases[] = {{2, 1, menus.lookItems[2], menus.skinItems[1], "balls=2", "skin=1"},
                 {1, 0, menus.lookItems[1], menus.skinItems[0], "balls=1", "skin=0"},
                 {0, 1, menus.lookItems[0], menus.skinItems[1], "balls=0", "skin=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLook + std::string(" ") + c.storedSkin);
        looks->setCurrentIndex(c.look);
        skins->setCurrentIndex(c.skin);
        // The combo box index is used directly as the index into kBallLooks and kSkins, so the
        // dialog's entries must stay in the order of those arrays.
        EXPECT_EQ(window.CurrentBallLook(), kBallLooks[static_cast<size_t>(c.look)]);
        EXPECT_EQ(window.CurrentSkin(), kSkins[static_cast<size_t>(c.skin)]);
        // Comparing each item with the expected one also catches an old tick left standing beside
        // the new one.
        for (QAction* item : {menus.lookItems[0], menus.lookItems[1], menus.lookItems[2]}) EXPECT_EQ(item->isChecked(), item == c.lookItem);
        for (QAction* item : {menus.skinItems[0], menus.skinItems[1]}) EXPECT_EQ(item->isChecked(), item == c.skinItem);
        // The file is read with no event loop turn after the choice, so the storing has to happen
        // within the index change itself.
        EXPECT_NE(OptionsText().find(c.storedLook), std::string::npos) << OptionsText();
        EXPECT_NE(OptionsText().find(c.storedSkin), std::string::npos) << OptionsText();
    }
    // The menus chosen while the dialog is open move its choices along.
    menus.lookItems[1]->trigger();
    // The loop ended on look 0 and skin 1, so triggering look item 1 and skin item 0 makes a real
    // change in both combo boxes.
    menus.skinItems[0]->trigger();
    EXPECT_EQ(looks->currentText(), QStringLiteral("Второй"));
    EXPECT_EQ(skins->currentText(), QStringLiteral("Основной"));
    EXPECT_TRUE(messages_.texts.isEmpty());

    // A restart's dialog shows the stored ones.
    MainWindow& again = MakeWindow();
    QWidget& reopened = OpenSettings(again);
    // Indexes 1 and 0 come from the menu triggers, not from the loop's last row, so this also
    // shows that a choice made in the menu is stored.
    EXPECT_EQ(Combo(reopened, "BallLookChoice")->currentIndex(), 1);
    EXPECT_EQ(Combo(reopened, "SkinChoice")->currentIndex(), 0);
}

TEST_F(SettingsChoicesTest, TheLanguageIsStoredForTheNextStartAndShownAsStored) {
    MainWindow& window = MakeWindow();
    QWidget& dialog = OpenSettings(window);
    QComboBox* language = Combo(dialog, "LanguageChoice");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentText(), QStringLiteral("Как в системе"));  // nothing stored yet
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("LanguageNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QStringLiteral("при следующем запуске")));

    const OptionRow& key = RowOf(Option::Language);
    // Index 0 stands for the desktop's language: it is stored as an empty word and read back as no
    // choice. It comes last so that selecting it is a change.
    const struct {
        int index;
        const char* stored;
        std::optional<Language> read;
    } cases[] = {{2, "en", Language::English},
                 {3, "uk", Language(QStringLiteral("uk"))},
                 {1, "ru", Language::Russian},
                 {0, "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        language->setCurrentIndex(c.index);
        // The fallback "missing" tells an absent key from an empty one: for index 0 the key must
        // be present with nothing after it.
        EXPECT_EQ(ProfileFile(OptionsPath()).ReadString(key.section, key.key, "missing"), c.stored);
        EXPECT_EQ(ReadLanguageChoice(OptionsPath()), c.read);
        EXPECT_EQ(CurrentLanguage(), Language::Russian);  // the running game keeps its words
    }
    EXPECT_TRUE(messages_.texts.isEmpty());

    // The dialog opens on what is stored.
    for (const auto& [word, index] :
         {std::pair{"en", 2}, std::pair{"uk", 3}, std::pair{"ru", 1}, std::pair{"fr", 0}, std::pair{"", 0}}) {
        SCOPED_TRACE(word);
        WriteFile(Dir() + QStringLiteral("options.ini"), std::string("[options]\r\nlanguage=") + word + "\r\n");
        // Hiding the dialog and triggering the menu item makes it open again on the rewritten
        // file. The combo box found earlier is still used, so the dialog must be reused between
        // openings, not rebuilt.
        window.SettingsWindow()->hide();
        window.Menus().settings->trigger();
        // A word the dialog has no entry for falls back to the desktop's entry: "fr" selects index
        // 0, yet the next check wants "language=fr" still in the file.
        EXPECT_EQ(language->currentIndex(), index);
        EXPECT_NE(OptionsText().find(std::string("language=") + word), std::string::npos);  // shown, not rewritten
    }
}

TEST_F(SettingsChoicesTest, ThePadRowSaysWhenNoPadIsConnected) {
    MainWindow& window = MakeWindow();
    // The expected text holds only without a pad, so on a machine with one connected the case
    // stops here.
    ASSERT_FALSE(window.Pad().Connected());
    QWidget& dialog = OpenSettings(window);
    auto* pad = dialog.findChild<QLabel*>(QStringLiteral("PadName"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text(), QStringLiteral("не подключён"));
}

// A volume slider and its caption are usable only while their switch is on,
// as stored and as the switch is clicked.
TEST(SettingsDialogVolumes, AVolumeIsDisabledWhileItsSwitchIsOff) {
    SettingsDialog dialog(nullptr);
    auto* window = dialog.findChild<QFormLayout*>();
    ASSERT_NE(window, nullptr);
    // Besides returning the slider's state, this checks that its caption agrees. A lambda that
    // returns a value cannot use ASSERT macros, hence the explicit null test before the caption is
    // used.
    const auto usable = [&](QSlider* slider) {
        QWidget* caption = window->labelForField(slider);
        EXPECT_NE(caption, nullptr);
        EXPECT_EQ(caption != nullptr && caption->isEnabled(), slider->isEnabled()) << "the caption greys with it";
        return slider->isEnabled();
    };
    // All four combinations are needed to show that each slider follows its own switch. With
    // {true, false} the effects slider starts usable and the music one does not; after both clicks
    // it is the other way round.
    const struct { bool sound, music; } stored[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : stored) {
        SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.music));
        // One dialog serves all the rows, so showing both switches again undoes the clicks of the
        // row before. Only the first pair names its type, from which the list takes its element
        // type.
        for (const auto& [option, value] : {std::pair<Option, OptionValue>{Option::Sound, c.sound},
                                            {Option::Music, c.music},
                                            {Option::EffectsVolume, 100},
                                            {Option::MusicVolume, 50},
                                            {Option::PauseOnFocusLoss, false}})
            dialog.ShowOption(option, value);
        EXPECT_EQ(usable(dialog.Slider(Option::EffectsVolume)), c.sound);
        EXPECT_EQ(usable(dialog.Slider(Option::MusicVolume)), c.music);
        dialog.CheckBox(Option::Sound)->click();
        EXPECT_EQ(usable(dialog.Slider(Option::EffectsVolume)), !c.sound);
        // Clicking the sound switch must leave the music slider as it was.
        EXPECT_EQ(usable(dialog.Slider(Option::MusicVolume)), c.music);
        dialog.CheckBox(Option::Music)->click();
        EXPECT_EQ(usable(dialog.Slider(Option::MusicVolume)), !c.music);
    }
}

// Every option the table shows in the dialog has one row, in the table's
// order, captioned with its declared label, over its declared range or items;
// the gamepad's row comes last.
TEST(SettingsDialogRows, EveryShownOptionHasOneRowWithItsDeclaredLabel) {
    SettingsDialog dialog(nullptr);
    auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    // A widget may sit in the field column or span the whole row, so both places are tried; a row
    // with neither gives null.
    const auto fieldOf = [form](int row) -> QWidget* {
        for (const auto role : {QFormLayout::FieldRole, QFormLayout::SpanningRole})
            if (QLayoutItem* item = form->itemAt(row, role)) return item->widget();
        return nullptr;
    };
    // Counts rows of the form, not of the table: a hidden option adds none, a shown one adds one,
    // and one that applies at the next start adds a second for its note.
    int formRow = 0;
    for (const OptionRow& row : kOptionTable) {
        if (row.shows == OptionShows::Nowhere) continue;
        SCOPED_TRACE(std::string(row.key));
        auto* box = dialog.findChild<QWidget*>(QString::fromLatin1(row.widget));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(fieldOf(formRow), box) << "row " << formRow;
        const QString label = QString::fromUtf8(row.label);
        EXPECT_EQ(box->accessibleName(), label);
        auto* caption = qobject_cast<QLabel*>(form->labelForField(box));
        // A check box carries its label as its own text, so a caption beside it would say the same
        // thing twice.
        if (row.shows == OptionShows::CheckBox) {
            auto* check = qobject_cast<QCheckBox*>(box);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->text(), label);
            EXPECT_EQ(caption, nullptr);
        } else {
            ASSERT_NE(caption, nullptr);
            // The colon belongs to the visible caption only; the accessible name checked above is
            // the bare label.
            EXPECT_EQ(caption->text(), label + QLatin1Char(':'));
        }
        if (row.shows == OptionShows::Slider) {
            auto* slider = qobject_cast<QSlider*>(box);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->minimum(), row.low);
            EXPECT_EQ(slider->maximum(), row.high);
        }
        if (row.shows == OptionShows::ComboBox) {
            auto* combo = qobject_cast<QComboBox*>(box);
            ASSERT_NE(combo, nullptr);
            // a number's or a choice's items; the language's: the desktop's, then each the game speaks
            EXPECT_EQ(combo->count(), row.kind == OptionKind::Text ? 1 + AvailableLanguages().size()
                                                                   : row.high - row.low + 1);
        }
        ++formRow;
        if (row.applies == OptionApplies::NextStart) {
            // The note has to follow directly below its option; any other widget there, or none,
            // makes the cast null and stops the case.
            auto* note = qobject_cast<QLabel*>(fieldOf(formRow));
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->objectName(), QString::fromLatin1(row.noteWidget));
            EXPECT_EQ(note->text(), QString::fromUtf8(row.description));
            ++formRow;
        }
    }
    EXPECT_EQ(fieldOf(formRow), dialog.PadName());
    // The pad's row has index formRow, so a count of formRow + 1 proves that nothing follows it
    // and that the form has no row the table does not account for.
    EXPECT_EQ(form->rowCount(), formRow + 1);
}

}  // namespace
}  // namespace pelm::test
