// Every word painted into the window's chrome, in one place: the pictures take
// them from here, so another language is one more set of these.
#pragma once

#include <QString>

#include <array>

#include "assets/looks.h"

namespace pelm::gen {

struct ChromeCaptions {
    QString title;                       // the title bar's name plate
    std::array<QString, 4> counters;     // best score, level, bombs, score
    QString nextFirst, nextSecond;       // the two lines over the preview's well
    QString nameplate;                   // the bottom bar's plate
    QString game, pause, options, help;  // the bottom bar's buttons
};

inline const ChromeCaptions& RussianCaptions() {
    static const ChromeCaptions captions{
        QStringLiteral("Шарики"),
        {QStringLiteral("Рекорд"), QStringLiteral("Уровень"), QStringLiteral("Бомбы"), QStringLiteral("Очки")},
        QStringLiteral("Следующая"),
        QStringLiteral("фигура"),
        QStringLiteral("Pelm Balls"),
        QStringLiteral("Игра"),
        QStringLiteral("Пауза"),
        QStringLiteral("Опции"),
        QStringLiteral("Помощь"),
    };
    return captions;
}

// The same places in English: the pictures keep their sizes, the words are
// fitted into them as the Russian ones are.
inline const ChromeCaptions& EnglishCaptions() {
    static const ChromeCaptions captions{
        QStringLiteral("Balls"),
        {QStringLiteral("Best"), QStringLiteral("Level"), QStringLiteral("Bombs"), QStringLiteral("Score")},
        QStringLiteral("Next"),
        QStringLiteral("figure"),
        QStringLiteral("Pelm Balls"),
        QStringLiteral("Game"),
        QStringLiteral("Pause"),
        QStringLiteral("Options"),
        QStringLiteral("Help"),
    };
    return captions;
}

inline const ChromeCaptions& CaptionsOf(pelm::Language language) {
    return language == pelm::Language::English ? EnglishCaptions() : RussianCaptions();
}

// A word over a button and the width of that button.
struct ButtonLabel {
    QString text;
    int width;
};

// The bottom bar's four labels, left to right, over buttons as wide as their
// pictures.
inline std::array<ButtonLabel, 4> BarLabels(const ChromeCaptions& captions) {
    using pelm::ChromePicture;
    return {{{captions.game, Entry(ChromePicture::GameButton).width},
             {captions.pause, Entry(ChromePicture::PauseButton).width},
             {captions.options, Entry(ChromePicture::OptionsButton).width},
             {captions.help, Entry(ChromePicture::HelpButton).width}}};
}

}  // namespace pelm::gen
