// The words of the window's chrome: the game's name on the title plate, the
// counters' captions, "Следующая фигура", the name plate of the bottom bar
// and the labels of its buttons. The generator draws the plates without
// words; the window paints these over them in the language it speaks, so a
// language is a translation alone. Every caption is one row of
// kCaptionPlaces: its picture, its Russian text (translated in the context
// "ChromeCaptions"), the box it is centred in, the width it must fit and the
// size it starts from. Captions of one group stand at one size: the largest
// at which every one of them fits.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>

#include "assets/chrome_pictures.h"
#include "assets/looks.h"
#include "assets/zooms.h"

class QPaintDevice;

// Marks the texts below for lupdate; Qt defines the macro the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace pelm {

inline constexpr const char* kCaptionsContext = "ChromeCaptions";

// Captions that stand at one size.
enum class CaptionGroup { Title, Counters, NextFigure, Nameplate, BarLabels };

// Which of the skin's inks a caption is written in (SkinColours).
enum class CaptionInk { Title, Panel, Nameplate, Label };

struct CaptionPlace {
    ChromePicture picture;
    const char* text;  // Russian
    QRectF box;        // the words are centred in it, in the picture's own pixels
    double fitWidth;   // the widest they may stand
    double maxSize;    // the pixel size they start from (bold DejaVu Sans)
    CaptionGroup group;
    CaptionInk ink;
};

// One caption a row.
// clang-format off
inline constexpr std::array<CaptionPlace, 14> kCaptionPlaces{{
    {ChromePicture::TitleCaption, QT_TRANSLATE_NOOP("ChromeCaptions", "Шарики"),
     {1, 2, 52, 18}, 46, 12, CaptionGroup::Title, CaptionInk::Title},
    // beside the four black slots of the counters
    {ChromePicture::CounterPlates, QT_TRANSLATE_NOOP("ChromeCaptions", "Рекорд"),
     {9, 12, 76, 21}, 74, 13, CaptionGroup::Counters, CaptionInk::Panel},
    {ChromePicture::CounterPlates, QT_TRANSLATE_NOOP("ChromeCaptions", "Уровень"),
     {9, 52, 76, 21}, 74, 13, CaptionGroup::Counters, CaptionInk::Panel},
    {ChromePicture::CounterPlates, QT_TRANSLATE_NOOP("ChromeCaptions", "Бомбы"),
     {9, 92, 76, 21}, 74, 13, CaptionGroup::Counters, CaptionInk::Panel},
    {ChromePicture::CounterPlates, QT_TRANSLATE_NOOP("ChromeCaptions", "Очки"),
     {9, 132, 76, 21}, 74, 13, CaptionGroup::Counters, CaptionInk::Panel},
    // two lines over the preview's well
    {ChromePicture::NextFigure, QT_TRANSLATE_NOOP("ChromeCaptions", "Следующая"),
     {8, 20, 138, 20}, 128, 14, CaptionGroup::NextFigure, CaptionInk::Panel},
    {ChromePicture::NextFigure, QT_TRANSLATE_NOOP("ChromeCaptions", "фигура"),
     {8, 40, 138, 20}, 128, 14, CaptionGroup::NextFigure, CaptionInk::Panel},
    {ChromePicture::BottomNameplate, QT_TRANSLATE_NOOP("ChromeCaptions", "Pelm Balls"),
     {14, 8, 119, 22}, 110, 14, CaptionGroup::Nameplate, CaptionInk::Nameplate},
    // The bottom bar's labels, each over its button (the game button's in its
    // three pictures) and clear of its sides by 1.5 pixels.
    {ChromePicture::GameButton, QT_TRANSLATE_NOOP("ChromeCaptions", "Игра"),
     {0, 0, 35, 13}, 32, 10, CaptionGroup::BarLabels, CaptionInk::Label},
    {ChromePicture::LampGreen, QT_TRANSLATE_NOOP("ChromeCaptions", "Игра"),
     {0, 0, 35, 13}, 32, 10, CaptionGroup::BarLabels, CaptionInk::Label},
    {ChromePicture::LampRed, QT_TRANSLATE_NOOP("ChromeCaptions", "Игра"),
     {0, 0, 35, 13}, 32, 10, CaptionGroup::BarLabels, CaptionInk::Label},
    {ChromePicture::PauseButton, QT_TRANSLATE_NOOP("ChromeCaptions", "Пауза"),
     {0, 0, 36, 13}, 33, 10, CaptionGroup::BarLabels, CaptionInk::Label},
    {ChromePicture::OptionsButton, QT_TRANSLATE_NOOP("ChromeCaptions", "Опции"),
     {0, 0, 37, 13}, 34, 10, CaptionGroup::BarLabels, CaptionInk::Label},
    {ChromePicture::HelpButton, QT_TRANSLATE_NOOP("ChromeCaptions", "Помощь"),
     {0, 0, 46, 13}, 43, 10, CaptionGroup::BarLabels, CaptionInk::Label},
}};
// clang-format on

// The caption's words in the language in use.
QString CaptionText(const CaptionPlace& place);
// What a caption says where it is painted: its own words (CaptionText), or
// others in its place (a match's counters say "Грязь" for "Рекорд").
using CaptionWords = std::function<QString(const CaptionPlace&)>;
// The font of a group in the language in use, at the picture's own size.
QFont CaptionFont(CaptionGroup group, const CaptionWords& words = CaptionText);
// Whether `picture` carries words.
bool HasCaptions(ChromePicture picture);

// Paints the words of `picture` in `skin`'s inks onto `canvas`, which holds
// its plate `z` times its own size from the top-left corner (the painter is
// scaled by `z`, so the words stay as sharp as the screen allows).
void PaintCaptions(QPaintDevice& canvas, ChromePicture picture, Skin skin, double z = 1,
                   const CaptionWords& words = CaptionText);
// The picture as the window shows it at a zoom: its plate drawn for the zoom
// with its words; in the language in use, taken from the captions painted
// ahead when they hold it (captions_ahead.h).
QImage CaptionedPicture(ChromePicture picture, Skin skin, int zoomPercent = kBaseZoom);
QImage CaptionedPicture(ChromePicture picture, Skin skin, int zoomPercent, const CaptionWords& words);
// The name of the plate a picture is painted on (the picture as LoadPicture
// names it at the skin and zoom).
std::string CaptionedPictureName(ChromePicture picture, Skin skin, int zoomPercent);

}  // namespace pelm
