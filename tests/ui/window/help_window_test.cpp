// The help window: the page names the folders the game really uses, quotes
// the panel's words as the panel shows them, keeps the game's name out of its
// own title (the desktop adds it), and closes on Escape and Ctrl+W.
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <ostream>

#include "storage/game_files.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/help_window.h"
#include "ui/window/language.h"

namespace pelm {

namespace {

class HelpWindowTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam())); }
    // The chosen language outlasts a single test, so it is put back to Russian for whatever runs
    // next.
    void TearDown() override { UseLanguage(Language::Russian); }
    static QImage Sheet() {
        QImage sheet(264, 198, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before use.
        sheet.fill(Qt::darkGreen);
        return sheet;
    }
};

TEST_P(HelpWindowTest, ThePageNamesTheFoldersInUse) {
    // An installed game has separate folders for the player's files and the shipped ones, and the
    // page must name both. A portable game keeps everything in one. The spaces and the ampersand
    // check that a path comes through the page's rich text unchanged.
    const struct {
        GameFiles files;
        QStringList folders;
    } cases[] = {
        {GameFiles::Installed("/opt/games/share/pelm-balls", "/home/ann/.local/share/pelm-balls"),
         {"/home/ann/.local/share/pelm-balls", "/home/ann/.local/share/pelm-balls/Music",
          "/opt/games/share/pelm-balls"}},
        {GameFiles::Portable("/tmp/pelm & co/bin"), {"/tmp/pelm & co/bin", "/tmp/pelm & co/bin/Music"}},
    };
    for (const auto& c : cases) {
        HelpWindow help(Sheet(), c.files, nullptr);
        // The plain text is what the reader sees, with markup removed and escaped characters
        // turned back.
        const QString text = help.findChild<QTextBrowser*>()->toPlainText();
        for (const QString& folder : c.folders) EXPECT_TRUE(text.contains(folder)) << folder.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('@'))) << "a mark left unfilled";
        // Both phrases are looked for in every language: the page has to give the real path, not a
        // vague description of it.
        for (const char* wrong : {"its own folder", "своей папке"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << wrong;
    }
}

// The buttons and the preview's plate are named in the words painted on them.
TEST_P(HelpWindowTest, ThePageQuotesThePanelsWords) {
    HelpWindow help(Sheet(), GameFiles::Portable("/tmp"), nullptr);
    const QString text = help.findChild<QTextBrowser*>()->toPlainText();
    // A caption can be painted in several pieces. They are joined with spaces in table order, so
    // two lines of a button read as one phrase in the text.
    const auto words = [](ChromePicture picture) {
        QStringList lines;
        for (const CaptionPlace& place : kCaptionPlaces)
            if (place.picture == picture) lines << CaptionText(place);
        return lines.join(QLatin1Char(' '));
    };
    const bool english = GetParam() == Language::English;
    for (const QString& word : {words(ChromePicture::GameButton), words(ChromePicture::PauseButton),
                                words(ChromePicture::OptionsButton), words(ChromePicture::HelpButton),
                                words(ChromePicture::NextFigure)}) {
        // English uses curly quotes; the other languages, Ukrainian included, use angle quotes.
        // The quotes are part of the search, so the same word elsewhere in the text does not
        // count.
        const QString quoted = english ? QStringLiteral("“%1”").arg(word) : QStringLiteral("«%1»").arg(word);
        EXPECT_TRUE(text.contains(quoted)) << quoted.toStdString();
    }
}

TEST_P(HelpWindowTest, TheTitleLeavesTheGamesNameToTheDesktop) {
    HelpWindow help(Sheet(), GameFiles::Portable("/tmp"), nullptr);
    // An empty title would pass the checks below without proving anything.
    EXPECT_FALSE(help.windowTitle().isEmpty());
    for (const char* name : {"Pelm", "Balls", "Шарики"})
        EXPECT_FALSE(help.windowTitle().contains(QString::fromUtf8(name))) << help.windowTitle().toStdString();
}

TEST_P(HelpWindowTest, EscapeAndCtrlWCloseIt) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};
    // One window on the stack serves every round, so closing must only hide it, not delete it.
    HelpWindow help(Sheet(), GameFiles::Portable("/tmp"), nullptr);
    for (const auto& k : keys) {
        help.show();
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        // The text view has the focus, as when someone is reading, so the window must get the key
        // even though a child widget receives it first.
        help.findChild<QTextBrowser*>()->setFocus();
        QTest::keyClick(help.findChild<QTextBrowser*>(), k.key, k.modifiers);
        EXPECT_FALSE(help.isVisible()) << k.key;
        // Another key leaves it open.
        help.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        // W without Ctrl must do nothing, which shows that the modifier counts and not just the
        // letter.
        QTest::keyClick(help.findChild<QTextBrowser*>(), Qt::Key_W);
        EXPECT_TRUE(help.isVisible());
        // The next round starts from a hidden window, so its own show and activation are tested
        // afresh.
        help.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpWindowTest,
                         ::testing::Values(Language::Russian, Language::English, Language(QStringLiteral("uk"))),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             // The language code becomes the end of the test's name, where
                             // GoogleTest accepts only letters, digits and underscores and needs
                             // each one to be different.
                             return param.param.Code().toStdString();
                         });

}  // namespace
}  // namespace pelm
