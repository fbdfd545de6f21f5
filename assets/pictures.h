// The pictures and sounds that the game carries inside the executable.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "assets/chrome_pictures.h"

namespace pelm {

// Decodes the embedded picture ":/pictures/<name>.jpg" (for example "balls",
// "backdrop", "app", or a chrome picture's role such as "close_button").
// Throws std::runtime_error naming the picture when it is not embedded or does
// not decode.
QImage LoadPicture(const QString& name);

// A chrome picture or menu icon, by its role in kChromePictures.
QImage LoadPicture(ChromePicture picture);

// The bytes of the embedded sound ":/waves/<name>.wav" ("WAVE1" to "WAVE5"): a
// whole RIFF/WAVE file, 8-bit mono PCM. Throws std::runtime_error when missing.
QByteArray LoadWave(const QString& name);

}  // namespace pelm
