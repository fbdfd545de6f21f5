// The pictures decoded ahead at start-up are the ones the window asks for as
// it is made, for every stored look, skin and zoom (on the big screen, where
// every zoom fits): none is decoded again by the window, none in vain.
#include <gtest/gtest.h>

#include <string>

#include "assets/pictures_ahead.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/pictures_at_start.h"

namespace pelm::test {
namespace {

class PicturesAtStartTest : public MainWindowTest {};

TEST_F(PicturesAtStartTest, TheWindowTakesEveryPictureDecodedAheadAndNoOther) {
    const struct {
        const char* options;
        int zoom;
    } cases[] = {
        {"", 100},
        {"[options]\r\nballs=1\r\nskin=1\r\nzoom=150\r\n", 150},
        {"[options]\r\nballs=2\r\nskin=0\r\nzoom=300\r\n", 300},
        {"[options]\r\nballs=2\r\nskin=1\r\nzoom=200\r\n", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const QString options = Dir() + QStringLiteral("options.ini");
        WriteFile(options, c.options);
        PicturesAhead ahead(PicturesAtStart(options.toStdString()));
        MainWindow& window = MakeWindow();
        ASSERT_EQ(window.Zoom(), c.zoom);
        ahead.Forget();
        const PicturesAhead::Counts counts = ahead.Tally();
        EXPECT_EQ(counts.missed, 0) << "asked for a picture not decoded ahead";
        EXPECT_EQ(counts.neverAsked, 0) << "decoded ahead in vain";
        EXPECT_GT(counts.found, 40);
    }
}

}  // namespace
}  // namespace pelm::test
