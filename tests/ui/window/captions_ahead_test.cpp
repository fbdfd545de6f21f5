// The chrome's words painted ahead on their own thread are the ones the window
// asks for as it is made, for every stored skin and zoom (on the big screen,
// where every zoom fits): none is painted again by the window, none in vain,
// and each is pixel for pixel what the window's own thread paints.
#include <gtest/gtest.h>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/captions_ahead.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/stored_looks.h"

namespace pelm::test {
namespace {

class CaptionsAheadTest : public MainWindowTest {};

TEST_F(CaptionsAheadTest, TheWindowTakesEveryCaptionPaintedAheadAndNoOther) {
    const struct {
        const char* options;
        Skin skin;
        int zoom;
    } cases[] = {
        {"", Skin::Main, 100},
        {"[options]\r\nballs=1\r\nskin=1\r\nzoom=150\r\n", Skin::Night, 150},
        {"[options]\r\nballs=2\r\nskin=0\r\nzoom=300\r\n", Skin::Main, 300},
        {"[options]\r\nballs=2\r\nskin=1\r\nzoom=200\r\n", Skin::Night, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const QString options = Dir() + QStringLiteral("options.ini");
        WriteFile(options, c.options);
        const StoredLooks looks = ReadStoredLooks(options.toStdString());
        ASSERT_EQ(looks.skin, c.skin);
        ASSERT_EQ(looks.zoomPercent, c.zoom);
        CaptionsAhead captions(looks.skin, looks.zoomPercent);
        MainWindow& window = MakeWindow();
        ASSERT_EQ(window.Zoom(), c.zoom);
        captions.Forget();
        const ImagesAhead::Counts counts = captions.Tally();
        EXPECT_EQ(counts.missed, 0) << "asked for a caption not painted ahead";
        EXPECT_EQ(counts.neverAsked, 0) << "painted ahead in vain";
        EXPECT_EQ(counts.found, 9) << "the title, the counters, the preview, the nameplate, three buttons, two lamps";
        // Painted ahead as the window's own thread paints them now.
        const struct {
            const PictureBox* box;
            ChromePicture picture;
        } shown[] = {{window.Screen().caption, ChromePicture::TitleCaption},
                     {window.Screen().counterPlates, ChromePicture::CounterPlates},
                     {window.Screen().nextFrame, ChromePicture::NextFigure},
                     {window.Screen().nameplate, ChromePicture::BottomNameplate},
                     {window.Screen().pauseButton, ChromePicture::PauseButton}};
        for (const auto& s : shown)
            EXPECT_EQ(s.box->Picture(), CaptionedPicture(s.picture, c.skin, c.zoom, CaptionText))
                << Entry(s.picture).role;
    }
}

}  // namespace
}  // namespace pelm::test
