// JPEG encoding for the generator, straight through libjpeg so the bytes are
// the same on every run.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pelm::gen {

// `fullChroma` keeps colour at full resolution (4:4:4) so small text and thin
// lines stay clean; otherwise 4:2:0.
QByteArray EncodeJpeg(const QImage& image, int quality, bool fullChroma);

}  // namespace pelm::gen
