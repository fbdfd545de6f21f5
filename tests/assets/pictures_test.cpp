// Every picture the window and the painters ask for must be embedded at the
// size the layout expects; the ball sheet must keep each ball inside its cell
// on black, and the chrome must leave black where the window writes numbers
// and draws the preview.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/chrome_pictures.h"
#include "assets/generator/chrome_captions.h"
#include "assets/generator/draw_kit.h"
#include "assets/jpeg_decoder.h"
#include "assets/looks.h"
#include "assets/zooms.h"

namespace pelm {
namespace {

struct PictureSize {
    QString name;
    int width;
    int height;
};

// Every picture the window and the painters ask for: each look's ball sheet,
// the backdrop and the program icon, then in every skin each chrome picture
// and menu icon under its role and the key of ball colours of every look, and
// the pictures with words once more in every other language; and all but the
// program icon and the menu icons once more for each larger zoom, under the
// zoom's name, each length times the zoom (a part pixel taken up) and the
// sheet's cell the zoom's whole cell.
std::vector<PictureSize> AllPictures() {
    std::vector<PictureSize> pictures{{"app", 64, 64}};
    for (const int zoom : kZooms) {
        const auto named = [zoom](const std::string& name) { return QString::fromStdString(ZoomedPictureName(name, zoom)); };
        const auto z = [zoom](int length) { return (length * zoom + 99) / 100; };
        pictures.push_back({named("backdrop"), z(600), z(600)});
        const int cell = ZoomedCell(33, zoom);
        for (const BallLook look : kBallLooks) pictures.push_back({named(BallSheetName(look)), 8 * cell, 6 * cell});
        for (const Skin skin : kSkins) {
            for (const ChromePictureEntry& entry : kChromePictures) {
                if (entry.kind == ChromeKind::MenuIcon && zoom != kBaseZoom) continue;
                pictures.push_back(
                    {named(ChromePictureName(entry.picture, skin)), z(entry.width), z(entry.height)});
                for (const Language language : kLanguages) {
                    if (language != Language::Russian && HasCaption(entry.picture))
                        pictures.push_back(
                            {named(ChromePictureName(entry.picture, skin, language)), z(entry.width), z(entry.height)});
                }
            }
            for (const BallLook look : kBallLooks) {
                if (look != BallLook::First) pictures.push_back({named(BallKeyName(look, skin)), z(154), z(42)});
            }
        }
    }
    return pictures;
}

QString SheetName(BallLook look) { return QString::fromStdString(BallSheetName(look)); }

TEST(Pictures, EveryEmbeddedPictureDecodesAtItsSize) {
    for (const PictureSize& p : AllPictures()) {
        SCOPED_TRACE(p.name.toStdString());
        QFile file(QStringLiteral(":/pictures/%1.jpg").arg(p.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage direct = DecodeJpeg(file.readAll());
        EXPECT_EQ(direct.size(), QSize(p.width, p.height));
        EXPECT_EQ(LoadPicture(p.name).size(), QSize(p.width, p.height));
    }
    for (const ChromePictureEntry& entry : kChromePictures) {
        SCOPED_TRACE(std::string(entry.role));
        EXPECT_EQ(LoadPicture(entry.picture).size(), QSize(entry.width, entry.height));
    }
}

// The build embeds the list the generator wrote beside the pictures: nothing
// of the tables may be lost on the way, and nothing else may ride along.
TEST(Pictures, TheEmbeddedPicturesAreExactlyTheTable) {
    QStringList expected;
    for (const PictureSize& p : AllPictures()) expected << p.name + QStringLiteral(".jpg");
    QStringList embedded = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    expected.sort();
    embedded.sort();
    EXPECT_EQ(embedded.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

TEST(Pictures, MissingPictureOrSoundThrowsNamingIt) {
    for (auto load : {+[] { LoadPicture(QStringLiteral("no_such_picture")); },
                      +[] { LoadWave(QStringLiteral("no_such_picture")); }}) {
        try {
            load();
            ADD_FAILURE() << "no error for a missing resource";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("no_such_picture"), std::string::npos) << e.what();
        }
    }
}

int Brightest(const QImage& image, QRect area) {
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max({most, c.red(), c.green(), c.blue()});
        }
    }
    return most;
}

// Pixels that are clearly not background.
int CountLit(const QImage& image, QRect area, int threshold = 40) {
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            lit += std::max({c.red(), c.green(), c.blue()}) > threshold ? 1 : 0;
        }
    }
    return lit;
}

// JPEG leaves a faint ringing next to bright edges; anything this dark reads as black.
constexpr int kBlackEnough = 24;

TEST(BallSheet, EachCellHoldsItsBallOnBlack) {
    for (const BallLook look : kBallLooks) {
        const QImage sheet = LoadPicture(SheetName(look));
        SCOPED_TRACE(SheetName(look).toStdString());
        ASSERT_EQ(sheet.size(), QSize(264, 198));
        for (int colour = 0; colour < 8; ++colour) {
            int litBefore = 33 * 33;
            for (int row = 0; row < 6; ++row) {
                SCOPED_TRACE(testing::Message() << "colour " << colour << " row " << row);
                const QRect cell(colour * 33, row * 33, 33, 33);
                // the corners lie outside any round ball: a stray piece there shows in the well
                for (QPoint corner :
                     {cell.topLeft(), QPoint(cell.right() - 3, cell.top()), QPoint(cell.left(), cell.bottom() - 3),
                      QPoint(cell.right() - 3, cell.bottom() - 3)}) {
                    EXPECT_LE(Brightest(sheet, QRect(corner, QSize(4, 4))), kBlackEnough);
                }
                const int lit = CountLit(sheet, cell);
                EXPECT_GE(lit, 12) << "a vanish step must still show something";
                if (row == 0) {
                    // the whole ball fills most of its disc (radius 15.5: 755 pixels; its dark
                    // mark and shaded edge count as unlit)
                    EXPECT_GE(lit, 550);
                } else {
                    EXPECT_LT(lit, litBefore) << "each vanish step shows less than the one before";
                }
                litBefore = lit;
            }
        }
    }
}

TEST(BallSheet, TheEightBallsDifferInColour) {
    for (const BallLook look : kBallLooks) {
        const QImage sheet = LoadPicture(SheetName(look));
        SCOPED_TRACE(SheetName(look).toStdString());
        std::vector<QColor> means;
        for (int colour = 0; colour < 8; ++colour) {
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = 8; y < 25; ++y) {
                for (int x = colour * 33 + 8; x < colour * 33 + 25; ++x) {
                    const QColor c = sheet.pixelColor(x, y);
                    r += c.red(), g += c.green(), b += c.blue(), ++n;
                }
            }
            means.emplace_back(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
        }
        for (int a = 0; a < 8; ++a) {
            for (int b = a + 1; b < 8; ++b) {
                const int distance = std::abs(means[a].red() - means[b].red()) +
                                     std::abs(means[a].green() - means[b].green()) +
                                     std::abs(means[a].blue() - means[b].blue());
                EXPECT_GT(distance, 40) << "colours " << a << " and " << b << " look alike";
            }
        }
    }
}

// Each look draws its own balls, and the side panel's key of each look shows
// those balls on each skin's panel.
TEST(BallSheet, EachLookAndItsKeyAreItsOwn) {
    for (const BallLook a : kBallLooks) {
        for (const BallLook b : kBallLooks) {
            if (a < b) {
                EXPECT_NE(LoadPicture(SheetName(a)), LoadPicture(SheetName(b)));
            }
        }
        for (const Skin skin : kSkins) {
            SCOPED_TRACE(BallKeyName(a, skin));
            const QImage key = LoadPicture(QString::fromStdString(BallKeyName(a, skin)));
            for (const BallLook other : kBallLooks) {
                if (other != a) {
                    EXPECT_NE(key, LoadPicture(QString::fromStdString(BallKeyName(other, skin))));
                }
            }
        }
    }
}

// In English each picture with words shows other words at the same size; the
// pictures without words have one file for both languages.
TEST(Chrome, EnglishRedrawsThePicturesWithWordsOnly) {
    int captioned = 0;
    for (const Skin skin : kSkins) {
        for (const ChromePictureEntry& entry : kChromePictures) {
            SCOPED_TRACE(std::string(entry.role) + std::string(SkinSuffix(skin)));
            const std::string russian = ChromePictureName(entry.picture, skin, Language::Russian);
            const std::string english = ChromePictureName(entry.picture, skin, Language::English);
            EXPECT_EQ(russian, ChromePictureName(entry.picture, skin));
            if (!HasCaption(entry.picture)) {
                EXPECT_EQ(english, russian);
                continue;
            }
            ++captioned;
            const QImage ru = LoadPicture(QString::fromStdString(russian));
            const QImage en = LoadPicture(QString::fromStdString(english));
            EXPECT_EQ(en.size(), ru.size());
            // Other words on the same ground.
            int differing = 0;
            for (int y = 0; y < ru.height(); ++y)
                for (int x = 0; x < ru.width(); ++x) differing += ru.pixel(x, y) != en.pixel(x, y);
            EXPECT_GT(differing, 20);
        }
    }
    // the title plate, the counters, the next-figure caption, the game button and
    // its two lamps, pause, options and help: in each of the two skins
    EXPECT_EQ(captioned, 18);
}

// A bottom bar button's label: where its ink lies within the label row, and
// how tall its first letter (a capital in every language) stands. Ink is what
// stands far from the bar's metal at the row's left end; the label's
// one-pixel shadow stays nearer to the metal.
struct LabelInk {
    int left = -1, right = -1;
    int capital = 0;  // rows of ink in the first letter's columns
};
LabelInk InkOfLabel(const QImage& button) {
    constexpr int kLabelRows = 13;
    constexpr int kInk = 250;
    const auto inked = [&](int x, int y) {
        const QColor metal = button.pixelColor(0, y);
        const QColor c = button.pixelColor(x, y);
        return std::abs(c.red() - metal.red()) + std::abs(c.green() - metal.green()) +
                   std::abs(c.blue() - metal.blue()) >=
               kInk;
    };
    const auto columnInked = [&](int x) {
        for (int y = 0; y < kLabelRows; ++y)
            if (inked(x, y)) return true;
        return false;
    };
    LabelInk ink;
    for (int x = 0; x < button.width(); ++x) {
        if (!columnInked(x)) continue;
        if (ink.left < 0) ink.left = x;
        ink.right = x;
    }
    if (ink.left < 0) return ink;
    int top = kLabelRows, bottom = -1;
    for (int x = ink.left; x < button.width() && columnInked(x); ++x)
        for (int y = 0; y < kLabelRows; ++y)
            if (inked(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    ink.capital = bottom - top + 1;
    return ink;
}

// The four labels of the bottom bar stand at one size in every language and
// skin, in the one face: the size each is drawn at, told from its ink's
// width against the face's, and its first capital's height agree. Each stands
// clear of its button's sides by two pixels, so that neighbours never meet.
TEST(Chrome, TheBarLabelsStandAtOneSizeClearOfEachOther) {
    // The face's measures need a GUI application (the rest of these tests do not).
    static int argc = 1;
    static char program[] = "pelm_assets_tests";
    static char* argv[] = {program, nullptr};
    static QGuiApplication* application = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
    const ChromePicture buttons[] = {ChromePicture::GameButton, ChromePicture::PauseButton,
                                     ChromePicture::OptionsButton, ChromePicture::HelpButton};
    for (const Language language : kLanguages) {
        const std::array<gen::ButtonLabel, 4> labels = gen::BarLabels(gen::CaptionsOf(language));
        for (const Skin skin : kSkins) {
            std::vector<int> capitals;
            std::vector<double> sizes;
            for (size_t i = 0; i < labels.size(); ++i) {
                const std::string name = ChromePictureName(buttons[i], skin, language);
                SCOPED_TRACE(name);
                const QImage picture = LoadPicture(QString::fromStdString(name));
                ASSERT_EQ(picture.width(), labels[i].width);
                const LabelInk ink = InkOfLabel(picture);
                ASSERT_GE(ink.left, 0) << "no label";
                EXPECT_GE(ink.left, 2);
                EXPECT_LE(ink.right, picture.width() - 3);
                capitals.push_back(ink.capital);
                const double perPixel = QFontMetricsF(gen::UiFont(100, true)).horizontalAdvance(labels[i].text) / 100;
                sizes.push_back((ink.right - ink.left + 1) / perPixel);
            }
            const std::string row = ChromePictureName(buttons[0], skin, language);
            EXPECT_EQ(std::count(capitals.begin(), capitals.end(), capitals.front()), 4) << row;
            const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
            EXPECT_LE(*largest - *smallest, 1.0) << row << ": sizes from " << *smallest << " to " << *largest;
        }
    }
}

// The night skin draws every chrome picture anew; the sizes come from the one table.
TEST(Chrome, TheNightSkinRedrawsEveryPicture) {
    for (const ChromePictureEntry& entry : kChromePictures) {
        SCOPED_TRACE(std::string(entry.role));
        const QImage main = LoadPicture(QString::fromStdString(ChromePictureName(entry.picture, Skin::Main)));
        const QImage night = LoadPicture(QString::fromStdString(ChromePictureName(entry.picture, Skin::Night)));
        EXPECT_EQ(main.size(), night.size());
        EXPECT_NE(main, night);
    }
}

TEST(Chrome, BlackWhereTheWindowDrawsCountersAndPreview) {
    struct Hole {
        ChromePicture picture;
        QRect area;
    };
    // counters' boxes inside the side panel, and the preview in the lower frame
    constexpr ChromePicture kCounters = ChromePicture::CounterPlates;
    const Hole holes[] = {
        {kCounters, QRect(88, 12, 45, 21)},
        {kCounters, QRect(88, 52, 49, 21)},
        {kCounters, QRect(88, 92, 49, 21)},
        {kCounters, QRect(88, 132, 49, 21)},
        {ChromePicture::NextFigure, QRect(60, 83, 33, 109)},
    };
    for (const Skin skin : kSkins)
        for (const Hole& h : holes) {
            SCOPED_TRACE(testing::Message()
                         << ChromePictureName(h.picture, skin) << " " << h.area.x() << "," << h.area.y());
            const QImage image = LoadPicture(QString::fromStdString(ChromePictureName(h.picture, skin)));
            EXPECT_LE(Brightest(image, h.area), kBlackEnough);
            // and the frame around it is not black: the hole is drawn, not the whole picture
            EXPECT_GT(Brightest(image, h.area.adjusted(-3, -3, 3, 3)), 80);
        }
}

TEST(Chrome, LampPicturesShowGreenAndRed) {
    const QImage green = LoadPicture(ChromePicture::GameButton);
    EXPECT_EQ(LoadPicture(ChromePicture::LampGreen), green);
    const QImage red = LoadPicture(ChromePicture::LampRed);
    const QColor g = green.pixelColor(17, 24), r = red.pixelColor(17, 24);
    EXPECT_GT(g.green(), g.red() + 60);
    EXPECT_GT(r.red(), r.green() + 60);
}

TEST(Backdrop, IsPlainBlack) {
    const QImage backdrop = LoadPicture(QStringLiteral("backdrop"));
    EXPECT_LE(Brightest(backdrop, backdrop.rect()), 2);
}

}  // namespace
}  // namespace pelm
