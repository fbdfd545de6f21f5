// The pictures and sounds that the game carries inside the executable.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pelm {

// Decodes the embedded picture ":/pictures/<name>.jpg" (for example "balls",
// "backdrop", "Image8", "icon_N1", "app"). Throws std::runtime_error naming the
// picture when it is not embedded or does not decode.
QImage LoadPicture(const QString& name);

// The bytes of the embedded sound ":/waves/<name>.wav" ("WAVE1" to "WAVE5"): a
// whole RIFF/WAVE file, 8-bit mono PCM. Throws std::runtime_error when missing.
QByteArray LoadWave(const QString& name);

}  // namespace pelm
