// The chrome's words, painted by the window over the generator's bare plates:
// they look as the words the generator used to paint into the pictures, fit
// their plates in every language the game speaks, stand at one size along the
// bottom bar, and follow the language and the scale they are painted at.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/jpeg_decoder.h"
#include "assets/pictures.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/language.h"

namespace pelm {
namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How far two pictures of one size lie apart: the largest difference of a
// channel, and how many pixels differ by more than `near`.
struct Apart {
    int most = 0;
    int far = 0;
};
Apart Compare(const QImage& a, const QImage& b, int near) {
    Apart apart;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int d = ChannelDistance(a.pixel(x, y), b.pixel(x, y));
            apart.most = std::max(apart.most, d);
            apart.far += d > near;
        }
    return apart;
}

// Speaks a language through the game's own translation alone, and leaves
// the application as it found it (Qt's own words untouched) when it ends.
class ChromeCaptionsTest : public ::testing::Test {
protected:
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }
    bool Speak(const Language& language) {
        QCoreApplication::removeTranslator(&translator_);
        if (language == Language::Russian) return true;
        return translator_.load(TranslationFile(language)) && QCoreApplication::installTranslator(&translator_);
    }

private:
    QTranslator translator_;
};

// The words the generator painted into the Russian and English pictures (kept
// under tests/ui/window/baked_captions/ from the last pictures that carried
// them) against the bare plates with the words painted now: the same words,
// places, faces and inks, only the JPEG noise that stood round the old words
// between them. Both were drawn by Qt's one rasteriser from the same glyphs.
TEST_F(ChromeCaptionsTest, PaintedCaptionsLookAsTheWordsOnceBakedIn) {
    constexpr int kNear = 24;  // JPEG ringing next to sharp ink edges, at quality 95
    const QDir baked(QStringLiteral(PELM_BAKED_CAPTIONS_DIR));
    int compared = 0;
    for (const Language& language : {Language::Russian, Language::English}) {
        ASSERT_TRUE(Speak(language));
        for (const Skin skin : kSkins) {
            for (const ChromePictureEntry& entry : kChromePictures) {
                if (!HasCaptions(entry.picture)) continue;
                const std::string name = ChromePictureName(entry.picture, skin) +
                                         (language == Language::Russian ? "" : "_" + language.Code().toStdString());
                const QString file = baked.filePath(QString::fromStdString(name) + QStringLiteral(".jpg"));
                if (!QFile::exists(file)) continue;  // the lamps are the game button; the name plate is one
                SCOPED_TRACE(name);
                QFile bytes(file);
                ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
                const QImage before = Rgb(DecodeJpeg(bytes.readAll()));
                const QImage now = Rgb(CaptionedPicture(entry.picture, skin));
                ASSERT_EQ(now.size(), before.size());
                EXPECT_LE(Compare(now, before, kNear).most, kNear);
                // the bare plate lies far from it: the test sees the words
                const QImage plate = Rgb(LoadPicture(QString::fromStdString(ChromePictureName(entry.picture, skin))));
                EXPECT_GT(Compare(plate, before, kNear).far, 20);
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 30);
}

// Every caption fits the width its plate leaves it, in every language the game
// speaks: a long word shrinks its group's font as the generator shrank it.
TEST_F(ChromeCaptionsTest, EveryCaptionFitsItsPlateInEveryLanguage) {
    for (const Language& language : AvailableLanguages()) {
        ASSERT_TRUE(Speak(language));
        for (const CaptionPlace& place : kCaptionPlaces) {
            const QString text = CaptionText(place);
            SCOPED_TRACE(language.Code().toStdString() + ": " + text.toStdString());
            const QFont font = CaptionFont(place.group);
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), place.fitWidth);
            EXPECT_LE(font.pixelSize(), place.maxSize);
            EXPECT_GE(font.pixelSize(), 7) << "shrunk past reading";
        }
    }
}

// The Ukrainian window paints Ukrainian words: the plates whose words differ
// from the Russian ones differ on the screen, each word from the translation.
TEST_F(ChromeCaptionsTest, UkrainianPaintsItsOwnWords) {
    const Language ukrainian(QStringLiteral("uk"));
    ASSERT_TRUE(Speak(ukrainian));
    QStringList words;
    for (const CaptionPlace& place : kCaptionPlaces) words << CaptionText(place);
    EXPECT_EQ(
        words.join(QLatin1Char('|')),
        QStringLiteral("Кульки|Рекорд|Рівень|Бомби|Очки|Наступна|фігура|Pelm Balls|Гра|Гра|Гра|Пауза|Опції|Довідка"));
    const ChromePicture differing[] = {ChromePicture::TitleCaption,  ChromePicture::CounterPlates,
                                       ChromePicture::NextFigure,    ChromePicture::GameButton,
                                       ChromePicture::OptionsButton, ChromePicture::HelpButton};
    for (const ChromePicture picture : differing) {
        SCOPED_TRACE(std::string(Entry(picture).role));
        ASSERT_TRUE(Speak(ukrainian));
        const QImage mine = Rgb(CaptionedPicture(picture, Skin::Main));
        ASSERT_TRUE(Speak(Language::Russian));
        const QImage russian = Rgb(CaptionedPicture(picture, Skin::Main));
        EXPECT_GT(Compare(mine, russian, 24).far, 20);
    }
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
// width against the face's, and its first capital's height agree (to a row). Each stands
// clear of its button's sides by two pixels, so that neighbours never meet.
// The plates themselves carry no label.
TEST_F(ChromeCaptionsTest, TheBarLabelsStandAtOneSizeClearOfEachOther) {
    const ChromePicture buttons[] = {ChromePicture::GameButton, ChromePicture::PauseButton,
                                     ChromePicture::OptionsButton, ChromePicture::HelpButton};
    for (const Language& language : AvailableLanguages()) {
        ASSERT_TRUE(Speak(language));
        for (const Skin skin : kSkins) {
            std::vector<int> capitals;
            std::vector<double> sizes;
            const std::string row = language.Code().toStdString() + std::string(SkinSuffix(skin));
            for (const ChromePicture button : buttons) {
                SCOPED_TRACE(row + " " + std::string(Entry(button).role));
                EXPECT_LT(InkOfLabel(LoadPicture(QString::fromStdString(ChromePictureName(button, skin)))).left, 0)
                    << "a word on the bare plate";
                const QImage picture = CaptionedPicture(button, skin);
                const LabelInk ink = InkOfLabel(picture);
                ASSERT_GE(ink.left, 0) << "no label";
                EXPECT_GE(ink.left, 2);
                EXPECT_LE(ink.right, picture.width() - 3);
                capitals.push_back(ink.capital);
                QString text;
                for (const CaptionPlace& place : kCaptionPlaces)
                    if (place.picture == button) text = CaptionText(place);
                QFont face = CaptionFont(CaptionGroup::BarLabels);
                face.setPixelSize(100);
                const double perPixel = QFontMetricsF(face).horizontalAdvance(text) / 100;
                sizes.push_back((ink.right - ink.left + 1) / perPixel);
            }
            // within a row: a first letter may reach a pixel lower (the feet of "Д") or
            // light one more row at its edge than the others
            const auto [lowest, highest] = std::minmax_element(capitals.begin(), capitals.end());
            EXPECT_LE(*highest - *lowest, 1) << row;
            const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
            EXPECT_LE(*largest - *smallest, 1.0) << row << ": sizes from " << *smallest << " to " << *largest;
        }
    }
}

// Painted over a plate `z` times its size (the window's zoom), the words land
// in their boxes `z` times as large and far: nothing changes outside them.
TEST_F(ChromeCaptionsTest, AtAScaleTheWordsStayInTheirScaledBoxes) {
    for (const double z : {1.0, 1.5, 2.0, 3.0}) {
        for (const ChromePictureEntry& entry : kChromePictures) {
            if (!HasCaptions(entry.picture)) continue;
            SCOPED_TRACE(std::string(entry.role) + " at " + std::to_string(z));
            const QImage plate = Rgb(LoadPicture(entry.picture));
            const QImage scaled = plate.scaled(plate.size() * z);
            QImage painted = scaled;
            PaintCaptions(painted, entry.picture, Skin::Main, z);
            QRegion boxes;
            for (const CaptionPlace& place : kCaptionPlaces)
                if (place.picture == entry.picture) {
                    // the box and its shadow's pixel, scaled
                    const QRectF box = place.box.adjusted(0, 0, 1, 1);
                    boxes += QRectF(box.topLeft() * z, box.size() * z).toAlignedRect();
                }
            int inside = 0, outside = 0;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    if (painted.pixel(x, y) != scaled.pixel(x, y)) ++(boxes.contains(QPoint(x, y)) ? inside : outside);
            EXPECT_EQ(outside, 0);
            EXPECT_GT(inside, 20 * z * z);
        }
    }
}

}  // namespace
}  // namespace pelm
