// Every picture the window and the painters ask for must be embedded at the
// size the layout expects; the ball sheet must keep each ball inside its cell
// on black, and the chrome must leave black where the window writes numbers
// and draws the preview.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/chrome_pictures.h"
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
// and menu icon under its role and the key of ball colours of every look (the
// plates carry no words: the window paints them, so no picture comes once more
// for a language); and all but the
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
