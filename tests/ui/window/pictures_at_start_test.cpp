// The pictures decoded ahead at start-up are the ones the window asks for as
// it is made, for every stored look, skin and zoom (on the big screen, where
// every zoom fits): none is decoded again by the window, none in vain. The
// chrome's words painted ahead on their own thread are the window's too, pixel
// for pixel what the window's own thread paints.
#include <gtest/gtest.h>

#include <string>

#include "assets/pictures_ahead.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/window/captions_ahead.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/pictures_at_start.h"

namespace pelm::test {
namespace {

class PicturesAtStartTest : public MainWindowTest {};

TEST_F(PicturesAtStartTest, TheWindowTakesEveryPictureMadeAheadAndNoOther) {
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
        PicturesAhead pictures(PicturesAtStart(looks));
        CaptionsAhead captions(looks.skin, looks.zoomPercent);
        MainWindow& window = MakeWindow();
        ASSERT_EQ(window.Zoom(), c.zoom);
        pictures.Forget();
        captions.Forget();
        for (const ImagesAhead* ahead : {static_cast<const ImagesAhead*>(&pictures), static_cast<const ImagesAhead*>(&captions)}) {
            const ImagesAhead::Counts counts = ahead->Tally();
            EXPECT_EQ(counts.missed, 0) << "asked for a picture not made ahead";
            EXPECT_EQ(counts.neverAsked, 0) << "made ahead in vain";
        }
        EXPECT_GT(pictures.Tally().found, 40);
        EXPECT_EQ(captions.Tally().found, 9) << "the title, the counters, the preview, the nameplate, three buttons, two lamps";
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
